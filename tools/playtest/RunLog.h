// Notes what each run achieved. It looks into the game to measure, so no player may decide by it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace Playtest {

struct RunRecord {
    bool isTutorial = false;
    std::string castle;
    std::string pair;
    int purchases = 0;  ///< The pairs and upgrades that he had bought before it.

    double seconds = 0;  ///< From the launch bar's showing to the game over.
    float distance = 0;
    float coins = 0;
    float topSpeed = 0;
    float topHeight = 0;
    int walls = 0;  ///< Broken ones.
    int bossHits = 0;
    float bossDamage = 0;
    bool beatBoss = false;
    bool isRecord = false;
    bool caughtCarrier = false;
    std::map<std::string, int> hits;  ///< By the enemy's name; what a slam kills is not among them.
};

/// Must not outlive the driver.
class RunLog {
public:
    RunLog();

    /// Those that have come to their end.
    const std::vector<RunRecord>& Runs() const { return runs; }

private:
    void Begin();
    void End();

    std::vector<RunRecord> runs;
    RunRecord run;
    Engine::Bag whileAlive;
    Engine::Bag whileRunning;
};

}  // namespace Playtest
