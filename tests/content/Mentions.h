// Every name that the code and the data mention, read from their text: the content check compares it with what exists.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Data.h"

using Names = std::set<std::string, std::less<>>;

class Mentions {
public:
    Mentions();

    /// What the first group of `pattern` matches in the game's source files.
    Names InCode(const std::string& pattern) const;
    /// The strings of the data that stand under a member whose whole name matches `pattern`, in either case.
    Names InData(const std::string& pattern) const;

    /// Whether the name is mentioned whole, or can be put together from what is: "Castle/" + "Dunes".
    bool CanSpell(std::string_view name) const;

    /// The string literals of the code.
    const Names& Literals() const { return literals; }

private:
    void Collect(const Engine::Data& data, const std::string& member);

    std::vector<std::string> lines;
    std::map<std::string, Names> stringsByMember;
    Names literals;
    Names all;  ///< The literals, the strings of the data, and the names of components and enumeration members.
};
