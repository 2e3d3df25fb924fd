/*
 * Turns a frame's painted batches into SDL draw calls and keeps the textures they need on the
 * graphics device. DrawFrame paints first, because the batches then tell which textures to keep
 * and upload; submitting comes last. A texture gets its entry in residents on first use and is
 * filled from its file, its texels, the colours of another page or its patches. Upload brings that
 * entry up to date and can be called again at little cost.
 */
#include "engine/graphics/Renderer.h"

#include <SDL.h>

#include "engine/base/Errors.h"
#include "engine/base/Global.h"
#include "engine/graphics/AtlasPreload.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/PngReader.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Red, green, blue and alpha in memory order on any platform, which is how PngReader delivers
// them.
constexpr Uint32 TexelFormat = SDL_PIXELFORMAT_RGBA32;
constexpr int TexelBytes = 4;
constexpr int StripRows = 64;  ///< About two milliseconds' worth of an atlas.

SDL_BlendMode PremultipliedBlending() {
    // The source is added as it is, because its colour already contains its alpha: half-clear red
    // (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5).
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect WholePixels(const Box& box) {
    // Rounds the edges and not the size, so that neighbours still meet: 0 to 10.4 and 10.4 to 20.8
    // become 10 and 11 wide, joined at 10.
    const int left = int(std::lround(box.min.x)), top = int(std::lround(box.min.y));
    return {left, top, int(std::lround(box.max.x)) - left, int(std::lround(box.max.y)) - top};
}

/// Those that an AtlasPreload names.
std::vector<const Texture*> WantedSoon() {
    std::vector<const Texture*> pages;
    for (const auto* preload : World::FindAll<AtlasPreload>()) {
        for (const Sprite sprite : preload->sprites) {
            if (sprite) pages.push_back(sprite.Source().texture);
        }
    }
    return pages;
}

/// Strip by strip, to need no copy of its size.
void Clear(SDL_Texture* target, const Texture& texture) {
    // A new SDL texture has undefined contents. One 150 high is cleared in strips of 64, 64 and
    // 22.
    const std::vector<Uint32> clear(texture.width * StripRows);
    for (int top = 0; top < texture.height; top += StripRows) {
        const SDL_Rect place{0, top, texture.width, std::min(StripRows, texture.height - top)};
        SDL_UpdateTexture(target, &place, clear.data(), texture.width * TexelBytes);
    }
}

void Apply(SDL_Texture* target, const Texture::Patch& patch) {
    std::vector<Uint32> texels;
    // Repeats the alpha in all four bytes, which is premultiplied white: 0x80 becomes 0x80808080,
    // whatever the byte order.
    for (const Uint32 alpha : patch.alpha) texels.push_back(alpha * 0x01010101);
    const SDL_Rect place{patch.x, patch.y, patch.width, patch.height};
    SDL_UpdateTexture(target, &place, texels.data(), patch.width * TexelBytes);
}

}  // namespace

Renderer::Renderer(Window& window) : window(window) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(const std::function<void(Painter&)>& drawOnTop) {
    Global<Font>().Trim();
    painter.Begin(Device::ScreenSize());
    Guarded([&] { DrawWorld(painter); });
    if (drawOnTop) Guarded([&] { drawOnTop(painter); });

    backend = window.BeginDrawing();
    const auto wantedSoon = WantedSoon();
    // The exchange hands back the previous frame's scene name while storing the current one.
    const bool isNewScene = std::exchange(scene, Scenes::ActiveName()) != Scenes::ActiveName();
    ReleaseUnused(wantedSoon, isNewScene);
    if (!isNewScene) Guarded([&] { LoadAhead(wantedSoon); }, BadAsset::IsLogged);
    for (const auto& batch : painter.Batches()) {
        // Ahead of the drawing, since making a grey copy switches the render target. Submit then
        // finds the textures resident.
        if (batch.texture) Guarded([&] { Upload(*batch.texture); }, BadAsset::IsLogged);
    }

    const Color background = Camera::Main() ? Camera::Main()->background : Camera::Ink;
    SDL_SetRenderDrawColor(backend, Uint8(background.r * 255), Uint8(background.g * 255), Uint8(background.b * 255),
                           255);
    SDL_RenderClear(backend);
    for (const auto& batch : painter.Batches()) Submit(batch);
    // The last batch's clip would otherwise stay in force for whatever is drawn next.
    SDL_RenderSetClipRect(backend, nullptr);
}

std::size_t Renderer::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [source, resident] : residents) {
        // Worked out from the size, so a page that is still loading counts in full: 1024 by 1024
        // is 4194304 bytes.
        if (const auto texture = source.lock()) bytes += std::size_t(texture->width) * texture->height * TexelBytes;
    }
    return bytes;
}

void Renderer::ReleaseUnused(const std::vector<const Texture*>& wantedSoon, bool isNewScene) {
    std::erase_if(residents, [&](const auto& entry) {
        const auto texture = entry.first.lock();
        if (!texture) return true;
        // Textures without a file stay for as long as their owner lives. One from a file goes only
        // at a change of scene, and then only if neither a preload nor this frame's batches use
        // it.
        return isNewScene && !texture->file.empty() && !std::ranges::count(wantedSoon, texture.get()) &&
               !std::ranges::count(painter.Batches(), texture.get(), &Painter::Batch::texture);
    });
}

