#pragma once

#include <optional>
#include <string_view>

#include "engine/core/maths.h"

namespace kerb {

/// Gives each scene its name and index. The first is the start-up scene.
void addScenes();

/// Sets the game up on the running engine and asks for the start-up scene.
void startGame();

/// A window size from the command line, such as "1280x720".
std::optional<Vec2> parseSize(std::string_view text);

}  // namespace kerb
