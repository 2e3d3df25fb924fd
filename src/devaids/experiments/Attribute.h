// An experiment: attributes whose values grow with the levels of the legacy upgrades.
#pragma once

#include "devaids/legacy/Upgrade.h"

namespace Orrikel::Vrom {

NAMED_ENUM(AttributeType, Wind, Fire, Earth, Water)

struct AttributeConfig : ModifierConfigBase {
    AttributeType type = AttributeType::Wind;
    std::string upgradeID;
};

/// Follows the level of the upgrade that its row names.
class AttributeData {
public:
    AttributeData(AttributeConfig row, Upgrade& upgrade);
    AttributeData(AttributeData&&) = delete;

    const AttributeConfig config;
    int level = 0;
    float value = 0;

private:
    Subscription levelChanges;
};

namespace AttributeConstructor {

using Attributes = std::map<std::string, AttributeData>;

/// From the configuration, which has no such table: that is logged, and there are none.
Attributes Construct(Upgrade& upgrade);
/// By id. The first row with an id wins.
Attributes Construct(Upgrade& upgrade, const std::vector<AttributeConfig>& rows);

}  // namespace AttributeConstructor

/// Looks its data up by id when it is read.
class Attribute {
public:
    explicit Attribute(std::string id = {}) : id(std::move(id)) {}

    /// Without data, logs an error and gives 0.
    float Value();

private:
    std::string id;
    const AttributeData* data = nullptr;
};

/// Its id.
void Read(const Data& data, Attribute& attribute);

namespace Formula {
/// The sum of the first `level` terms of the series that begins with the base price and grows by the base growth.
float Value(const AttributeData& attribute);
}  // namespace Formula

namespace GlobalConstants {
/// No table stands behind it, so it finds nothing.
const AttributeData* GetAttributeData(const std::string& id);
}  // namespace GlobalConstants

}  // namespace Orrikel::Vrom
