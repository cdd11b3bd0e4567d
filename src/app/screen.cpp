/*
 * Pairs a window with a renderer, which puts complete pictures first offscreen and steady frames
 * otherwise.
 */
#include "app/screen.h"

#include "engine/ui/ui_system.h"

namespace kerb {

Screen::Screen(Vec2 size, Window::Mode mode)
    : window_(size, mode),
      renderer_(mode == Window::Mode::Offscreen ? Renderer::Priority::CompletePictures
                                                : Renderer::Priority::SteadyFrames) {}

DrawStats Screen::draw() {
    // Read at each draw, so the picture follows a resized window.
    const Vec2 size = window_.size();
    return renderer_.draw(ui::buildOverlay(), int(size.x), int(size.y));
}

}  // namespace kerb
