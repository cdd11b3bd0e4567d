/*
 * Starts the game in a fixed order, with the scenes registered before index 0 is loaded, and
 * parses window sizes.
 */
#include "app/game.h"

#include "content/scenes/game_setup.h"
#include "engine/core/numbers.h"
#include "engine/scene/scenes.h"
#include "services/local/local_services.h"

namespace kerb {

void startGame() {
    installLocalServices();
    setUpGame();
    addScenes();
    scenes::load(0);
}

std::optional<Vec2> parseSize(std::string_view text) {
    constexpr int smallest = 64, largest = 8192;  // pixels
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return {};
    // A half that is no number counts as 0, which the minimum of 64 then refuses.
    const int width = parseInt(text.substr(0, cross)).value_or(0),
              height = parseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < smallest || std::max(width, height) > largest) return {};
    return Vec2(width, height);
}

}  // namespace kerb
