#pragma once

#include "engine/render/gl/context.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/view.h"

namespace kerb::gl {

/// Fills whatever the solid meshes left uncovered with sky, sun, clouds and stars.
class SkyPass {
public:
    explicit SkyPass(Context& context) : context_(context) {}

    void draw(const View& view);

private:
    Context& context_;
    Shader shader_{shaders::sky()};
    TexturePtr clouds_;
};

}  // namespace kerb::gl
