/*
 * Reads the atlas indexes into frames by name and hands out sprites as pointers into them. The
 * tables are built on first use through Global and shared by all lookups. Grey adds frames of its
 * own on demand, whose textures only record which page and corner to take; the Renderer makes
 * their texels.
 */
#include "engine/graphics/Sprite.h"

#include <unordered_map>

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Fields.h"
#include "engine/base/Global.h"

namespace Engine {
namespace {

/// The indexes that tools/atlas writes.
struct Atlases {
    Atlases() {
        for (const auto& atlas : Assets::List("atlases")) {
            for (const auto& page : Assets::Load("atlases/" + atlas).Items()) ReadPage(page);
        }
        // Only after all pages are read, as a half may be listed after its whole. Pointers to the
        // elements of an unordered_map survive its growth.
        for (auto& [name, frame] : frames) {
            if (const auto half = frames.find(name + "@half"); half != frames.end()) frame.half = &half->second;
        }
    }

    Texture& AddTexture(Vec2 size) {
        // Held by shared pointer, so the reference outlives a growing vector and the Renderer can
        // take a weak one.
        auto& texture = *textures.emplace_back(std::make_shared<Texture>());
        texture.width = int(std::lround(size.x));
        texture.height = int(std::lround(size.y));
        return texture;
    }

    void ReadPage(const Data& page) {
        auto& texture = AddTexture(Read<Vec2>(page["size"]));
        texture.file = "atlases/" + page["file"].String();
        for (const auto& [name, entry] : page["sprites"].Members()) {
            const auto n = Read<std::array<float, 13>>(entry);
            // Texels become shares of the page: a 32 by 32 picture at (64, 0) on a 256 by 256 page
            // spans (0.25, 0) to (0.375, 0.125).
            const Box uv{Vec2(n[0], n[1]) / texture.Size(), Vec2(n[0] + n[2], n[1] + n[3]) / texture.Size()};
            const Box bounds{{n[4], n[5]}, {n[4] + n[6], n[5] + n[7]}};
            const Sprite::Frame frame{std::string(name), &texture, uv, bounds, {n[8], n[9], n[10], n[11]}, n[12] != 0};
            // An entry without a name is no sprite; it marks the page's white spot.
            if (name.empty()) {
                texture.white = uv.Center();
            } else if (!frames.emplace(name, frame).second) {
                entry.Fail("two atlases have a sheet of that name");
            }
        }
    }

    std::vector<std::shared_ptr<Texture>> textures;
    std::unordered_map<std::string, Sprite::Frame> frames;
    std::unordered_map<std::string, Sprite::Frame> greyFrames;
};

}  // namespace

const Sprite::Frame Sprite::none;

Sprite::Sprite(const std::string& name) : Sprite(Find(name)) {
    if (!*this) throw ContentError("art: " + Unknown(name));
}

Sprite Sprite::Find(const std::string& name) {
    const auto& frames = Global<Atlases>().frames;
    const auto found = frames.find(name);
    return found == frames.end() ? Sprite() : Sprite(found->second);
}

std::string Sprite::Unknown(const std::string& name) {
    return "there is no sprite \"" + name + "\" in the atlases of " + Assets::SearchedFolders();
}

bool Sprite::IsSliced() const {
    const auto& [left, top, right, bottom] = frame->borders;
    return left + top + right + bottom > 0;
}

Sprite Sprite::Grey() const {
    if (!*this) return {};
    auto& atlases = Global<Atlases>();
    // Made once for a name; later calls return the same frame.
    const auto [entry, isNew] = atlases.greyFrames.try_emplace(Name(), *frame);
    if (isNew) {
        // Back from shares to texels: 0.125 of a page 256 wide is 32.
        auto& texture = atlases.AddTexture(frame->uv.Size() * frame->texture->Size());
        texture.greyOf = frame->texture;
        texture.greyCorner = frame->uv.min * frame->texture->Size();
        entry->second.texture = &texture;
        entry->second.uv = {{0, 0}, {1, 1}};
        // The half that was copied along still shows the coloured picture.
        entry->second.half = nullptr;
    }
    return Sprite(entry->second);
}

void Read(const Data& data, Sprite& sprite) {
    sprite = Sprite::Find(data.String());
    // An empty name is allowed and means no sprite.
    if (!sprite && !data.String().empty()) data.Fail(Sprite::Unknown(data.String()));
}

}  // namespace Engine
