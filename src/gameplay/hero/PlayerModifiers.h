// What an enemy does to the hero on contact.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/base/Fields.h"

namespace Orrikel::Vrom {

/// SlowDown takes its value off his speed, VelocityX adds it, VelocityY becomes his vertical speed. The other two
/// have no effect on contact.
NAMED_ENUM(PlayerModifierType, SlowDown, VelocityX, VelocityY, JumpCharge, Lootbox)

struct PlayerModifierConfig {
    void Describe(Fields& fields) { fields.Add(NAMED(type, value)); }

    PlayerModifierType type = PlayerModifierType::SlowDown;
    float value = 0;
};

class PlayerModifiers {
public:
    explicit PlayerModifiers(std::vector<PlayerModifierConfig> elements = {}) : elements(std::move(elements)) {}

    void Add(PlayerModifierType type, float value) { elements.push_back({type, value}); }

    /// The sum of the entries of that type, if there are any.
    std::optional<float> GetValue(PlayerModifierType type) const {
        std::optional<float> sum;
        for (const auto& element : elements) {
            if (element.type == type) sum = sum.value_or(0) + element.value;
        }
        return sum;
    }

private:
    std::vector<PlayerModifierConfig> elements;
};

}  // namespace Orrikel::Vrom
