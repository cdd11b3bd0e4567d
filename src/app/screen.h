#pragma once

#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace kerb {

/// A window with the game drawn in it.
class Screen {
public:
    Screen(Vec2 size, Window::Mode mode);

    Window& window() { return window_; }
    Renderer& renderer() { return renderer_; }
    /// Draws the scene as the last frame left it, with the interface on top.
    DrawStats draw();

private:
    Window window_;
    Renderer renderer_;  // after the window, whose context it needs
};

}  // namespace kerb
