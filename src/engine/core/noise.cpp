/*
 * Makes repeatable noise by hashing each lattice point to a tilt and blending the four tilted
 * planes around a position. There is no table or seed, so equal inputs give equal results.
 */
#include "engine/core/noise.h"

#include <cstdint>

#include "engine/core/maths.h"

namespace kerb {
namespace {

/// The height at `offset` of a plane through a lattice point, tilted one of eight ways.
float slopeAt(std::int64_t x, std::int64_t y, Vec2 offset) {
    constexpr float d = 0.70710678f;
    constexpr Vec2 tilts[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    // Unsigned arithmetic wraps, so negative cells hash as well as positive ones; the top three
    // bits then pick one of the eight tilts.
    std::uint32_t hash = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    return dot(tilts[hash >> 29], offset);
}

}  // namespace

float noise(float x, float y) {
    const auto cellX = std::int64_t(std::floor(x)), cellY = std::int64_t(std::floor(y));
    const Vec2 within = glm::fract(Vec2(x, y));
    const auto row = [&](int dy) {
        return smoothStep(slopeAt(cellX, cellY + dy, within - Vec2(0, dy)),
                          slopeAt(cellX + 1, cellY + dy, within - Vec2(1, dy)), within.x);
    };
    // Four diagonal tilts facing the middle of a cell reach 0.7071 there, which the factor brings
    // to about 0.5. On a lattice point the offset is zero and the result is 0.5.
    return clamp01(0.5f + 0.707f * smoothStep(row(0), row(1), within.y));
}

float fractalNoise(float x, float y, int octaves) {
    float sum = 0, total = 0, scale = 1;
    for (int i = 0; i < octaves; ++i, scale *= 2) {
        // The shift keeps the layers' lattice points apart; without it every layer would be 0.5 at
        // the origin.
        sum += noise(x * scale + 17.3f * float(i), y * scale) / scale;
        total += 1 / scale;
    }
    return total > 0 ? sum / total : 0.5f;
}

}  // namespace kerb
