/*
 * Gives city tests a common start and short ways to the things they ask for most. The constructor
 * loads the scene and settles it; getIn() then has to run before a test uses car().
 */
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/population/population_spawner.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/open_world_car.h"
#include "shell/data_handler.h"
#include "support/fixtures.h"

namespace kerb {

/// The real city without passers-by, with the player on the drive of the house.
class InTheCity : public GameTest {
protected:
    InTheCity() {
        // The mode is stored before the scene loads, so that it is already there when the scene
        // reads it.
        play("pref ModeCheck int 1\nscene OpenWorld_Scene");
        findFirst<CreateAI>()->createHumans = false;
        wait(0.5f);
    }

    // Needs an object called "<vehicle> Door" in the scene. It returns once the Gas control has
    // appeared and a further 1.2 seconds have passed.
    void getIn(const std::string& vehicle = "Meridian") {
        play("place Player \"" + vehicle + " Door\"\nwait 0.1\ntap \"Get In\"\nuntil 4 control Gas\nwait 1.2");
    }
    void watchVideo() { play("until 5 text \"Reward granted\"\ntap \"Close Ad\"\nwait 0.1"); }

    static MyOpenWorldManager& manager() { return *MyOpenWorldManager::Instance; }
    static Object& player() { return *MyGameManager::instance->Player; }
    // Looks up the active vehicle at each call, so a reference kept from earlier may name a
    // different one.
    static Zavik_CarControllerV3& car() { return *Zavik_SceneManager::Instance()->activePlayerVehicle; }
    static int coins() { return DataHandler::Instance->Currency(); }
};

}  // namespace kerb
