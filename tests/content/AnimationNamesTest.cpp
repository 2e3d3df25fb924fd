// The animations, events and skins that components count on are in whatever the templates wire to them.
#include "content/ContentTest.h"
#include "engine/animation/SkeletonData.h"
#include "engine/base/Assets.h"
#include "gameplay/hero/PlayerAnimation.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;

namespace {

/// What a component plays on the skeleton or animator that one of its fields leads to. "open:done" is the animation
/// "open", which must carry the event "done".
struct Need {
    std::string component;
    std::string field;
    std::vector<std::string> animations;
};

// The table is kept by hand, except for the hero's animations: those come from the enumeration, so
// a new member is checked without an edit here. A component may have several entries, for
// different fields or for one field's different animations.
std::vector<Need> Needs() {
    std::vector<std::string> hero{"angry_start", "angry_loop"};
    for (const auto& [name, number] : EnumMembers<PlayerAnimationName>()) {
        if (name != "None") hero.push_back(name);
    }
    return {
        {"PlayerAnimation", "skeletonAnim", hero},
        {"LauncherVehicleView", "vehicleAnim", {"ready_00", "ready_01", "ready_02", "ready_03", "ready_perfectLaunch"}},
        {"LauncherVehicleView",
         "vehicleAnim",
         {"launch_00:launch", "launch_01:launch", "launch_02:launch", "launch_03:launch",
          "launch_perfectLaunch:launch"}},
        {"ReviveVehicleView", "vehicleAnim", {"default:launch"}},
        {"SpringBootsVehicleView", "vehicleAnim", {"default_onRide", "jumping_onRide", "jumping_onRide_action"}},
        {"DefaultEnemyView", "skeletonAnim", {"default", "death"}},
        {"SpringBootsEnemyView", "skeletonAnim", {"default", "jumping", "death"}},
        {"BestDistanceBoard", "skeleton", {"drop", "idle", "fly"}},
        {"BossView", "defender", {"hit_fail", "laughing", "hit_success:changeAnchor", "death_idle", "death_final"}},
        {"BossView", "empress", {"hit_fail", "laughing", "hit_success", "death_idle", "death_final", "run"}},
        {"JumpTutorialView", "skeleton", {"default"}},
        {"SoldierTutorialView", "skeleton", {"default"}},
        {"TutorialSpringBootsView", "skeleton", {"default"}},
        {"LootboxView", "boxSkeleton", {"default", "open", "fadeOut"}},
        {"OpeningSequenceView",
         "empressClipper",
         {"launchEmpress:Completed", "launchEmpress:gloat", "launchEmpress:flee", "launchEmpressEnd"}},
        {"OpeningSequenceView", "empressAnim", {"gloat", "flee"}},
        {"SplashScreenView", "eventListener", {"orrikelIntro:WhiteScreen", "orrikelFadeOut:Completed"}},
        {"GameplayProgressView", "playerMarker", {"fadeIn:Completed", "fadeOut"}},
        {"GameplayProgressView", "distanceTemplate", {"fadeIn:Completed", "fadeOut:Completed"}},
        {"GameplayProgressView", "empressMarker", {"fadeIn:Completed"}},
    };
}

// Compares what is asked for with what the skeleton files hold, in both directions: a name that is
// missing fails, and so does one that nothing uses.
class AnimationNamesTest : public ContentTest {
protected:
    static std::shared_ptr<const SkeletonData> SkeletonOf(const Node& node) {
        return SkeletonData::Load(node.data["Skeleton"]["skeleton"].String());
    }

