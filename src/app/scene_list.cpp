#include "app/game.h"
#include "content/scenes/city/open_world.h"
#include "content/scenes/splash.h"
#include "engine/scene/scenes.h"

namespace kerb {

void addScenes() {
    // The shell
    scenes::add("Splash_Scene", buildSplash);

    // The city
    scenes::add("OpenWorld_Scene", buildOpenWorld);

    // Races

    // The highway
}

}  // namespace kerb
