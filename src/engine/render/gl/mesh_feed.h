#pragma once

#include "engine/render/gl/context.h"
#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/sieve.h"

namespace kerb::gl {

/// Hands the triangles of a list's batches to the graphics card.
class MeshFeed {
public:
    /// How a pass sees the world.
    struct Sight {
        Mat4 worldToClip;
        Sieve::Picture picture;
        bool flipped = false;
        bool curved = false;  // the shader bends the world, so the matrix alone does not say where a triangle falls
    };
    /// Sets up the shader for the triangles that come next.
    using Shade = std::function<void(bool glossy)>;

    explicit MeshFeed(Context& context) : context_(context) {}

    void begin(const DrawList& list);
    void draw(const DrawList& list, const Batch& batch, const Sight& sight, const Shade& shade);

private:
    void bindVertices(const MeshCopy& mesh);
    void bindInstances(int first);

    Context& context_;
    VertexArray layout_;  // one for all meshes: the driver compiles a shader again for each way of laying them out
    Buffer instances_, sifted_;
    MeshCopy sprites_;
    Sieve sieve_;
};

}  // namespace kerb::gl
