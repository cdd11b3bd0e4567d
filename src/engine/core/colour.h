/*
 * Holds colours as floats for arithmetic and as bytes for storage. Shading and tinting don't limit
 * their results, so a channel may pass 1 until conversion to a Pixel clamps it. The conversion is
 * implicit, while the way back has to be asked for.
 */
#pragma once

#include <cstdint>

#include "engine/core/maths.h"

namespace kerb {

/// Red, green, blue and opacity in 0..1, as they appear on screen.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above.
    constexpr Colour shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    // Opacity is multiplied too, so a half-clear tint halves it.
    constexpr Colour operator*(Colour tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Colour&) const = default;
};

/// From 0xRRGGBB.
constexpr Colour rgb(std::uint32_t hex, float alpha = 1) {
    // 0xFF8000 gives 1, about 0.502, and 0.
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

constexpr Colour lerp(Colour a, Colour b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

/// A colour as meshes and textures store it.
struct Pixel {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Pixel() = default;
    constexpr Pixel(Colour c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}
    constexpr Colour colour() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

private:
    // Adding a half rounds to the nearest step: 0.5 becomes 128. Clamping first keeps 1 at 255 and
    // the result within a byte.
    static constexpr std::uint8_t toByte(float channel) { return std::uint8_t(clamp01(channel) * 255 + 0.5f); }
};

namespace colours {
inline constexpr Colour white{1, 1, 1}, black{0, 0, 0}, grey{0.5f, 0.5f, 0.5f}, clear{0, 0, 0, 0};
inline constexpr Colour red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, yellow{1, 0.92f, 0.016f};
}  // namespace colours

}  // namespace kerb
