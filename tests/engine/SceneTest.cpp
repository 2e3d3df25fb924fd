#include "support/EngineTest.h"
TEST_F(EngineTest, Starts) {
    Step();
}
