/*
 * Draws one triangle at each call with the next mix of blending and traits from a table, through
 * the view pass it is handed, so that the shader variants involved get built. Each call makes its
 * own camera, view, list and small surface; only the position in the table lasts from one call to
 * the next.
 */
#include "engine/render/gl/rehearsal.h"

namespace kerb::gl {
namespace {

// Separate bits, so that `lampLit | glossy` is 4 + 2 = 6 and each trait can still be tested alone.
enum Trait : unsigned { shadowed = 1, glossy = 2, lampLit = 4, textured = 8 };

struct Way {
    Blend blend;
    unsigned traits = 0;
};

constexpr Way ways[] = {
    {Blend::Opaque},
    {Blend::Opaque, glossy},
    {Blend::Opaque, shadowed},
    {Blend::Opaque, shadowed | glossy},
    {Blend::Opaque, lampLit},
    {Blend::Opaque, lampLit | glossy},
    {Blend::Opaque, lampLit | shadowed},
    {Blend::Opaque, lampLit | shadowed | glossy},
    {Blend::Alpha},
    {Blend::Alpha, textured},
    {Blend::Alpha, glossy},
    {Blend::Alpha, shadowed},
    {Blend::Alpha, shadowed | glossy},
    {Blend::Alpha, lampLit | shadowed},
    {Blend::Alpha, lampLit | shadowed | glossy},
    {Blend::Additive},
    {Blend::Additive, textured},
};

/// In front of a camera at the origin.
MeshPtr triangle() {
    const auto mesh = std::make_shared<Mesh>(Mesh{{{{-1, -1, 1}}, {{0, 1, 1}}, {{1, -1, 1}}}, {0, 1, 2}});
    mesh->changed();
    return mesh;
}

}  // namespace

void Rehearsal::advance(ViewPass& pass) {
    // Once the table is used up, further calls return at once.
    if (done_ == std::size(ways)) return;
    const auto [blend, traits] = ways[done_++];

    Camera camera;
    camera.clear = Camera::Clear::Colour;
    const Atmosphere air;
    const Surface::Format format{Size(8), quality::settings().samples};
    const View view(camera, {}, air, quality::settings(), format.size);

    const MeshPtr mesh = triangle();
    const Material material{.texture = traits & textured ? renderTarget(4, 4) : nullptr,
                            .blend = blend,
                            .gloss = traits & glossy ? 1.f : 0.f};
    // The list holds one default lamp, for the ways whose batch asks to be lit by lamps.
    DrawList list(view, {}, {}, {Lamp()});
    list.solid.push_back({.mesh = &mesh,
                          .material = &material,
                          .indexCount = 3,
                          .shadowed = view.shadows && traits & shadowed,
                          .lamps = bool(traits & lampLit)});
    Surface surface;
    pass.draw(view, list, surface, format);
}

}  // namespace kerb::gl
