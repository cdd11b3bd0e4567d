/*
 * Registers the game's scenes, some directly and some through the race and highway modules.
 */
#include "app/game.h"
#include "content/scenes/city/open_world.h"
#include "content/scenes/heli_hunter/heli_hunter_scene.h"
#include "content/scenes/highway/highway.h"
#include "content/scenes/menu/main_menu.h"
#include "content/scenes/modes/drag_race_scene.h"
#include "content/scenes/modes/stunt_jump_scene.h"
#include "content/scenes/modes/stunt_race_scene.h"
#include "content/scenes/race/race_events.h"
#include "content/scenes/splash.h"
#include "content/scenes/tutorial.h"
#include "engine/scene/scenes.h"

namespace kerb {

// Position matters: startGame() loads index 0, so the splash must stay first, and a scene inserted
// midway shifts the index of those after it.
void addScenes() {
    // The shell
    scenes::add("Splash_Scene", buildSplash);
    scenes::add("MainMenu_Scene", buildMainMenu);
    scenes::add("Tutorial_Scene", buildTutorial);

    // The city
    scenes::add("OpenWorld_Scene", buildOpenWorld);
    scenes::add(heliHunterScene, buildHeliHunter);

    // Races
    addRaceScenes();
    // These come after whatever addRaceScenes() registers, so their indices depend on how many it
    // adds.
    scenes::add("DragRace_Scene", buildDragRace);
    scenes::add("StuntRace_Scene", buildStuntRace);
    scenes::add("StuntOnHighWay_Scene", buildStuntJump);

    // The highway
    highway::addScenes();
}

}  // namespace kerb
