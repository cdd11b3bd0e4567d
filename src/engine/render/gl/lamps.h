#pragma once

#include "engine/render/gl/view.h"

namespace kerb::gl {

/// A light or a projector.
struct Lamp {
    /// As the surface shader reads it.
    struct Uniforms {
        Vec4 place;   // from the eye; w: one over the range
        Vec4 colour;  // w: how far it ignores the slant of what it lights
        Vec4 across;  // these two over `ahead` give a point's place in the beam, -1..1; w: it throws the picture
        Vec4 up;
        Vec4 ahead;  // w: 1 for a lamp that shines all round
    };

    Uniforms uniforms;
    Bounds reach;
    float importance = 0;
    TexturePtr picture;
};

/// The lamps that matter most to a view, as many as its settings allow.
std::vector<Lamp> chooseLamps(const View& view);

}  // namespace kerb::gl
