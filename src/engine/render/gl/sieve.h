#pragma once

#include "engine/render/mesh.h"

namespace kerb::gl {

/// Picks out the triangles of a mesh that can colour a pixel. Most cannot: they face away, lie out of the picture or
/// fall between pixels. A software rasteriser finds that out only after lighting their corners, all on one thread.
class Sieve {
public:
    enum class Faces { Clockwise, Anticlockwise, Both };

    struct Picture {
        Vec2 size;  // pixels
        bool multisampled = false;
    };

    /// The indices of what passed, apart so that only triangles with some gloss need the costlier shader.
    std::vector<std::uint32_t> glossy, matt;

    void sift(const Mesh& mesh, const Mat4& meshToClip, Faces faces, const Picture& picture);

private:
    struct Corner {
        Vec2 at;          // pixels, counted so that their middles are at whole numbers from 1
        unsigned beyond;  // a bit for each side of the view that it is outside
        bool glossy;
    };

    std::vector<Corner> corners_;
};

}  // namespace kerb::gl