    /// In the notation of a Need.
    static Names Offered(const Node& node) {
        // A skeleton's animations are in its own file, while an animator's states are authored on
        // the node itself.
        const auto clips = node.Has("Skeleton") ? Assets::Load("skeletons/" + SkeletonOf(node)->name)["animations"]
                                                : node.data["Animator"]["states"];
        Names offered;
        for (const auto& [name, clip] : clips.Members()) {
            // Each clip is offered bare and once more with each of its events: "open" with the
            // event "done" gives "open" and "open:done". A need without an event therefore matches
            // whether or not the clip has any.
            offered.emplace(name);
            const auto events = clip.Find("events");
            for (const auto& event : events ? events->Items() : std::vector<Data>{}) {
                // An event is an array here, with its name in second place.
                offered.insert(std::string(name) + ':' + event.Items().at(1).String());
            }
        }
        return offered;
    }
};

// First walks all templates, checking each need against the player that is wired to it and noting
// what is played on which skeleton. Only after the whole walk can it tell which components never
// turned up and which animations are left over.
TEST_F(AnimationNamesTest, WhatIsPlayedExistsAndWhatExistsIsPlayed) {
    const auto needs = Needs();
    std::map<std::string, Names> playedBySkeleton;
    Names wired;
    const auto expectOffered = [&](const Node& player, const std::string& animation) {
        EXPECT_THAT(Offered(player), testing::Contains(animation));
        // Animators are checked for what they lack, but not for unused states: the search for
        // leftovers goes through skeleton files only.
        if (!player.Has("Skeleton")) return;
        // Drops the event, so "launch_00:launch" is noted as "launch_00". Without a colon, find
        // gives npos and substr keeps the whole name.
        playedBySkeleton[SkeletonOf(player)->name].insert(animation.substr(0, animation.find(':')));
    };

    ForEachNode([&](const Node& node) {
        for (const auto& [component, field, animations] : needs) {
            if (!node.Has(component)) continue;
            wired.insert(component);
            const Template source(node.data[component][field].String());
            // The field may name a template instead of an object in the same tree. Then the player
            // is the root of that template, which is the first node of its build.
            const auto player = source.Exists() ? Build(source.Path()).front() : node.Follow(component, field);
            for (const auto& animation : animations) expectOffered(player, animation);
        }
        if (!node.Has("Skeleton")) return;
        // An animation authored on the skeleton itself counts as played, though no component asks
        // for it.
        if (const auto first = node.Field("Skeleton", "animation")) expectOffered(node, first->String());
    });

    // Without this, a need whose component has been renamed or removed would pass unnoticed, as it
    // would never be compared with anything.
    for (const auto& need : needs) EXPECT_TRUE(wired.contains(need.component)) << need.component << " is nowhere";
    for (const auto& skeleton : Assets::List("skeletons")) {
        for (const auto& [name, animation] : SkeletonData::Load(skeleton)->animations) {
            // For a skeleton that nothing plays, the lookup makes an empty set, so all its
            // animations are reported.
            EXPECT_TRUE(playedBySkeleton[skeleton].contains(name)) << skeleton << ": \"" << name << "\" is unused";
        }
    }
}

// Guards the table itself: an animation that the code plays by a literal name must be in some
// need. SetAnimation(0, "idle", true) yields "idle", which the entry for BestDistanceBoard covers.
// Components are not told apart here, and a name that reaches the call in a variable is not seen.
TEST_F(AnimationNamesTest, TheNeedsCoverWhatTheCodePlays) {
    auto played = Mentioned().InCode(R"re((?:SetAnimation|AddAnimation|\bPlay|PlayThen)\([^"]*"(\w+)")re");
    for (const auto& need : Needs()) {
        for (const auto& animation : need.animations) played.erase(animation.substr(0, animation.find(':')));
    }
    EXPECT_THAT(played, testing::IsEmpty());
}

// Gathers the skins worn on each skeleton from the templates and the configuration, then demands
// exactly the set that the file has. Bones are only looked up, in passing.
TEST_F(AnimationNamesTest, SkinsAndBones) {
    std::map<std::string, Names> worn;
    ForEachNode([&](const Node& node) {
        if (node.Has("BoneFollower")) {
            SkeletonOf(node.Follow("BoneFollower", "skeleton"))->BoneIndex(node.data["BoneFollower"]["bone"].String());
        }
        if (node.Has("PlayerAnimation")) {
            auto& skins = worn[SkeletonOf(node.Follow("PlayerAnimation", "skeletonAnim"))->name];
            // The hero can wear any pair, so the skin of every configured row counts, whatever the
            // template shows.
            for (const auto& item : Rows<UnderpantsAttributeConfig>()) skins.insert(item.skeletonSkin);
        }
        if (!node.Has("Skeleton")) return;
        if (const auto skin = node.Field("Skeleton", "skin")) worn[SkeletonOf(node)->name].insert(skin->String());
        if (!node.Has("CastleDress")) return;
        if (const auto dress = node.Field("CastleDress", "skins")) {
            for (const auto& [castle, skin] : dress->Members()) worn[SkeletonOf(node)->name].insert(skin.String());
        }
    });

    for (const auto& name : Assets::List("skeletons")) {
        const auto skins = Assets::Load("skeletons/" + name).Find("skins");
        Names existing;
        if (skins) {
            for (const auto& [skin, pictures] : skins->Members()) existing.emplace(skin);
            // The first skin in the file counts as worn even if nothing names it.
            worn[name].emplace(skins->Members().front().first);
        }
        // A skeleton without skins must have none worn either, as both sets have to be empty.
        EXPECT_EQ(worn[name], existing) << name;
    }
}

}  // namespace
