/*
 * Turns single values into JSON text and back, for the templates that walk a record's members.
 * Writer keeps floats finite, while Parse and Reader accept worse input and mend it, so one bad
 * number does not cost the player the whole record.
 */
#include "core/persistence/RecordJson.h"

#include <nlohmann/json.hpp>

#include "core/persistence/Mend.h"

namespace Orrikel::Vrom::RecordJson {

// NaN needs its own test, since its comparisons are all false and clamp would hand it back.
static float NearestFinite(float value) {
    return std::isnan(value) ? 0 : std::clamp(value, -LargestFloat, LargestFloat);
}

Data Parse(std::string text, std::string source) {
    // JSON has no such numbers. They become what Reader mends: null, or a number too large for a float.
    constexpr std::string_view name = "\"value\":";
    std::string json;
    std::size_t copied = 0;
    // Copies the text piecewise, replacing only the bad numbers: {"value":-inf} becomes
    // {"value":-1e39}. Text that strtod cannot read, such as true or a string, yields 0 and is
    // left alone.
    for (auto at = text.find(name); at != text.npos; at = text.find(name, at)) {
        at += name.size();
        char* end = nullptr;
        const double number = std::strtod(&text[at], &end);
        if (std::isfinite(number)) continue;
        json.append(text, copied, at - copied) += std::isnan(number) ? "null" : number > 0 ? "1e39" : "-1e39";
        at = copied = end - text.data();
    }
    if (copied == 0) return Data::Parse(text, std::move(source));
    return Data::Parse(json.append(text, copied), std::move(source));
}

std::string Writer::TextOf(bool value) {
    return value ? "true" : "false";
}

std::string Writer::TextOf(int value) {
    return std::to_string(value);
}

std::string Writer::TextOf(std::int64_t value) {
    return std::to_string(value);
}

std::string Writer::TextOf(float value) {
    return fmt::format("{}", NearestFinite(value));
}

std::string Writer::TextOf(const std::string& value) {
    // Invalid UTF-8 is replaced, where the default handler would throw and the save would fail.
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Writer::Separate() {
    if (text.back() != '{' && text.back() != '[') text += ',';
}

void Reader::Read(int& value) const {
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide, so 3000000000 becomes 2147483647 and does not wrap to a
    // negative number.
    value = int(Mended<std::int64_t>(place, data.Integer(), Limits::min(), Limits::max()));
}

int Reader::NearestMember(const std::vector<EnumMember>& members) const {
    int number = 0;
    Read(number);
    const auto distance = [&](const EnumMember& member) { return std::abs(std::int64_t(member.value) - number); };
    // On a tie the member listed first wins. With members 0 and 1, a saved 5 gives 1.
    const auto& nearest = *std::ranges::min_element(members, {}, distance);
    if (nearest.value != number) Log::Error("Saved {} is out of range at {}; using {}", place, number, nearest.name);
    return nearest.value;
}

void Reader::Read(float& value) const {
    if (data.IsNull()) return Log::Error("Saved {} is not a number; using {}", place, value);
    value = Mended(place, data.Float(), -LargestFloat, LargestFloat);
}

}  // namespace Orrikel::Vrom::RecordJson
