// A picture that triangles are filled from. It only says where its texels come from: the Renderer uploads them when
// they are first drawn, so textures can be made and passed around without a window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// Lives in a shared_ptr. Its texels are red, green, blue and alpha bytes, premultiplied, row by row from the top.
struct Texture : std::enable_shared_from_this<Texture> {
    /// From texels whose alpha is not premultiplied, such as a library hands out.
    static std::shared_ptr<Texture> FromStraightAlpha(int width, int height, const std::uint8_t* rgba);

    Vec2 Size() const { return {width, height}; }

    int width = 0;
    int height = 0;
    /// The texture coordinates of a white texel, which lets plain colours share a draw call with it.
    std::optional<Vec2> white;

    // The source is one of these three; without any it starts clear.
    std::string file;  ///< A PNG under the resource root.
    std::vector<std::uint8_t> texels;
    const Texture* greyOf = nullptr;  ///< Its texels from `greyCorner` on, without their colour.
    Vec2 greyCorner{0, 0};

    /// A white shape laid into the texture.
    struct Patch {
        int x, y, width, height;
        std::vector<std::uint8_t> alpha;
    };
    std::vector<Patch> patches;  ///< Only ever added to, so that only the new ones need uploading.
};

}  // namespace Engine
