#pragma once

#include <cstdint>
#include <initializer_list>

namespace kerb {

/// One of 32 layers, which cameras, queries and the collision matrix filter by. The game names them.
using Layer = int;

struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= 1u << layer;
    }
    static constexpr LayerMask all() { return ~LayerMask(); }

    constexpr bool has(Layer layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator~() const { return withBits(~bits); }
    constexpr LayerMask operator|(LayerMask other) const { return withBits(bits | other.bits); }
    constexpr LayerMask without(LayerMask other) const { return withBits(bits & ~other.bits); }

private:
    static constexpr LayerMask withBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }
};

}  // namespace kerb
