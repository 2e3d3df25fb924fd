// What the game needs of its two analytics services. An implementation is a component that the service's manager
// refers to. No call throws or blocks play.
#pragma once

#include <variant>

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

/// Takes standard events and custom ones.
class AnalyticsService : public Component {
public:
    /// In the order in which they are sent.
    using Parameters = std::vector<std::pair<std::string, std::variant<bool, int, std::string>>>;

    virtual void ScreenVisit(const std::string& screenName) = 0;
    virtual void GameStart(const Parameters& parameters) = 0;
    virtual void GameOver(const std::string& name, const Parameters& parameters) = 0;
    virtual void TutorialStart(const std::string& tutorialId) = 0;
    virtual void TutorialStep(int stepIndex, const std::string& tutorialId) = 0;
    virtual void TutorialComplete(const std::string& tutorialId) = 0;
    virtual void Custom(const std::string& eventName, const Parameters& parameters) = 0;
};

/// Gathers what it wants by itself once it is started.
class AnalyticsSdk : public Component {
public:
    virtual void Initialize() = 0;
};

}  // namespace Orrikel::Vrom
