/*
 * Builds one AttributeData per distinct row id, each subscribed to its upgrade's level and
 * recomputing its value when a new level arrives. Attribute reads by id through a separate lookup,
 * not from the map built here.
 */
#include "devaids/experiments/Attribute.h"

#include "core/config/Configurations.h"

namespace Orrikel::Vrom {

AttributeData::AttributeData(AttributeConfig row, Upgrade& upgrade) : config(std::move(row)) {
    // The callback captures this, so the object must stay at its address while subscribed.
    levelChanges = upgrade.Get(config.upgradeID).level.Subscribe([this](int newLevel) {
        level = newLevel;
        value = level == 0 ? 0 : Formula::Value(*this);
    });
}

AttributeConstructor::Attributes AttributeConstructor::Construct(Upgrade& upgrade) {
    return Construct(upgrade, Configurations::GetArray<AttributeConfig>());
}

AttributeConstructor::Attributes AttributeConstructor::Construct(Upgrade& upgrade,
                                                                 const std::vector<AttributeConfig>& rows) {
    Attributes attributes;
    // Builds the data inside its map node, as it can't be moved, and builds nothing for a repeated
    // id, so no second subscription is made.
    for (const auto& row : rows) attributes.try_emplace(row.ID(), row, upgrade);
    return attributes;
}

float Attribute::Value() {
    if (!data) data = GlobalConstants::GetAttributeData(id);
    if (!data) Log::Error("The attribute \"{}\" has no data.", id);
    return data ? data->value : 0;
}

void Read(const Data& data, Attribute& attribute) {
    attribute = Attribute(data.String());
}

float Formula::Value(const AttributeData& attribute) {
    const float base = attribute.config.basePrice;
    const float growth = attribute.config.baseGrowth;
    const float level = float(attribute.level);
    // Base 10, growth 2 and level 3 give 10 * (1 - 8) / (1 - 2) = 70, which is 10 + 20 + 40.
    // Growth 1 would divide by 0, so it is handled apart.
    return growth == 1 ? base * level : base * (1 - std::pow(growth, level)) / (1 - growth);
}

const AttributeData* GlobalConstants::GetAttributeData(const std::string&) {
    return nullptr;
}

}  // namespace Orrikel::Vrom
