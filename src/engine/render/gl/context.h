#pragma once

#include "engine/render/gl/store.h"
#include "engine/render/renderer.h"

namespace kerb::gl {

/// What all the passes share.
struct Context {
    static constexpr int trianglesAFlush = 16000;

    const bool onProcessor =
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
    Store store;
    DrawStats stats;
    int flushedAt = 0;  // triangles

    void drawTriangles(int firstIndex, int indexCount, int instances = 1) {
        const auto* offset = reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t));
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
        ++stats.drawCalls;
        stats.triangles += indexCount / 3 * instances;

        // A software rasteriser sorts triangles on this thread and shades them on its others, but only once flushed.
        if (stats.triangles - flushedAt < trianglesAFlush) return;
        flushedAt = stats.triangles;
        if (onProcessor) glFlush();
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
