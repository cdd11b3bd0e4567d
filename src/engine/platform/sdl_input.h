#pragma once

#include <SDL.h>

#include "engine/core/maths.h"

namespace kerb {

/// Feeds SDL's keys, mouse, fingers, gamepads and accelerometer to the input.
class SdlInput {
public:
    SdlInput();

    /// SDL measures the mouse in `points`, which a dense screen has fewer of than `pixels`.
    void handle(const SDL_Event& event, Vec2 points, Vec2 pixels);
};

}  // namespace kerb
