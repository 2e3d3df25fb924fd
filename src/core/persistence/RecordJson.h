// The stored form of a record: one line of JSON. A record lists its members once, in stored order,
//
//     void Members(auto& visit) { visit(NAMED(dataID, coins)); }
//
// and that list serves both directions. A reactive property is stored as {"value": ...}, an enumeration as its number.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Orrikel::Vrom::RecordJson {

/// Like Data::Parse, but also takes "value" members that are infinite or not a number.
Data Parse(std::string text, std::string source);

class Writer {
public:
    template <class... Members>
    void operator()(std::string_view names, Members&... members) {
        (WriteMember(Detail::TakeName(names), members), ...);
    }

    template <class T>
    void Write(T& value) {
        if constexpr (requires { value.Members(*this); }) {
            text += '{';
            value.Members(*this);
            text += '}';
        } else if constexpr (requires { value.Value(); }) {
            text += "{\"value\":" + TextOf(value.Value()) + '}';
        } else if constexpr (std::is_enum_v<T>) {
            text += TextOf(int(value));
        } else if constexpr (requires { TextOf(value); }) {
            text += TextOf(value);
        } else {
            text += '[';
            for (auto& item : value) {
                Separate();
                Write(item);
            }
            text += ']';
        }
    }

    std::string text;

private:
    static std::string TextOf(bool value);
    static std::string TextOf(int value);
    static std::string TextOf(std::int64_t value);
    static std::string TextOf(float value);
    static std::string TextOf(const std::string& value);

    void Separate();

    template <class T>
    void WriteMember(std::string_view name, T& value) {
        Separate();
        text += fmt::format("\"{}\":", name);
        Write(value);
    }
};

/// Members that the text lacks keep their values, and those that the record lacks are ignored. A value of the wrong
/// kind is a ContentError; a number, an enumeration or a length that is out of range is logged and mended.
class Reader {
public:
    /// `place` stands for the data in the log.
    Reader(Data data, std::string place) : data(std::move(data)), place(std::move(place)) {}

    template <class... Members>
    void operator()(std::string_view names, Members&... members) const {
        (ReadMember(Detail::TakeName(names), members), ...);
    }

    void Read(int& value) const;
    void Read(float& value) const;

    template <class T>
    void Read(T& value) const {
        if constexpr (requires { value.Members(*this); }) {
            value.Members(*this);
        } else if constexpr (std::is_enum_v<T>) {
            value = T(NearestMember(EnumMembers<T>()));
        } else {
            Engine::Read(data, value);
        }
    }

    template <class T>
    void Read(ReactiveProperty<T>& property) const {
        T value = property.Value();
        ReadMember("value", value);
        property.Set(value);
    }

    template <class T>
    void Read(std::vector<T>& values) const {
        values.clear();
        for (const auto& item : data.Items()) Reader(item, place).Read(values.emplace_back());
    }

    template <class T, std::size_t Size>
    void Read(std::array<T, Size>& values) const {
        const auto items = data.Items();
        if (items.size() != Size) Log::Error("Saved {} has {} elements instead of {}", place, items.size(), Size);
        for (std::size_t i = 0; i < std::min(Size, items.size()); ++i) Reader(items[i], place).Read(values[i]);
    }

private:
    /// The value of the member nearest to the number read.
    int NearestMember(const std::vector<EnumMember>& members) const;

    template <class T>
    void ReadMember(std::string_view name, T& value) const {
        if (const auto member = data.Find(name)) Reader(*member, fmt::format("{}.{}", place, name)).Read(value);
    }

    Data data;
    std::string place;
};

}  // namespace Orrikel::Vrom::RecordJson
