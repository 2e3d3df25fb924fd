// The names of types and enumeration members at run time; they double as resource, animation and sound ids.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Declares an enum class whose members know their names: NAMED_ENUM(Layer, Back = -10, Default = 0, Front).
/// For use at namespace scope.
#define NAMED_ENUM(Name, ...)                                 \
    enum class Name { __VA_ARGS__ };                          \
    [[maybe_unused]] constexpr const char* MemberList(Name) { \
        return #__VA_ARGS__;                                  \
    }

namespace Engine {

template <class E>
concept NamedEnum = requires(E value) {
    MemberList(value);
};

struct EnumMember {
    std::string name;
    int value;
};

namespace Detail {
std::vector<EnumMember> ParseMembers(std::string_view list);
/// Takes the first name off a comma-separated list.
std::string_view TakeName(std::string_view& list);
}  // namespace Detail

template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
    static const auto members = Detail::ParseMembers(MemberList(E{}));
    return members;
}

/// Every member, in declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumMembers<E>()) values.push_back(E(member.value));
    return values;
}

/// The member's name, or the number of a value that is no member.
template <NamedEnum E>
std::string NameOf(E value) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.value == int(value)) return member.name;
    }
    return std::to_string(int(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.name == name) return E(member.value);
    }
    return {};
}

/// With its namespaces, joined by dots: "Engine.Object".
std::string FullTypeName(const std::type_info& type);
/// Without its namespaces: "Object".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Engine
