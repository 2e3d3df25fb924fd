/*
 * Turns the source text of an enumeration into names with values, and type information into
 * readable, dotted type names.
 */
#include "engine/base/Names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string_view Detail::TakeName(std::string_view& list) {
    const auto comma = list.find(',');
    const auto name = list.substr(0, comma);
    // After the last name the list is left empty, which ends the loop in ParseMembers.
    list = comma == list.npos ? "" : list.substr(comma + 1);
    return name.substr(name.starts_with(' ') ? 1 : 0);
}

std::vector<EnumMember> Detail::ParseMembers(std::string_view list) {
    std::vector<EnumMember> members;
    // A member without "=" is one above its predecessor: "Back = -10, Default = 0, Front" gives
    // -10, 0 and 1.
    for (int value = 0; !list.empty(); ++value) {
        const auto member = TakeName(list);
        if (const auto equals = member.find('='); equals != member.npos) {
            value = std::stoi(std::string(member.substr(equals + 1)));
        }
        members.push_back({std::string(member.substr(0, member.find_first_of(" ="))), value});
    }
    return members;
}

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence free; on failure it gives null.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (auto at = name.find("::"); at != name.npos; at = name.find("::", at)) name.replace(at, 2, 1, '.');
    return name;
}

std::string TypeName(const std::type_info& type) {
    const auto name = FullTypeName(type);
    // Searches back from the first "<", so dots in template arguments do not count: "A.B<C.D>"
    // gives "B<C.D>".
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace Engine
