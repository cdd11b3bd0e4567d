// What the sources of the props share.
#pragma once

#include <fmt/core.h>

#include "content/scenery/props.h"
#include "engine/core/random.h"
#include "engine/scene/resources.h"

namespace kerb::props {

inline constexpr Colour ironwork = rgb(0x39424c), galvanised = rgb(0xaab2ba), timber = rgb(0xa9784a);
inline constexpr Finish lampGlass{.colour = rgb(0xfff2c8), .glow = 1};

/// A prop in the making.
struct Draft {
    MeshBuilder near, far;
    Bounds solid, overhang;
    Random random;

    /// Blocks the way with a box that stands on the origin.
    void blocks(Vec3 size) { solid = Bounds::around(axis::up * size.y / 2.f, size); }
    /// Keeps cameras out of a box that stands on `base`.
    void overhangs(Vec3 base, Vec3 size) { overhang = Bounds::around(base + axis::up * size.y / 2.f, size); }
};

/// The prop that `draw` makes, once a run for each name and variant.
inline const Prop& made(std::string_view name, int variant, const std::function<void(Draft&)>& draw) {
    return resources::cached(fmt::format("Props/{}{}", name, variant), [=] {
        Draft draft{.random = Random(name.size() * 100 + variant)};
        draw(draft);
        return Prop{draft.near.build(), draft.far.empty() ? nullptr : draft.far.build(), draft.solid, draft.overhang};
    });
}

/// The same, for a prop that comes in each of `colours`.
template <std::size_t count>
const Prop& made(std::string_view name, int variant, const Colour (&colours)[count], void (*draw)(Draft&, Colour)) {
    const int index = variant % int(count);
    return made(name, index, [colour = colours[index], draw](Draft& draft) { draw(draft, colour); });
}

/// An upright without ends: the cheapest post.
inline void post(MeshBuilder& mesh, Vec3 base, float height, float radius, float topRadius, int sides = 4) {
    const auto frame = mesh.at(base, euler(0, 45, 0));
    mesh.lathe({{radius, 0}, {topRadius, height}}, sides);
}

/// A flat piece that shows from both sides, such as a leaf or a slat.
inline void sheet(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) { mesh.quad(a, b, c, d).quad(d, c, b, a); }

inline void slat(MeshBuilder& mesh, Vec2 from, Vec2 to, float z = 0) {
    sheet(mesh, {from, z}, {from.x, to.y, z}, {to, z}, {to.x, from.y, z});
}

}  // namespace kerb::props
