#pragma once

#include <filesystem>

#include "engine/render/overlay.h"

namespace kerb {

struct DrawStats {
    int drawCalls = 0;  // of every pass, shadows and interface included, before any sifting
    int triangles = 0;
};

/// Draws the scene's cameras and the overlay. Needs a current graphics context for all of its life.
class Renderer {
public:
    enum class Priority {
        CompletePictures,  // every frame shows all there is, however long that takes
        SteadyFrames,      // work that is done only once, such as taking photographs, is spread over several
    };

    explicit Renderer(Priority priority);
    ~Renderer();

    DrawStats draw(const Overlay& overlay, int width, int height);
    /// Waits until the last frame is really drawn.
    void finish();
    /// The last frame.
    Texture readBack();
    /// How many meshes and textures the graphics card holds.
    int storedCount() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

bool savePng(const Texture& picture, const std::filesystem::path& file);

}  // namespace kerb
