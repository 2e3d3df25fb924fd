/*
 * Converts JSON values to field types, with mismatches reported through Data, and tracks which
 * members of an object are still unread. Take removes what it hands out, so RejectUnknown must
 * come after all fields have been added.
 */
#include "engine/base/Fields.h"

namespace Engine {

void Read(const Data& data, bool& value) {
    value = data.Bool();
}

void Read(const Data& data, int& value) {
    // Checked before the cast, which would turn 2147483648 into a negative number.
    if (!std::in_range<int>(data.Integer())) data.Fail("the number is too large");
    value = int(data.Integer());
}

void Read(const Data& data, std::int64_t& value) {
    value = data.Integer();
}

void Read(const Data& data, float& value) {
    value = data.Float();
}

void Read(const Data& data, std::string& value) {
    value = data.String();
}

void Read(const Data& data, Vec2& value) {
    if (data.IsNumber()) {
        value = Vec2(data.Float());
    } else {
        const auto [x, y] = Read<std::array<float, 2>>(data);
        value = {x, y};
    }
}

void Read(const Data& data, Color& value) {
    const auto color = Color::FromHtml(data.String());
    if (!color) data.Fail("expected a colour such as \"#49b81d\"");
    value = *color;
}

void Fields::RejectUnknown() const {
    // Members keep the order of the file, so the error names the first leftover one.
    if (!unread.empty()) unread.front().second.Fail("unknown field");
}

std::optional<Data> Fields::Take(std::string_view name) {
    const auto found = std::ranges::find(unread, name, [](const auto& member) { return member.first; });
    if (found == unread.end()) return {};
    Data data = std::move(found->second);
    unread.erase(found);
    return data;
}

}  // namespace Engine
