// Explains the spring boots just before the hero first lands on them, in whichever run that is.
#pragma once

#include "tutorials/run/RunTutorial.h"

namespace Orrikel::Vrom {

class SpringBootsTutorial : public RunTutorial {
public:
    void Initialize() override;
};

class SpringBootsTutorialState_Ready : public RunTutorialState {
public:
    using RunTutorialState::RunTutorialState;
    void OnRunStarted() override;

private:
    void TestLanding();

    bool isRiding = false;
};

class SpringBootsTutorialState_PromptClick : public RunTutorialState {
public:
    using RunTutorialState::RunTutorialState;
    void OnEnter() override;
};

}  // namespace Orrikel::Vrom
