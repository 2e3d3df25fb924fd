// Stand-ins for the analytics services. Nothing leaves the machine.
#pragma once

#include "services/analytics/AnalyticsService.h"

namespace Orrikel::Vrom {

/// Appends each event to analytics.jsonl in the data folder, as {"event": …, "parameters": {…}}.
class LocalAnalytics : public AnalyticsService {
public:
    void Describe(Fields& fields) override;

    void ScreenVisit(const std::string& screenName) override;
    void GameStart(const Parameters& parameters) override;
    void GameOver(const std::string& name, const Parameters& parameters) override;
    void TutorialStart(const std::string& tutorialId) override;
    void TutorialStep(int stepIndex, const std::string& tutorialId) override;
    void TutorialComplete(const std::string& tutorialId) override;
    void Custom(const std::string& eventName, const Parameters& parameters) override;

private:
    void Append(const std::string& line);

    /// A file that would outgrow this becomes analytics.old.jsonl, in place of the last such file.
    int maxBytes = 256 * 1024;
    bool hasWarned = false;
};

/// Only says that it was started.
class LocalAnalyticsSdk : public AnalyticsSdk {
public:
    void Initialize() override;
};

}  // namespace Orrikel::Vrom
