// A named picture in one of the atlases that the build bakes from art/. Using one needs no window.
#pragma once

#include <string>

#include "engine/base/Data.h"
#include "engine/graphics/Texture.h"

namespace Engine {

inline constexpr float ArtPixelsPerUnit = 64;
inline const Matrix ArtPixelsToUnits{{1 / ArtPixelsPerUnit, 0}, {0, 1 / ArtPixelsPerUnit}};
inline const Matrix UnitsToArtPixels{{ArtPixelsPerUnit, 0}, {0, ArtPixelsPerUnit}};

/// A handle that is cheap to copy and good until the Runtime ends. An empty one has no size and draws nothing.
class Sprite {
public:
    /// Nine-slice borders, in art pixels.
    struct Borders {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    struct Frame {
        std::string name;
        const Texture* texture = nullptr;
        Box uv;  ///< `min` is the picture's top left.
        Box bounds;
        Borders borders;
        bool isOpaque = false;
        const Frame* half = nullptr;  ///< The picture at half the density, where one was baked.
    };

    Sprite() = default;
    /// By "<sheet>/<id>". An unknown name is a ContentError.
    explicit Sprite(const std::string& name);
    /// A picture that is in no atlas; `frame` must outlive the handle.
    explicit Sprite(const Frame& frame) : frame(&frame) {}
    /// Empty for an unknown name.
    static Sprite Find(const std::string& name);
    /// The problem of an unknown name, with the folders whose atlases were searched.
    static std::string Unknown(const std::string& name);

    explicit operator bool() const { return frame->texture != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return frame->name; }
    /// In art pixels around the pivot, y up.
    const Box& Bounds() const { return frame->bounds; }
    Vec2 Size() const { return frame->bounds.Size(); }
    bool IsSliced() const;
    /// The same picture without its colours.
    Sprite Grey() const;

    /// Where it lies in its texture; for the Painter.
    const Frame& Source() const { return *frame; }

private:
    static const Frame none;

    const Frame* frame = &none;
};

/// The name of a sprite that must exist, or "" for none.
void Read(const Data& data, Sprite& sprite);

}  // namespace Engine
