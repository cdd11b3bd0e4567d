#pragma once

#include "engine/render/gl/store.h"
#include "engine/render/renderer.h"

namespace kerb::gl {

/// What all the passes share.
struct Context {
    static constexpr int trianglesAFlush = 10000;

    const bool onProcessor = drawsOnProcessor();
    Store store;
    DrawStats stats;
    int unflushed = 0;  // triangles

    /// Books one batch, as a graphics card gets it: whole, and in one call.
    void count(int indexCount) {
        ++stats.drawCalls;
        stats.triangles += indexCount / 3;
    }

    void drawTriangles(int firstIndex, int indexCount, int instances = 1) {
        const auto* offset = reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t));
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);

        // A software rasteriser sorts triangles on this thread and shades them on its others, but only once flushed.
        unflushed += indexCount / 3 * instances;
        if (unflushed < trianglesAFlush) return;
        unflushed = 0;
        if (onProcessor) glFlush();
    }

    /// For shaders that make up their own triangle over the viewport.
    void coverViewport() {
        glBindVertexArray(0);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        count(3);
    }
};

/// Lays what is drawn over what is there by its opacity, and keeps the picture's own opacity right.
inline void blendOver() { glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }

}  // namespace kerb::gl
