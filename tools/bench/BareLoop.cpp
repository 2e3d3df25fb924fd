// The yardstick: three full-screen blended layers and 300 turned sprites from one texture, with nothing but SDL. It
// draws where and how a headless Engine::Window does.
//
// It prints 0 once its first frame is done. Then the line "frame" draws another and answers with the seconds that it
// took, and "memory" answers with its peak in megabytes.
#include <SDL.h>

#include <iostream>

#include "Process.h"

namespace {

constexpr int Width = 1280, Height = 720;
constexpr int Layers = 3;
constexpr int Sprites = 300, SpriteSide = 64;
constexpr int TextureSide = 1024;

SDL_Texture* MakeTexture(SDL_Renderer* renderer) {
    std::vector<Uint32> texels(TextureSide * TextureSide);
    for (Uint32 i = 0; i < texels.size(); ++i) texels[i] = 0xc0000000 | (i * 2654435761u >> 8);
    auto* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, TextureSide, TextureSide);
    SDL_UpdateTexture(texture, nullptr, texels.data(), TextureSide * sizeof(Uint32));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void DrawFrame(SDL_Renderer* renderer, SDL_Texture* texture, int frame) {
    SDL_RenderClear(renderer);
    for (int layer = 0; layer < Layers; ++layer) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    for (int i = 0; i < Sprites; ++i) {
        const SDL_Rect from{i * SpriteSide % TextureSide, 0, SpriteSide, SpriteSide};
        const SDL_Rect to{(i * 97 + frame) % (Width - SpriteSide), i * 53 % (Height - SpriteSide), SpriteSide,
                          SpriteSide};
        SDL_RenderCopyEx(renderer, texture, &from, &to, i * 7 + frame, nullptr, SDL_FLIP_NONE);
    }
    // Reading a pixel waits for the frame.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace

int main() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Init(SDL_INIT_VIDEO);
    auto* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1, 1, 0), -1, SDL_RENDERER_ACCELERATED);
    auto* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, Width, Height);
    auto* texture = MakeTexture(renderer);
    if (!target || !texture || SDL_SetRenderTarget(renderer, target) != 0) {
        std::cerr << "bare_loop: " << SDL_GetError() << '\n';
        return 1;
    }

    int frame = 0;
    const auto draw = [&] { DrawFrame(renderer, texture, frame++); };
    draw();
    std::cout << 0 << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << (line == "frame" ? Bench::SecondsOf(draw) : Bench::PeakResidentMB()) << std::endl;
    }
    SDL_Quit();
}
