#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/surface.h"

namespace kerb::gl {

/// Takes the cameras' picture to where it is shown, smoothing its edges and filtering it on the way.
class FinishPass {
public:
    explicit FinishPass(Context& context) : context_(context) {}

    void draw(Surface& source, const Camera::Filters& filters, bool smoothEdges, GLuint framebuffer, Size size);

private:
    /// The bright parts of a picture, small and blurred.
    GLuint bloomOf(GLuint picture, Size size);

    Context& context_;
    Shader finish_{shaders::finish()}, blur_{shaders::bloom()};
    Surface blurredAcross_, blurred_;
};

}  // namespace kerb::gl
