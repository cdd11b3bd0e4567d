#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/fault.h"
#include "engine/core/maths.h"

namespace kerb {

/// A repeatable stream of random numbers, the same on every platform. Content seeds one of its own,
/// so that a place looks the same on every visit.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// 0 up to but excluding 1.
    float value() { return float(next() >> 40) / float(1 << 24); }
    float range(float low, float high) { return low + (high - low) * value(); }
    /// `low` up to but excluding `end`; `low` when that leaves nothing.
    int integer(int low, int end) {
        return end > low ? int(low + std::int64_t(next() % (std::int64_t(end) - low))) : low;
    }
    bool chance(float probability) { return value() < probability; }
    Vec2 insideCircle();
    Vec3 insideSphere();
    Vec3 direction();

    template <class List> auto pick(const List& list) {
        if (std::empty(list)) throw Fault("picked from an empty list");
        return *std::next(std::begin(list), integer(0, int(std::size(list))));
    }

    template <class List> void shuffle(List& list) {
        for (int i = int(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[integer(0, i)]);
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// The run's shared stream, for the game's rules: `dice().range(2, 5)`.
Random& dice();

}  // namespace kerb
