#pragma once

#include "engine/render/gl/store.h"
#include "engine/render/renderer.h"

namespace kerb::gl {

/// What all the passes share.
struct Context {
    Store store;
    DrawStats stats;

    void drawTriangles(int firstIndex, int indexCount, int instances = 1) {
        const auto* offset = reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t));
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
        ++stats.drawCalls;
        stats.triangles += indexCount / 3 * instances;
    }

    /// For shaders that make up their own triangle over the viewport.
    void coverViewport() {
        glBindVertexArray(0);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        ++stats.triangles;
    }
};

/// Lays what is drawn over what is there by its opacity, and keeps the picture's own opacity right.
inline void blendOver() { glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }

}  // namespace kerb::gl
