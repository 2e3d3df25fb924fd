/*
 * Keeps the current language's table in one global state and looks terms up in it. SetLanguage
 * swaps the whole table and then tells the subscribers, who must ask for their texts again because
 * Translate hands out copies.
 */
#include "engine/localization/Localization.h"

#include <map>

#include "engine/base/Assets.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"

namespace Engine::Localization {
namespace {

using Table = std::map<std::string, std::string>;

Table ReadTable(const std::string& language) {
    Table table;
    const auto folder = "texts/" + language;
    for (const auto& file : Assets::List(folder)) {
        for (const auto& [term, text] : Assets::Load(folder + '/' + file).Members()) {
            // emplace keeps the text that was read first, and the failure is reported at the
            // second one.
            if (!table.emplace(term, text.String()).second) text.Fail("another file has this term already");
        }
    }
    return table;
}

// `table` must stay below `language`, because members are initialised in order and its initializer
// reads the name.
struct State {
    std::string language = "English";
    Table table = ReadTable(language);
    Subject<> languageChanged;
};

}  // namespace

std::string Translate(const std::string& term) {
    const auto& state = Global<State>();
    if (const auto found = state.table.find(term); found != state.table.end()) return found->second;
    Log::Error("There is no {} text for the term \"{}\"", state.language, term);
    return term;
}

// Unlike Translate, this logs nothing when the term is missing.
bool HasTerm(const std::string& term) {
    return Global<State>().table.contains(term);
}

bool HasLanguage(const std::string& language) {
    // An empty name would list the texts folder itself.
    return !language.empty() && !Assets::List("texts/" + language).empty();
}

// The reference is to the live state, so its value changes with the next SetLanguage.
const std::string& CurrentLanguage() {
    return Global<State>().language;
}

void SetLanguage(const std::string& language) {
    auto& state = Global<State>();
    if (language == state.language || !HasLanguage(language)) return;
    // The table is read before the name changes, so an exception while reading leaves both as they
    // were. The event comes last, so that its handlers already find the new texts.
    state.table = ReadTable(language);
    state.language = language;
    state.languageChanged.Emit();
}

Observable<>& OnLanguageChanged() {
    return Global<State>().languageChanged;
}

}  // namespace Engine::Localization
