/*
 * Works the nitro of the player's car and the pickup that refills it. Pressing the button engages
 * the boost and turns flames, trail and particles on; releasing it, or running dry, goes through
 * `onButtonUp` and turns them off. The effects follow the boost's own answer, so they change when
 * it really starts or ends.
 */
#include "race/framework/level/nitro_custom.h"

#include "engine/physics/collider.h"
#include "kits/tags.h"
#include "openworld/vehicles/bike_control.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/open_world_car.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/player_script.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/optional_parts.h"
#include "race/modes/drag_tables.h"

namespace kerb {
namespace {

using namespace Pelto;

constexpr float unlimitedSpeed = 1000;  // km/h
constexpr float stuntRefill = 100;

}  // namespace

void NitroCustom::onCreate() {
    if (!instance) instance = *this;
}

void NitroCustom::onButtonDown() {
    const RaceUI& ui = *RaceUI::instance;
    // The race must have its player by now. A vehicle without this controller, such as a bike,
    // gets no boost here.
    const Ref<Zavik_CarControllerV3> car = RaceManager::instance->player->get<Zavik_CarControllerV3>();
    if (!car || !live()) return;
    // A drag race takes its limit from the speed handler; elsewhere 1000 km/h leaves the car in
    // effect unlimited.
    const float topSpeed = ui.DragRaceMode ? Player_Rival_Speed_Handler::instance->playerNitroSpeed() : unlimitedSpeed;
    if (engage(*car, topSpeed, ui.PlayerCameraforCar->get<Zavik_Camera>())) showEffects(true);
}

void NitroCustom::onButtonUp() {
    if (disengage(boostTorque)) showEffects(false);
}

void NitroCustom::showEffects(bool on) {
    const Ref<Object> vehicle = RaceManager::instance ? RaceManager::instance->player : nullptr;
    // With no race or no vehicle there is nothing to switch.
    if (!vehicle) return;
    for (const int flame : {vehicleChild::leftFlame, vehicleChild::rightFlame}) vehicle->child(flame).setActive(on);
    Player_Script& effects = *vehicle->get<Player_Script>();
    effects.SpeedTrailEffect(on);
    on ? effects.ActivateParticleforNitro() : effects.DeActivateParticle();
    if (!on) effects.deactivateNItros();
}

void NitroCustom::onEmpty() {
    showButtons(false);
    // The button may still be held, so the release is made here; otherwise the effects would
    // outlast the boost.
    onButtonUp();
}

void NitroCustom::resetNitro() {
    CarNitro::resetNitro();
    if (isStuntmode) {
        // Set after the base class's reset, so that the stunt amount of 100 is the one that
        // stands.
        Nitro_value = stuntRefill;  // though the gauges read full until it is used
    } else {
        showButtons(true);
    }
}

void NitroScript::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::player)) return;
    CustomNitro->resetNitro();
    CustomNitro->showButtons(true);  // in the stunt race too, or a tank that had run dry could never be used again
    // A bike is refilled through its own control, besides the shared tank.
    if (const auto bike = other.get<BikeControl>()) bike->refillNitro();
    // Outside the stunt race the pickup goes once used, along with its parent; in it, it stays to
    // be taken again.
    if (!Suntmode) hide({object().parent()});
}

}  // namespace kerb
