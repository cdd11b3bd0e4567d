/*
 * Paints the particle pictures in code, as 64 by 64 textures cached by name. A public function
 * hands `sprite` a key and a lambda from point to colour, which must capture nothing because it is
 * passed as a plain function pointer.
 */
#include "content/templates/effect_sprites.h"

#include "engine/core/noise.h"
#include "engine/scene/resources.h"

namespace kerb::effects::sprites {
namespace {

/// `paint` is given points from -1 to 1.
TexturePtr sprite(std::string_view name, Colour (*paint)(Vec2 point)) {
    return resources::cached(
        name, [paint] { return paintTexture(64, 64, [paint](Vec2 uv) { return paint(uv * 2.f - 1.f); }); });
}

Colour white(float opacity) { return colours::white.withAlpha(opacity); }

}  // namespace

TexturePtr billow() {
    return sprite("Particles/Billow", [](Vec2 point) {
        const float lumps = fractalNoise(point.x * 2.1f + 5.3f, point.y * 2.1f + 8.7f, 2);
        // Noise of 0.5 leaves the distance alone; noise of 0.8 takes 0.21 off it, so the smoke
        // bulges outwards there.
        const float edge = length(point) + (0.5f - lumps) * 0.7f;
        // The last factor falls from 1 at radius 0.85 to 0 at radius 1, so no bulge is cut off
        // square by the picture's edge.
        const float opacity = smoothStep(1, 0, inverseLerp(0.35f, 0.9f, edge)) * inverseLerp(1, 0.85f, length(point));
        return white(opacity).shaded(0.62f + 0.6f * lumps);
    });
}

TexturePtr flare() {
    return sprite("Particles/Flare", [](Vec2 point) {
        const float near = clamp01(1 - length(point));
        return white(0.55f * square(near) + 1.2f * square(square(near)));
    });
}

TexturePtr star() {
    return sprite("Particles/Star", [](Vec2 point) {
        // On an axis, at (0, 0.25), this is 0.5, enough for full white; on the diagonal, at (0.25,
        // 0.25), it is already 0. That leaves four thin points.
        const float rays = 1 - std::sqrt(std::abs(point.x)) - std::sqrt(std::abs(point.y));
        return white(clamp01(rays * 5) + 0.5f * square(clamp01(1 - length(point) * 1.4f)));
    });
}

TexturePtr ring() {
    return sprite("Particles/Ring", [](Vec2 point) {
        return white(square(inverseLerp(0.6f, 0.9f, length(point))) * inverseLerp(0.98f, 0.9f, length(point)));
    });
}

TexturePtr chip() {
    return sprite("Particles/Chip", [](Vec2 point) {
        return white(inverseLerp(0.9f, 0.8f, std::abs(point.x)) *
                     inverseLerp(0.5f, 0.4f, std::abs(point.y + 0.15f * point.x)));
    });
}

}  // namespace kerb::effects::sprites
