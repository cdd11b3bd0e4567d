#include "app/game.h"
#include "content/scenes/splash.h"
#include "engine/scene/scenes.h"

namespace kerb {

void addScenes() {
    // The shell
    scenes::add("Splash_Scene", buildSplash);

    // The city

    // Races

    // The highway
}

}  // namespace kerb
