/*
 * Draws the interface's batches in order, blended and each within its own scissor rectangle. The
 * vertex layout is recorded once, and each draw replaces only the contents of the buffers.
 */
#include "engine/render/gl/overlay_pass.h"

namespace kerb::gl {

OverlayPass::OverlayPass(Context& context) : context_(context) {
    using Corner = Overlay::Vertex;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    setInput(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    setInput(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    setInput(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, colour));
}

void OverlayPass::draw(const Overlay& overlay, Size size) {
    if (overlay.indices.empty()) return;
    glBindVertexArray(layout_);
    fill(GL_ARRAY_BUFFER, vertices_, overlay.vertices);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices_, overlay.indices);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    blendOver();

    const auto onScreen = [size](Vec2 point) { return Size(glm::round(glm::clamp(point, Vec2(0), Vec2(size)))); };
    int first = 0;
    for (const Overlay::Batch& batch : overlay.batches) {
        // A clip from 90 to 130 in a picture 100 wide becomes corner 90, extent 10. An inverted
        // clip gets extent 0 and draws nothing, as OpenGL rejects a negative one.
        const Size corner = onScreen(batch.clip.min), extent = glm::max(onScreen(batch.clip.max) - corner, 0);
        glScissor(corner.x, corner.y, extent.x, extent.y);
        if (batch.texture) context_.store.bind(Unit::Picture, batch.texture);
        shader_.use(variantOf({bool(batch.texture)})).set("texel", Vec4(1.f / Vec2(size), 0, 0));
        context_.count(batch.indexCount);
        // Batches lie end to end in the index buffer: counts of 6 and 12 start at 0 and 6.
        context_.drawTriangles(std::exchange(first, first + batch.indexCount), batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace kerb::gl
