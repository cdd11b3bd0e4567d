#pragma once

#include "engine/render/gl/mesh_feed.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/surface.h"

namespace kerb::gl {

/// Draws one view: its shadow map, then solid meshes, the sky, and what is translucent.
class ViewPass {
public:
    explicit ViewPass(Context& context) : context_(context), feed_(context), sky_(context) {}

    void draw(const View& view, const DrawList& list, Surface& surface, const Surface::Format& format);

private:
    void drawShadowMap(const View& view, const DrawList& list);
    void clear(const View& view);
    void shade(const View& view, const DrawList& list, const Batch& batch, bool glossy);

    Context& context_;
    MeshFeed feed_;
    SkyPass sky_;
    Shader surfaces_{shaders::surface()}, casters_{shaders::shadowCaster()};
    Buffer uniforms_;
    Framebuffer shadowFramebuffer_;
    TextureName shadowMap_;
    int shadowMapSize_ = 0;
};

}  // namespace kerb::gl
