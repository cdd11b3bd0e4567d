#pragma once

#include "engine/render/gl/context.h"
#include "engine/render/gl/shaders.h"

namespace kerb::gl {

/// Draws the interface over whatever is bound.
class OverlayPass {
public:
    explicit OverlayPass(Context& context);

    void draw(const Overlay& overlay, Size size);

private:
    Context& context_;
    Shader shader_{shaders::overlay()};
    VertexArray layout_;
    Buffer vertices_, indices_;
};

}  // namespace kerb::gl
