#pragma once

#include "engine/render/texture.h"

namespace kerb {

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// How a mesh is shaded. The default shows its vertex colours, lit. Share materials: equal ones batch.
struct Material {
    Colour colour;
    TexturePtr texture;
    Vec2 uvScale{1}, uvOffset;
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fogged = true;
    bool doubleSided = false;
    bool decal = false;                // wins the depth test against the surface it lies on
    float gloss = 0;                   // added to the vertices' own
    float glow = 1;                    // scales the vertices' own; 0 switches lamps and windows off
    Colour emission = colours::black;  // added everywhere
    TexturePtr reflection;             // a camera's view, laid over the surface in screen space
    float reflectivity = 0;

    bool operator==(const Material&) const = default;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(Material material) { return std::make_shared<Material>(std::move(material)); }

}  // namespace kerb
