// The rows of the unlock table, which says what opens on which occasion, and of the tutorial list.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Template.h"

namespace Orrikel::Vrom {

NAMED_ENUM(GameFeature, None, Gameplay, MainMenu, Airdrop, AirdropAdsOffer, LootboxOffer)
NAMED_ENUM(GameUnlockableFeatureType, GameFeature, Enemy, Tutorial)
NAMED_ENUM(GameUnlockableTriggerType, CompleteTitleLoading, GameplayResultScreen, GameplayHitWall, CompleteTutorial,
           OnStart, OnDefeatBoss)

struct GameUnlockableFeature {
    GameUnlockableFeatureType type = GameUnlockableFeatureType::GameFeature;
    GameFeature feature = GameFeature::None;
    std::string valueString;  ///< The enemy's or the tutorial's id.

    void Describe(Fields& fields) { fields.Add(NAMED(type, feature, valueString)); }
};

struct GameUnlockableTrigger {
    GameUnlockableTriggerType type = GameUnlockableTriggerType::CompleteTitleLoading;
    std::string id;  ///< The tutorial for CompleteTutorial, the castle for OnDefeatBoss.
    int value = 0;   ///< Allowed in the table, but without effect.

    void Describe(Fields& fields) { fields.Add(NAMED(type, id, value)); }
};

struct GameUnlockableConfig {
    GameUnlockableFeature feature;
    GameUnlockableTrigger trigger;

    /// What the save remembers the row by, such as "GameFeature_MainMenu".
    std::string ID() const {
        const bool isFeature = feature.type == GameUnlockableFeatureType::GameFeature;
        return NameOf(feature.type) + '_' + (isFeature ? NameOf(feature.feature) : feature.valueString);
    }
    void Describe(Fields& fields) { fields.Add(NAMED(feature, trigger)); }
};

struct TutorialConfig {
    Template tutorialObject;

    std::string ID() const { return tutorialObject.Name(); }
    void Describe(Fields& fields) { fields.Add(NAMED(tutorialObject)); }
};

/// A list asset: {"items": [...]}.
template <class Row>
struct ConfigList {
    std::vector<Row> items;

    const std::vector<Row>& Items() const { return items; }
    void Describe(Fields& fields) { fields.Add(NAMED(items)); }
};

using GameUnlockableConfigList = ConfigList<GameUnlockableConfig>;
using TutorialConfigList = ConfigList<TutorialConfig>;

}  // namespace Orrikel::Vrom
