#pragma once

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/surface.h"

namespace kerb::gl {

/// Draws one view: its shadow map, then solid meshes, the sky, and what is translucent.
class ViewPass {
public:
    explicit ViewPass(Context& context) : context_(context), sky_(context) {}

    void draw(const View& view, const DrawList& list, Surface& surface, const Surface::Format& format);

private:
    void drawShadowMap(const View& view, const DrawList& list);
    void clear(const View& view);
    void drawSurfaces(const View& view, const DrawList& list, const Batch& batch);
    /// Binds the batch's mesh and instances.
    const MeshCopy& bindGeometry(const Batch& batch);
    void drawGeometry(const Batch& batch, bool viewFlipped);

    Context& context_;
    SkyPass sky_;
    Shader surfaces_{shaders::surface()}, casters_{shaders::shadowCaster()};
    Buffer uniforms_, instances_;
    MeshCopy sprites_;
    Framebuffer shadowFramebuffer_;
    TextureName shadowMap_;
    int shadowMapSize_ = 0;
};

}  // namespace kerb::gl
