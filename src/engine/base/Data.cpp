#include "engine/base/Data.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/Errors.h"

namespace Engine {

using Json = nlohmann::ordered_json;

struct Data::File {
    std::shared_ptr<const Json> document;
    std::string source;
};

static std::optional<std::string> PlaceOf(const Json* wanted, const Json& node) {
    if (wanted == &node) return "";
    if (!node.is_structured()) return {};
    for (const auto& [key, child] : node.items()) {
        if (const auto rest = PlaceOf(wanted, child)) return '/' + key + *rest;
    }
    return {};
}

Data::Data(std::shared_ptr<const Json> document, std::string source)
    : file(std::make_shared<File>(File{std::move(document), std::move(source)})), value(file->document.get()) {}

/// The line and column of the first array or object that opens deeper than DeepestNesting, in text that is valid so
/// far.
static std::string TooDeepPlace(std::string_view text) {
    int depth = 0, line = 1, column = 0;
    bool isInString = false, isEscaped = false;
    for (const char c : text) {
        ++column;
        if (c == '\n') {
            ++line;
            column = 0;
        } else if (isInString) {
            isInString = isEscaped || c != '"';
            isEscaped = !isEscaped && c == '\\';
        } else if (c == '"') {
            isInString = true;
        } else if ((c == '[' || c == '{') && ++depth > DeepestNesting) {
            return fmt::format("line {}, column {}", line, column);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return "the end";
}

namespace {

/// While an object has fewer members than this, each name read is looked for among them. A wider object takes its
/// further members unchecked and merges those of one name when it closes, so that reading it costs a pass over the
/// text rather than a pass over its members for each of them.
constexpr std::size_t LookedThrough = 32;

/// Gives each name that an object repeats the place of its first member and the value of its last, as looking each up
/// in turn would have.
void MergeRepeatedNames(Json::object_t& object) {
    if (object.size() <= LookedThrough) return;
    auto& members = static_cast<Json::object_t::Container&>(object);
    std::unordered_map<std::string_view, std::size_t> firsts(members.size());
    std::vector<bool> isRepeated(members.size());
    bool hasRepeats = false;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto [first, isNew] = firsts.try_emplace(members[i].first, i);
        if (isNew) continue;
        members[first->second].second = std::move(members[i].second);
        isRepeated[i] = hasRepeats = true;
    }
    if (!hasRepeats) return;
    Json::object_t::Container kept;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!isRepeated[i]) kept.emplace_back(members[i].first, std::move(members[i].second));
    }
    members.swap(kept);
}

/// Builds the document as Json::parse does, in a time that grows with the text alone, and refuses an array or object
/// that opens deeper than DeepestNesting. A parser callback could refuse it too, but it scans the enclosing container
/// at every close. Json::sax_parse calls the functions of nlohmann::json_sax, which are not virtual here so as to cost
/// no more than the library's own builder.
class Builder {
public:
    Builder(std::string_view text, std::string_view source) : text(text), source(source) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool key(std::string& name) {
        auto& object = open.back()->get_ref<Json::object_t&>();
        member = object.size() < LookedThrough
                     ? &object[name]
                     : &static_cast<Json::object_t::Container&>(object).emplace_back(std::move(name), nullptr).second;
        return true;
    }
    bool end_object() {
        MergeRepeatedNames(open.back()->get_ref<Json::object_t&>());
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_array() {
        open.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", source, error.what()));
    }

    Json document;

private:
    /// Puts the value where the text has come to, and gives its place.
    template <class Value>
    Json& Place(Value&& value) {
        if (open.empty()) return document = Json(std::forward<Value>(value));
        if (open.back()->is_array()) {
            return open.back()->get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
        }
        return *member = Json(std::forward<Value>(value));
    }
    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }
    bool Open(Json::value_t container) {
        if (open.size() == DeepestNesting) {
            throw ContentError(
                fmt::format("{}: nested more than {} deep at {}", source, DeepestNesting, TooDeepPlace(text)));
        }
        open.push_back(&Place(container));
        return true;
    }

    std::string_view text, source;
    /// The arrays and objects that have opened and not closed, outermost first.
    std::vector<Json*> open;
    /// Where the value of the object's latest member goes.
    Json* member = nullptr;
};

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
    Builder builder(text, source);
    Json::sax_parse(text, &builder);
    return std::move(builder.document);
}

Data Data::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<const Json>(ParseJson(text, source));
    return Data(std::move(document), std::move(source));
}

bool Data::IsNull() const {
    return value->is_null();
}
bool Data::IsNumber() const {
    return value->is_number();
}
bool Data::IsString() const {
    return value->is_string();
}
bool Data::IsArray() const {
    return value->is_array();
}
bool Data::IsObject() const {
    return value->is_object();
}

bool Data::Bool() const {
    if (!value->is_boolean()) Fail("expected true or false");
    return value->get<bool>();
}

float Data::Float() const {
    if (!IsNumber()) Fail("expected a number");
    return value->get<float>();
}

std::int64_t Data::Integer() const {
    if (!IsNumber()) Fail("expected a number");
    const double number = value->get<double>();
    const bool isExact =
        value->is_number_unsigned() ? value->get<std::uint64_t>() <= INT64_MAX : value->is_number_integer();
    if (!isExact && (number != std::trunc(number) || std::abs(number) >= 0x1p63)) Fail("expected a whole number");
    return value->get<std::int64_t>();
}

const std::string& Data::String() const {
    if (!IsString()) Fail("expected a text");
    return value->get_ref<const std::string&>();
}

std::vector<Data> Data::Items() const {
    if (!IsArray()) Fail("expected an array");
    std::vector<Data> items;
    items.reserve(value->size());
    for (const auto& item : *value) items.push_back(View(item));
    return items;
}

std::vector<std::pair<std::string_view, Data>> Data::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string_view, Data>> members;
    members.reserve(value->size());
    for (const auto& [key, member] : value->get_ref<const Json::object_t&>()) members.emplace_back(key, View(member));
    return members;
}

std::optional<Data> Data::Find(std::string_view name) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& [key, member] : value->get_ref<const Json::object_t&>()) {
        if (key == name) return View(member);
    }
    return {};
}

Data Data::operator[](std::string_view name) const {
    if (auto member = Find(name)) return *member;
    Fail(fmt::format("\"{}\" is missing", name));
}

void Data::Fail(std::string_view problem) const {
    const auto place = PlaceOf(value, *file->document).value_or("");
    throw ContentError(fmt::format("{} at {}: {}", file->source, place.empty() ? "/" : place, problem));
}

Data Data::View(const Json& part) const {
    Data view = *this;
    view.value = &part;
    return view;
}

}  // namespace Engine
