#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/maths.h"
#include "engine/input/key.h"

namespace kerb {

class Engine;

/// The window and its OpenGL ES 3.0 context, which is current for as long as it lives.
class Window {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Throws, with one clear line, when there is no display or no such context.
    Window(Vec2 size, Mode mode);
    ~Window();

    /// Pixels.
    Vec2 size() const;
    /// Hands waiting events to the engine and the input. Closing the window, or a signal to end, quits.
    void pumpEvents(Engine& engine);
    void present();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// A keyboard key by its SDL name ("W", "Left Shift"), or a gamepad's input ("Pad a", "Pad righttrigger", "Pad
/// -lefty").
std::optional<Key> keyNamed(std::string_view name);

}  // namespace kerb
