#pragma once

#include "engine/render/texture.h"

namespace kerb {

/// Flat, translucent triangles drawn over the cameras' picture, in order: the user interface.
struct Overlay {
    struct Vertex {
        Vec2 position;  // pixels
        Vec2 uv;
        Pixel colour;
    };

    struct Batch {
        TexturePtr texture;
        Rect clip;  // pixels
        int indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;  // each takes the next `indexCount` indices
    bool opaque = false;         // all over, so that the cameras need not draw
};

}  // namespace kerb
