/*
 * Button presses, an empty tank and being disabled all meet here to start or end the nitro of the
 * player's car, whose flames follow along.
 */
#include "race/modes/jump_nitro.h"

#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/open_world_car.h"

namespace kerb {
namespace {

constexpr int flamesChild = 0;  // of a car

Ref<Zavik_CarControllerV3> playersCar() {
    const Ref<Zavik_SceneManager> manager = Zavik_SceneManager::existing();
    return manager ? manager->activePlayerVehicle : nullptr;
}

}  // namespace

void JumpNitro::onButtonDown() {
    const Ref<Zavik_CarControllerV3> car = playersCar();
    if (!car || isNitro) return;
    // Read before engage() and handed back through disengage(). The return above keeps a repeated
    // press from overwriting it in mid-burn.
    carsOwnBrakes_ = car->brakeTorque;
    engage(*car, topSpeed, Zavik_SceneManager::Instance()->activePlayerCamera);
    showFlames(true);
}

void JumpNitro::onButtonUp() {
    if (disengage(carsOwnBrakes_)) showFlames(false);
}

void JumpNitro::onEmpty() {
    showButtons(false);
    onButtonUp();
}

void JumpNitro::showFlames(bool shown) {
    if (const auto car = playersCar()) car->object().child(flamesChild).setActive(shown);
}

}  // namespace kerb
