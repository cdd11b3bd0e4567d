#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kerb {

/// Something whose triangles are made afresh for each view, because they turn to face it: particles and ribbons.
class SpriteSource : public Listed<SpriteSource> {
public:
    float sortBias = 0;  // metres nearer than it is, when choosing what is drawn over what

    /// In the world; empty when there is nothing to draw.
    virtual Bounds bounds() const = 0;
    virtual Material look() const = 0;
    /// Appends its triangles, in the world, as seen from `eye`.
    virtual void addTriangles(Mesh& mesh, const Pose& eye) const = 0;

protected:
    /// Joins four vertices from `first` on, which lie in two pairs like the rungs of a ladder.
    static void joinRungs(Mesh& mesh, std::size_t first) {
        for (const unsigned corner : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(std::uint32_t(first + corner));
    }
};

}  // namespace kerb