void Renderer::LoadAhead(const std::vector<const Texture*>& wantedSoon) {
    for (const auto* texture : wantedSoon) {
        auto& resident = ResidentOf(*texture);
        // At most one strip a frame, so a page 1024 high takes 16 frames. Pages are finished one
        // after another, in the order wanted.
        if (resident.unread) return LoadStrip(resident, texture->width);
    }
}

SDL_Texture* Renderer::Upload(const Texture& texture) {
    // It is about to be drawn, so the rest of the file is read at once.
    auto& resident = ResidentOf(texture);
    while (resident.unread) LoadStrip(resident, texture.width);
    // Patches are counted, not compared, so they may only be appended: with 3 of 5 applied, those
    // at 3 and 4 follow.
    while (resident.patches < texture.patches.size())
        Apply(resident.texture.get(), texture.patches[resident.patches++]);
    return resident.texture.get();
}

Renderer::Resident& Renderer::ResidentOf(const Texture& texture) {
    // Keyed by ownership and not by address, so a new texture at a reused address is not taken for
    // an old one, and the order holds after a texture has died.
    if (const auto known = residents.find(texture.weak_from_this()); known != residents.end()) return known->second;

    // Entered before it is filled, so that a bad file is reported once and not in every frame.
    auto& resident = residents.emplace(texture.weak_from_this(), Resident{Create(texture)}).first->second;
    if (!texture.file.empty()) {
        resident.unread = std::make_unique<PngReader>(texture.file, texture.width, texture.height);
    } else if (texture.greyOf || !texture.texels.empty()) {
        // GreyTexels calls Upload for this same texture, which works because its entry already
        // exists. It may also add the page's entry; a map keeps `resident` valid through that.
        const auto texels = texture.greyOf ? GreyTexels(texture) : texture.texels;
        SDL_UpdateTexture(resident.texture.get(), nullptr, texels.data(), texture.width * TexelBytes);
    } else {
        Clear(resident.texture.get(), texture);
    }
    return resident;
}

void Renderer::LoadStrip(Resident& resident, int width) {
    auto reader = std::move(resident.unread);  // One that fails is not put back.
    const int top = reader->RowsRead();
    const auto texels = reader->Read(StripRows);
    // The height is what was really read, as the last strip may be shorter.
    const SDL_Rect place{0, top, width, reader->RowsRead() - top};
    SDL_UpdateTexture(resident.texture.get(), &place, texels.data(), width * TexelBytes);
    if (!reader->IsDone()) resident.unread = std::move(reader);
}

Renderer::Uploaded Renderer::Create(const Texture& texture) {
    // GreyTexels renders into a grey copy, which SDL allows only for a target texture.
    const auto access = texture.greyOf ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    Uploaded target(SDL_CreateTexture(backend, TexelFormat, access, texture.width, texture.height), SDL_DestroyTexture);
    if (!target) throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeLinear);
    return target;
}

/// Reads the colours back from the uploaded page, which is much quicker than decoding its file again.
std::vector<std::uint8_t> Renderer::GreyTexels(const Texture& texture) {
    SDL_Texture* page = Upload(*texture.greyOf);
    SDL_Texture* screen = SDL_GetRenderTarget(backend);
    const SDL_Rect place = WholePixels({texture.greyCorner, texture.greyCorner + texture.Size()});
    std::vector<std::uint8_t> bytes(std::size_t(texture.width) * texture.height * TexelBytes);
    SDL_SetRenderTarget(backend, Upload(texture));
    // Copies the texels with their alpha unchanged; blending would mix in the target's undefined
    // contents. Submit sets the mode again before it draws the page.
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(backend, page, &place, nullptr);
    // Reads from the current target, so it has to come before the switch back.
    SDL_RenderReadPixels(backend, nullptr, TexelFormat, bytes.data(), texture.width * TexelBytes);
    SDL_SetRenderTarget(backend, screen);
    for (auto texel = bytes.begin(); texel != bytes.end(); texel += TexelBytes) {
        // The weights add up to 1, so a premultiplied colour stays within its alpha: 200, 100, 50
        // gives 124. Alpha is left alone.
        std::fill_n(texel, 3, std::uint8_t(0.3f * texel[0] + 0.59f * texel[1] + 0.11f * texel[2]));
    }
    return bytes;
}

void Renderer::Submit(const Painter::Batch& batch) {
    const SDL_BlendMode blending = batch.isOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlending();
    SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
    if (texture) SDL_SetTextureBlendMode(texture, blending);
    // SDL takes the blend mode from the texture if there is one, and from the renderer if not.
    SDL_SetRenderDrawBlendMode(backend, blending);
    const SDL_Rect clip = WholePixels(batch.clip);
    SDL_RenderSetClipRect(backend, batch.clip.Size() == Device::ScreenSize() ? nullptr : &clip);

    // Position, colour and uv lie interleaved in the points, hence the same stride for all three.
    // A batch must have at least one point.
    const auto& first = batch.points.front();
    SDL_RenderGeometryRaw(backend, texture, &first.position.x, sizeof first,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof first, &first.uv.x,
                          sizeof first, int(batch.points.size()), batch.indices.data(), int(batch.indices.size()),
                          sizeof(int));
}

}  // namespace Engine
