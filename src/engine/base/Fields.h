// Authored fields. A component or record lists them once:
//
//     void Describe(Fields& fields) { fields.Add(NAMED(speed, target, colors)); }
//
// and that list serves loading, checking and resetting pooled objects. A field may be of any type that has a
// Read(const Data&, T&); a field that the file leaves out keeps its default.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Data.h"
#include "engine/base/Math.h"
#include "engine/base/Names.h"

#define NAMED(...) #__VA_ARGS__, __VA_ARGS__

namespace Engine {

void Read(const Data& data, bool& value);
void Read(const Data& data, int& value);
void Read(const Data& data, std::int64_t& value);
void Read(const Data& data, float& value);
void Read(const Data& data, std::string& value);
/// [x, y], or one number for both.
void Read(const Data& data, Vec2& value);
void Read(const Data& data, Color& value);

class Fields {
public:
    using Restorers = std::vector<std::function<void()>>;

    /// Reads the fields from a JSON object.
    explicit Fields(const Data& data) : unread(data.Members()) {}
    /// Collects actions that put the fields back to their present values.
    explicit Fields(Restorers& restorers) : restorers(&restorers) {}

    /// `names` is a comma-separated list, one name for each member; NAMED writes it.
    template <class... Members>
    void Add(std::string_view names, Members&... members) {
        (AddOne(Detail::TakeName(names), members), ...);
    }

    /// Fails on the first member of the JSON object that no field has taken.
    void RejectUnknown() const;

private:
    template <class Member>
    void AddOne(std::string_view name, Member& member) {
        if (restorers) {
            restorers->push_back([&member, original = member] { member = original; });
        } else if (const auto data = Take(name)) {
            Read(*data, member);
        }
    }

    std::optional<Data> Take(std::string_view name);

    std::vector<std::pair<std::string_view, Data>> unread;
    Restorers* restorers = nullptr;
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

template <Described T>
void Read(const Data& data, T& value) {
    Fields fields(data);
    value.Describe(fields);
    fields.RejectUnknown();
}

/// By name or by number.
template <NamedEnum E>
void Read(const Data& data, E& value) {
    const auto member = ParseEnum<E>(data.IsString() ? data.String() : NameOf(E(data.Integer())));
    if (!member) data.Fail(std::string("expected one of ") + MemberList(value));
    value = *member;
}

template <class T>
T Read(const Data& data) {
    T value{};
    Read(data, value);
    return value;
}

template <class T>
void Read(const Data& data, std::vector<T>& values) {
    values.clear();
    for (const auto& item : data.Items()) values.push_back(Read<T>(item));
}

template <class T, std::size_t Size>
void Read(const Data& data, std::array<T, Size>& values) {
    const auto items = data.Items();
    if (items.size() != Size) data.Fail("expected " + std::to_string(Size) + " elements");
    for (std::size_t i = 0; i < Size; ++i) Read(items[i], values[i]);
}

template <class T, class Order>
void Read(const Data& data, std::map<std::string, T, Order>& values) {
    values.clear();
    for (const auto& [name, member] : data.Members()) Read(member, values[std::string(name)]);
}

template <class T>
void Read(const Data& data, std::optional<T>& value) {
    Read(data, value.emplace());
}

}  // namespace Engine
