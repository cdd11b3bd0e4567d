#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/colour.h"

namespace kerb {

struct Sitting;

/// A picture, bottom row first. It reaches the graphics card when first drawn, so a run without drawing pays nothing.
struct Texture {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;  // none for a texture that a camera draws into
    /// In place of pixels, for a white picture that shows only how much of each it covers: a quarter of the room.
    std::vector<std::uint8_t> coverage;
    bool repeat = false;
    bool mipmaps = false;
    unsigned revision = 0;                   // raise it after editing the pixels
    std::shared_ptr<const Sitting> sitting;  // of a photograph that has yet to be taken

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    bool painted() const { return !pixels.empty() || !coverage.empty(); }
};

using TexturePtr = std::shared_ptr<Texture>;

/// Asks `paint` for the colour at the middle of every pixel; `uv` runs from 0 to 1.
TexturePtr paintTexture(int width, int height, const std::function<Colour(Vec2 uv)>& paint);
/// For `Camera::target`.
TexturePtr renderTarget(int width, int height);

}  // namespace kerb
