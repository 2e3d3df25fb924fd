/*
 * Writes analytics events to a local file, one compact JSON object per line. The named events pick
 * an event name and parameter keys and go through Custom, which builds the JSON and hands the
 * finished line to Append. Append keeps the file within its size limit. When the file is refused,
 * the event is lost and the log says so once, without an exception for the caller.
 */
#include "services/analytics/local/LocalAnalytics.h"

#include <fcntl.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/Device.h"
#include "engine/storage/SideFile.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(LocalAnalytics);
REGISTER_COMPONENT(LocalAnalyticsSdk);

void LocalAnalytics::Describe(Fields& fields) {
    fields.Add(NAMED(maxBytes));
}

void LocalAnalytics::ScreenVisit(const std::string& screenName) {
    Custom("screen_visit", {{"screen", screenName}});
}

void LocalAnalytics::GameStart(const Parameters& parameters) {
    Custom("game_start", parameters);
}

void LocalAnalytics::GameOver(const std::string& name, const Parameters& parameters) {
    // The name goes in first. Custom assigns by key, so a "name" among the parameters replaces
    // this value.
    Parameters named{{"name", name}};
    named.insert(named.end(), parameters.begin(), parameters.end());
    Custom("game_over", named);
}

void LocalAnalytics::TutorialStart(const std::string& tutorialId) {
    Custom("tutorial_start", {{"tutorial", tutorialId}});
}

void LocalAnalytics::TutorialStep(int stepIndex, const std::string& tutorialId) {
    Custom("tutorial_step", {{"step", stepIndex}, {"tutorial", tutorialId}});
}

void LocalAnalytics::TutorialComplete(const std::string& tutorialId) {
    Custom("tutorial_complete", {{"tutorial", tutorialId}});
}

void LocalAnalytics::Custom(const std::string& eventName, const Parameters& parameters) {
    using Json = nlohmann::ordered_json;
    auto values = Json::object();
    for (const auto& [key, value] : parameters) {
        values[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    const Json event{{"event", eventName}, {"parameters", values}};
    // Bytes that are not UTF-8 are replaced, as the default handler would throw on them. Line
    // breaks inside texts are escaped, so an event stays on one line.
    Append(event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

void LocalAnalytics::Append(const std::string& line) {
    // Without a data folder the events are dropped, as the start has said that nothing is kept.
    if (Application::DataFolder().empty()) return;
    const auto path = Application::DataFolder() / "analytics.jsonl";
    try {
        std::optional<SideFile> file(std::in_place, path, O_WRONLY | O_CREAT | O_APPEND);
        // With the default of 262144 bytes, a file of 262000 still takes a line of 144 bytes but
        // is rotated for one of 145.
        if (file->Size() + line.size() > std::size_t(maxBytes)) {
            file.reset();
            std::error_code cannotRotate;
            std::filesystem::rename(path, Application::DataFolder() / "analytics.old.jsonl", cannotRotate);
            // After the rename the path is free and a new file is created. If the rename failed,
            // the full file is still there, so it is emptied instead: its events are lost, but the
            // limit holds.
            file.emplace(path, O_WRONLY | O_CREAT | (cannotRotate ? O_TRUNC : O_APPEND));
        }
        file->Write(line);
    } catch (const FileRefused& refusal) {
        if (!std::exchange(hasWarned, true))
            Log::Warning("Cannot write {} ({}): events are dropped.", path.string(), refusal.reason);
    }
}

void LocalAnalyticsSdk::Initialize() {
    Log::Info("No analytics SDK is connected.");
}

}  // namespace Orrikel::Vrom
