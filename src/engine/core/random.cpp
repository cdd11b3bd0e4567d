/*
 * Steps the generator and shapes its values into evenly spread points and directions. The order of
 * draws is part of the result, so changing it changes all seeded content.
 */
#include "engine/core/random.h"

#include "engine/core/run_state.h"

namespace kerb {

// SplitMix64: one word of state, and neighbouring seeds give unrelated streams.
std::uint64_t Random::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

Vec2 Random::insideCircle() {
    const float angle = range(0, 2 * pi);
    // Area grows with the square of the radius; the root keeps points from crowding the centre,
    // with a quarter of them inside half the radius.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(value());
}

Vec3 Random::direction() {
    const float height = range(-1, 1), angle = range(0, 2 * pi);
    // Bands of equal height on a sphere have equal area, so an even height gives even directions.
    const float ring = std::sqrt(1 - height * height);
    return {ring * std::cos(angle), height, ring * std::sin(angle)};
}

Vec3 Random::insideSphere() {
    // Drawn in its own statement, before the direction, to fix the order of draws.
    const float radius = std::cbrt(value());
    return direction() * radius;
}

Random& dice() { return runState<Random>(); }

}  // namespace kerb
