/*
 * Copies a picture into a new texture and multiplies its colours by their alpha, the form in which
 * texels are kept.
 */
#include "engine/graphics/Texture.h"

namespace Engine {

std::shared_ptr<Texture> Texture::FromStraightAlpha(int width, int height, const std::uint8_t* rgba) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    auto& bytes = texture->texels;
    // `rgba` must hold four bytes for each texel; the cast keeps a large product from overflowing
    // int.
    bytes.assign(rgba, rgba + std::size_t(width) * height * 4);
    for (std::size_t texel = 0; texel < bytes.size(); texel += 4) {
        for (std::size_t channel = texel; channel < texel + 3; ++channel) {
            // The product is an int and the division rounds down: 200 at alpha 128 becomes 100.
            bytes[channel] = bytes[channel] * bytes[texel + 3] / 255;
        }
    }
    return texture;
}

}  // namespace Engine
