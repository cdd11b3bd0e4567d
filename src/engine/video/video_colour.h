// Video keeps brightness apart from colour, and the colour at half the size each way (BT.601, 4:2:0).
#pragma once

#include "engine/core/colour.h"

namespace kerb::video {

/// Brightness, then the blue and the red difference, each in 0..255.
inline Vec3 toSignal(Pixel pixel) {
    const Vec3 colour(pixel.r, pixel.g, pixel.b);
    return {16 + dot(colour, {0.2568f, 0.5041f, 0.0979f}), 128 + dot(colour, {-0.1482f, -0.291f, 0.4392f}),
            128 + dot(colour, {0.4392f, -0.3678f, -0.0714f})};
}

inline Pixel toPixel(int brightness, int blue, int red) {
    const int grey = 298 * (brightness - 16) + 128;  // in 256ths, like the weights
    const auto channel = [grey](int difference) { return std::uint8_t(std::clamp((grey + difference) >> 8, 0, 255)); };
    Pixel pixel;
    pixel.r = channel(409 * (red - 128));
    pixel.g = channel(-100 * (blue - 128) - 208 * (red - 128));
    pixel.b = channel(516 * (blue - 128));
    return pixel;
}

/// What `toPixel` gives for `count` pixels of a row, from column `first` on; `halvedAcross` when each colour sample
/// covers two columns. It is written so that the compiler can do several pixels at once: a film's every picture
/// passes through it.
void toPixelRow(const std::uint8_t* brightness, const std::uint8_t* blue, const std::uint8_t* red, int first, int count,
                bool halvedAcross, Pixel* row);

}  // namespace kerb::video
