/*
 * Turns the player's input into requests to enter or leave a vehicle, which the character's code
 * polls through asksToGetIn() and asksToGetOut(). The buttons set the shared flag `driving` and
 * start a common cooldown, while simple mode reads the F key directly and passes both by. Once a
 * vehicle's status has changed, delay() switches its controllers to match. GameUI takes no part in
 * this and chooses its panels by the active camera.
 */
#include "openworld/vehicles/driver_system.h"

#include "engine/input/input.h"
#include "engine/scene/singleton.h"
#include "engine/ui/controls.h"
#include "kits/character/character_motor.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/population/traffic_cameras.h"
#include "openworld/vehicles/bike_camera.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/open_world_car.h"
#include "openworld/vehicles/vehicle_control.h"

namespace kerb {
namespace {

constexpr float cooldown = 3;  // seconds

}  // namespace

void GameControlDriverSystem::onCreate() { claimInstance(manager, *this); }

void GameControlDriverSystem::onFrame() {
    // moveTowards() stops exactly at 0, which makes the comparison with 0 below reliable.
    drivingTimer = moveTowards(drivingTimer, 0, time::delta());
    for (const auto& button : {getInVehicle, getOutVehicle}) button->get<Button>()->interactable = drivingTimer == 0;
}

void GameControlDriverSystem::GetInVehicle() {
    // A press during the cooldown or off the ground is dropped, not kept for later.
    if (drivingTimer > 0 || !MyGameManager::instance->Player->get<CharacterMotor>()->grounded()) return;
    *driving = true;
    drivingTimer = cooldown;
}

void GameControlDriverSystem::GetOutVehicle() {
    if (drivingTimer > 0) return;
    *driving = false;
    drivingTimer = cooldown;
    MyOpenWorldManager::Instance->IsAvailableForVehicle = true;
    MyGameManager::instance->ChangeWeapon(MyGameManager::instance->currentWeaponIndex);
}

/// The city drives on its chase camera, so a scene may well have no traffic vehicle camera to switch.
void GameControlDriverSystem::CameraSwitch() {
    if (vehicleCamera) vehicleCamera->nextView();
}

bool GameControlDriverSystem::asksToGetIn() const {
    return controlModeDriverSystem == ControlModeDriverSystem::simple ? input::held(Key::F) : *driving;
}

bool GameControlDriverSystem::asksToGetOut() const {
    // In simple mode this is the same test as for getting in, so a held F asks for both; the
    // caller's state decides which one counts.
    return controlModeDriverSystem == ControlModeDriverSystem::simple ? input::held(Key::F) : !*driving;
}

// Set vehicleStatus before calling. AI turns on the traffic controller, Player the player's, and
// EmptyOn neither of the two.
void GameControlDriverSystem::delay(AIVehicle& vehicle) {
    const bool inTraffic = vehicle.vehicleStatus == VehicleStatus::AI;
    vehicle.zavik_CarControllerV3->DisableOrEnableAllWheelColliders(!inTraffic);
    vehicle.vehicleControl->WheelCollidersAll->setActive(inTraffic);
    vehicle.vehicleControl->setEnabled(inTraffic);
    vehicle.zavik_CarControllerV3->setEnabled(vehicle.vehicleStatus == VehicleStatus::Player);
}

void GameUI::ShowVehicleUI() {
    const Ref<Object> vehicle = Zavik_SceneManager::Instance()->MyCustomActiveVehicle;
    // With no active vehicle, the component and gear noted earlier stay.
    if (!vehicle) return;
    AIVehicleComponent = vehicle->get<AIVehicle>();
    gearst = AIVehicleComponent->currentGear;
}

void GameUI::onFrame() {
    // The bike camera takes precedence, so at most one vehicle panel shows, and the on-foot
    // controls appear when neither camera is active.
    const bool riding = MyOpenWorldManager::Instance->bikeCamera->object().active();
    const bool driving = !riding && GameControlDriverSystem::manager->zavik_Camera->object().active();
    panels.bikeControl->setActive(riding);
    panels.vehicleControl->setActive(driving);
    MyGameManager::instance->SetActivethisCanvasGroup(*panels.playerControl, !riding && !driving);
}

}  // namespace kerb
