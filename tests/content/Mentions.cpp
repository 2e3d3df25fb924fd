/*
 * Reads the sources and the JSON assets once, on construction, and answers later queries from
 * memory. Code is kept as lines to run patterns over, data as strings grouped by member name, and
 * `all` pools both for CanSpell.
 */
#include "content/Mentions.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/base/Assets.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

std::string TextOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

void AddMatches(const std::string& text, const std::regex& pattern, Names& names) {
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        names.insert((*match)[1]);
    }
}

}  // namespace

Mentions::Mentions() {
    // Resolves links, so that "src" is sought beside the real assets folder.
    const auto assets = fs::canonical(Assets::ShareFolder() / "assets");
    const std::regex word(R"((\w+))");
    for (const auto& entry : fs::recursive_directory_iterator(assets.parent_path() / "src")) {
        if (!entry.is_regular_file()) continue;
        std::istringstream text(TextOf(entry));
        bool isListOfNames = false;
        for (std::string line; std::getline(text, line);) {
            isListOfNames |= line.starts_with("NAMED_ENUM(") || line.starts_with("REGISTER_COMPONENT(");
            if (isListOfNames) AddMatches(line, word, all);
            // Cleared only after the line is read, so a list over several lines is taken up to and
            // including the line with its first closing bracket.
            isListOfNames &= line.find(')') == line.npos;
            // Keeps only lines with a quote before any comment. InCode therefore sees one line at
            // a time, and misses a call whose string is on the next.
            if (!line.starts_with("#include") && line.find('"') < line.find("// ")) lines.push_back(line);
        }
    }
    // As written: after "extends" has been expanded, the base's name is gone.
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        const bool isText = entry.path().parent_path().parent_path().filename() == "texts";
        if (entry.path().extension() == ".json" && !isText) Collect(Data::Parse(TextOf(entry), entry.path()), "");
    }
    literals = InCode(R"re("((?:[^"\\]|\\.)*)")re");
    all.insert(literals.begin(), literals.end());
}

void Mentions::Collect(const Data& data, const std::string& member) {
    if (data.IsString()) {
        stringsByMember[member].insert(data.String());
        all.insert(data.String());
    } else if (data.IsArray()) {
        // Items inherit the array's member name: both strings in {"skins": ["a", "b"]} are filed
        // under "skins".
        for (const auto& item : data.Items()) Collect(item, member);
    } else if (data.IsObject()) {
        for (const auto& [name, value] : data.Members()) Collect(value, std::string(name));
    }
}

Names Mentions::InCode(const std::string& pattern) const {
    const std::regex compiled(pattern);
    Names names;
    for (const auto& line : lines) AddMatches(line, compiled, names);
    return names;
}

Names Mentions::InData(const std::string& pattern) const {
    const std::regex compiled(pattern, std::regex::icase);
    Names names;
    for (const auto& [member, strings] : stringsByMember) {
        if (std::regex_match(member, compiled)) names.insert(strings.begin(), strings.end());
    }
    names.erase("");
    return names;
}

// Tries the longest known beginning first and falls back to shorter ones. If "Castle/D" were known
// too, "unes" would fail, and "Castle/" with "Dunes" would still be found.
bool Mentions::CanSpell(std::string_view name) const {
    for (auto length = name.size(); length > 0; --length) {
        if (all.contains(name.substr(0, length)) && CanSpell(name.substr(length))) return true;
    }
    return name.empty();
}
