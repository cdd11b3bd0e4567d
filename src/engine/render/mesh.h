#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/colour.h"

namespace kerb {

/// Which way a surface faces, in one word of ten bits an axis as the graphics card reads it: a third of the room of
/// three floats, and within a tenth of a degree. Only the direction is kept.
class Normal {
public:
    Normal() = default;  // none, which lights as if facing away from every light
    Normal(Vec3 direction);
    Normal(float x, float y, float z) : Normal(Vec3(x, y, z)) {}

    operator Vec3() const;

private:
    std::uint32_t bits_ = 0;
};

/// Colour and finish travel with the vertex, so that one draw call can hold paint, glass, rubber and lamps.
struct Vertex {
    Vec3 position;
    Normal normal;
    Vec2 uv;
    Pixel colour;
    std::uint8_t gloss = 0;     // strength of the highlight and the sky's reflection
    std::uint8_t glow = 0;      // how much it shines in its own colour, times the material's `glow`
    std::uint8_t tinted = 255;  // how much the material's colour and the renderer's tint apply
    std::uint8_t unused = 0;
};

/// The two bones that move a vertex.
struct SkinWeight {
    std::array<std::uint8_t, 2> bones{};
    std::uint8_t secondShare = 0;  // out of 255
    std::uint8_t unused = 0;
};

/// Triangles. The front of a, b, c is the side that cross(b - a, c - a) points to: clockwise as seen.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SkinWeight> skin;  // one a vertex, or none
    Bounds bounds;
    unsigned revision = 0;  // tells the renderer to upload it again

    /// Call after any edit.
    void changed();
    /// Averages the faces that share each vertex.
    void recalculateNormals();
    int triangleCount() const { return int(indices.size() / 3); }
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace kerb
