/*
 * Turns a skeleton's asset file into data that is shared by name, and computes poses and bone
 * matrices from it. Loading happens inside the Reader's constructor, which replaces the names that
 * bones, slots and animations use for each other with indices, and makes every skin a list of
 * sprites in the order of the picture indices. At run time an animation writes into a pose that
 * the caller owns, poses can be blended, and Place turns a pose into matrices. None of these steps
 * changes the loaded data.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Global.h"

namespace Engine {
namespace {

struct Loaded : std::map<std::string, std::shared_ptr<const SkeletonData>> {};

// A section that is absent reads as an empty one, so the loops over it need no check.
auto MembersOf(const Data& data, std::string_view name) {
    const auto member = data.Find(name);
    return member ? member->Members() : decltype(data.Members()){};
}

// Finds only what has been read so far, which makes the order of the entries in the file matter. A
// failure is reported at `mention`.
template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name, const Data& mention) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) mention.Fail("\"" + std::string(name) + "\" has not been listed");
    return int(found - list.begin());
}

/// A member that its owner reads by hand.
struct ReadApart {};
// Does nothing, but lets a section be added to Fields by name, so that RejectUnknown accepts it.
void Read(const Data&, ReadApart&) {}

class Reader {
public:
    Reader(const Data& file, SkeletonData& skeleton) : skeleton(skeleton) {
        ReadApart bones, slots, skins, animations;
        Fields fields(file);
        fields.Add(NAMED(sheet, bones, slots, skins, animations));
        fields.RejectUnknown();

        // Slots look up bones, and animations look up both. Skins come last, because slots and
        // animations number the pictures that a skin has to resolve.
        for (const auto& [name, data] : MembersOf(file, "bones")) ReadBone(name, data);
        for (const auto& [name, data] : MembersOf(file, "slots")) ReadSlot(name, data);
        for (const auto& [name, data] : MembersOf(file, "animations")) ReadAnimation(name, data);
        for (const auto& [name, data] : MembersOf(file, "skins")) {
            // Emplacing does nothing once "" is taken, so only the first skin in the file is also
            // stored under it.
            skeleton.skins.emplace("", skeleton.skins[std::string(name)] = Resolve(data));
        }
        if (skeleton.skins.empty()) skeleton.skins[""] = Resolve({});
    }

private:
    void ReadBone(std::string_view name, const Data& data) {
        std::string parent;
        Fields fields(data);
        skeleton.setup.bones.emplace_back().Describe(fields);
        fields.Add(NAMED(parent));
        fields.RejectUnknown();
        // The bone is not in the list yet, so it can't be its own parent, and parents always
        // precede their children, as Place needs.
        skeleton.bones.push_back({std::string(name), parent.empty() ? -1 : IndexOf(skeleton.bones, parent, data)});
    }

    void ReadSlot(std::string_view name, const Data& data) {
        std::string bone, sprite;
        Color color;
        Placement offset;
        Fields fields(data);
        offset.Describe(fields);
        fields.Add(NAMED(bone, sprite, color));
        fields.RejectUnknown();
        // The authored alpha moves into the setup pose, where animations can key it; the slot's
        // color keeps an alpha of 1, so the value is held only once.
        skeleton.setup.slots.push_back({Picture(sprite, data), std::exchange(color.a, 1.0f)});
        skeleton.slots.push_back({std::string(name), IndexOf(skeleton.bones, bone, data), offset.ToMatrix(), color});
    }

    void ReadAnimation(std::string_view name, const Data& data) {
        auto& animation = skeleton.animations[std::string(name)];
        animation.name = name;
        ReadApart bones, slots;
        Fields fields(data);
        animation.Describe(fields);
        fields.Add(NAMED(bones, slots));
        fields.RejectUnknown();

        for (const auto& [bone, keys] : MembersOf(data, "bones")) {
            animation.bones.push_back({Engine::Read<TransformKeys>(keys), IndexOf(skeleton.bones, bone, keys)});
        }
        for (const auto& [slot, keys] : MembersOf(data, "slots")) animation.slots.push_back(ReadSlotKeys(slot, keys));
    }

    SkeletonAnimation::SlotKeys ReadSlotKeys(std::string_view name, const Data& data) {
        Keys<std::string> sprite;
        Keys<float> alpha;
        Fields fields(data);
        fields.Add(NAMED(sprite, alpha));
        fields.RejectUnknown();
        Keys<int> picture;
        // A sprite that only an animation shows gets its number here.
        for (const auto& key : sprite.frames) picture.frames.push_back({key.time, Picture(key.value, data)});
        return {IndexOf(skeleton.slots, name, data), picture, alpha};
    }

    /// Numbers the sprite names, so that a skin is a plain list.
    int Picture(const std::string& sprite, const Data& mention) {
        // Only the first mention is kept, as the place to blame if the sprite turns out to be
        // unknown.
        if (std::ranges::find(pictures, sprite, &Mention::name) == pictures.end())
            pictures.push_back({sprite, mention});
        return IndexOf(pictures, sprite, mention);
    }

    // Gives one sprite per picture, in the same order. A picture that the skin doesn't mention
    // keeps its own name.
    std::vector<Sprite> Resolve(const std::optional<Data>& skin) const {
        std::vector<Sprite> sprites;
        for (const auto& picture : pictures) {
            const auto replacement = skin ? skin->Find(picture.name) : std::nullopt;
            const auto& name = replacement ? replacement->String() : picture.name;
            // With the sheet "hero", "arm" becomes "hero/arm", while "props/arm" stays as it is.
            const auto fullName = name.find('/') == std::string::npos ? sheet + '/' + name : name;
            sprites.push_back(Sprite::Find(fullName));
            // An empty name is a deliberate gap: its entry stays in the list, so that later
            // indices still fit.
            if (name.empty() || sprites.back()) continue;
            replacement.value_or(picture.place).Fail(Sprite::Unknown(fullName));
        }
        return sprites;
    }

    struct Mention {
        std::string name;
        Data place;
    };

    SkeletonData& skeleton;
    std::string sheet;
    std::vector<Mention> pictures;
};

[[noreturn]] void FailOnUnknown(const SkeletonData& skeleton, const char* kind, const std::string& name) {
    throw ContentError("skeletons/" + skeleton.name + ".json: there is no " + kind + " \"" + name + '"');
}

}  // namespace

void Placement::Describe(Fields& fields) {
    fields.Add(NAMED(x, y, rotation, scaleX, scaleY));
}

void SkeletonPose::BlendTowards(const SkeletonPose& other, float share) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        for (const auto channel : {&Placement::x, &Placement::y, &Placement::scaleX, &Placement::scaleY}) {
            bones[i].*channel = Lerp(bones[i].*channel, other.bones[i].*channel, share);
        }
        // Turns the shorter way round: from 350 to 10 degrees the difference of -340 becomes 20,
        // so a share of 0.5 gives 360.
        bones[i].rotation += std::remainder(other.bones[i].rotation - bones[i].rotation, 360.0f) * share;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].picture == other.slots[i].picture)
            slots[i].alpha = Lerp(slots[i].alpha, other.slots[i].alpha, share);
    }
}

void SkeletonAnimation::Apply(float time, const SkeletonPose& setup, SkeletonPose& pose) const {
    for (const auto& keys : bones) {
        const auto& rest = setup.bones[keys.bone];
        auto& bone = pose.bones[keys.bone];
        // Bone keys are relative to the setup pose, not to the pose so far, so applying them again
        // doesn't add up. Channels without keys keep what the pose already had.
        if (keys.x) bone.x = rest.x + keys.x.At(time);
        if (keys.y) bone.y = rest.y + keys.y.At(time);
        if (keys.rotation) bone.rotation = rest.rotation + keys.rotation.At(time);
        // A missing channel counts as 1: a rest scale of 2 with `scale` at 1.5 and no `scaleX`
        // keys gives 3.
        const auto factor = [time](const Keys<float>& channel) { return channel ? channel.At(time) : 1; };
        if (keys.scale || keys.scaleX) bone.scaleX = rest.scaleX * factor(keys.scale) * factor(keys.scaleX);
        if (keys.scale || keys.scaleY) bone.scaleY = rest.scaleY * factor(keys.scale) * factor(keys.scaleY);
    }
    for (const auto& keys : slots) {
        if (keys.picture) pose.slots[keys.slot].picture = keys.picture.At(time);
        if (keys.alpha) pose.slots[keys.slot].alpha = keys.alpha.At(time);
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
    // Stays null if reading throws, so the next call for that name tries again.
    auto& loaded = Global<Loaded>()[name];
    if (loaded) return loaded;
    auto skeleton = std::make_shared<SkeletonData>();
    skeleton->name = name;
    Reader(Assets::Load("skeletons/" + name), *skeleton);
    return loaded = skeleton;
}

int SkeletonData::BoneIndex(const std::string& bone) const {
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    if (found == bones.end()) FailOnUnknown(*this, "bone", bone);
    return int(found - bones.begin());
}

const SkeletonAnimation& SkeletonData::Animation(const std::string& animation) const {
    if (!animations.contains(animation)) FailOnUnknown(*this, "animation", animation);
    return animations.at(animation);
}

const std::vector<Sprite>& SkeletonData::Skin(const std::string& skin) const {
    if (!skins.contains(skin)) FailOnUnknown(*this, "skin", skin);
    return skins.at(skin);
}

void SkeletonData::Place(const SkeletonPose& pose, std::vector<Matrix>& matrices) const {
    matrices.clear();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Matrix local = pose.bones[i].ToMatrix();
        // The parent's matrix is already final, so one pass is enough. With parents -1, 0 and 1,
        // the third matrix is the product of all three locals, root first.
        matrices.push_back(bones[i].parent < 0 ? local : matrices[bones[i].parent] * local);
    }
}

}  // namespace Engine
