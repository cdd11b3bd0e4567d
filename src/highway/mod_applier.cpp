/*
 * Turns a car's saved upgrades into its performance, its looks and its siren. Creation notes the
 * car's own figures and reads the saved choices; enabling applies them and sets the car on the
 * ground; starting loads the tuning, then applies the upgrades again on top. `UpdateStats` does
 * the applying: it works from the noted figures and the levels, and saves the result.
 */
#include "highway/mod_applier.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "highway/assets.h"
#include "kits/layers.h"
#include "vehicle/car_lights.h"
#include "vehicle/customization.h"
#include "vehicle/saved_tuning.h"

namespace kerb {

void Mivo_ModApplier::onCreate() {
    carController = get<Zavik_CarControllerV3_Mivo>();
    // Read before `UpdateStats` first overwrites these fields; taken later, an upgraded figure
    // would pass for the car's own.
    defMaxSpeed = carController->maxspeed;
    defHandling = carController->highwaySteeringHelper;
    defMaxBrake = carController->highwayBrakingHelper;
    load();
}

void Mivo_ModApplier::onEnable() {
    UpdateStats();
    settleOnGround();
}

// The wheels are ready for their tuning only now. What was bought then has the last word.
void Mivo_ModApplier::onStart() {
    Zavik_Customization_Mivo::LoadStats(*carController);
    // Has to come between the two: it measures the loaded figures, and `UpdateStats` then
    // interpolates towards the raised ceilings.
    raiseCeilings();
    UpdateStats();

    const int wheelIndex = prefs::getInt(key("SelectedWheel"), -1);
    // As an unsigned number -1 is huge, so one test turns away both no saved wheel and an index
    // past the end.
    if (std::size_t(wheelIndex) < Mivo_Wheels::Instance().wheels.size()) ChangeWheels(wheelIndex);
}

void Mivo_ModApplier::raiseCeilings() {
    maxUpgradeSpeed = std::max(maxUpgradeSpeed, carController->maxspeed);
    maxUpgradeHandling = std::max(maxUpgradeHandling, carController->highwaySteeringHelper);
    maxUpgradeBrake = std::max(maxUpgradeBrake, carController->highwayBrakingHelper);
}

void Mivo_ModApplier::load() {
    const auto level = [&](const char* suffix) { return std::clamp(prefs::getInt(key(suffix)), 0, topLevel); };
    speedLevel = level("SpeedLevel");
    handlingLevel = level("HandlingLevel");
    brakeLevel = level("BrakeLevel");
    isSirenPurchased = prefs::getBool(key("Siren"));
    isSirenAttached = prefs::getBool(key("SirenAttached"));
    isNOSPurchased = prefs::getBool(key("NOS"));
    isTurboPurchased = prefs::getBool(key("Turbo"));

    const Colour standard = Mivo_QuellonProperties::Instance()._defaultBodyColor;
    // A saved colour comes first, then the standard one unless it is fully transparent, then the
    // first panel's tint. The fallback is worked out even when a colour is saved, so with a
    // transparent standard the car needs at least one panel.
    bodyColor = prefs::getColour(key("BodyColor")).value_or(standard.a > 0 ? standard : bodyRenderers.at(0)->tint);
}

void Mivo_ModApplier::save() const {
    prefs::setInt(key("SpeedLevel"), speedLevel);
    prefs::setInt(key("HandlingLevel"), handlingLevel);
    prefs::setInt(key("BrakeLevel"), brakeLevel);
    prefs::setColour(key("BodyColor"), bodyColor);
    prefs::setBool(key("Siren"), isSirenPurchased);
    prefs::setBool(key("NOS"), isNOSPurchased);
    prefs::setBool(key("Turbo"), isTurboPurchased);
}

void Mivo_ModApplier::UpdateStats() {
    // Starts from the noted default, so repeated calls give the same result: from 200 to a ceiling
    // of 250, half the levels give 225. The cast keeps the division from rounding down to 0.
    carController->maxspeed = lerp(defMaxSpeed, maxUpgradeSpeed, float(speedLevel) / topLevel);
    carController->highwaySteeringHelper = lerp(defHandling, maxUpgradeHandling, float(handlingLevel) / topLevel);
    carController->highwayBrakingHelper = lerp(defMaxBrake, maxUpgradeBrake, float(brakeLevel) / topLevel);
    carController->useNOS = isNOSPurchased;
    carController->useTurbo = isTurboPurchased;

    for (const Ref<MeshRenderer>& panel : bodyRenderers) panel->tint = bodyColor.withAlpha(1);
    if (nosKit) nosKit->setActive(isNOSPurchased);
    if (turboKit) turboKit->setActive(isTurboPurchased);
    // The second test keeps later updates from adding another pair.
    if (isSirenPurchased && !attachedFrontSiren) CreateSiren();
    save();
}

void Mivo_ModApplier::ChangeWheels(int wheelIndex) {
    const Template& selectedWheel = Mivo_Wheels::Instance().wheels.at(wheelIndex).wheel;
    Zavik_Customization_Mivo::ChangeWheels(*carController, selectedWheel);
    prefs::setInt(key("SelectedWheel"), wheelIndex);
}

void Mivo_ModApplier::CreateSiren() {
    // Each of a car's lights stands midway between the pair of lamps that it serves.
    if (carController->headLights.empty() || carController->brakeLights.empty()) {
        // Nothing is attached, so `UpdateStats` tries again at its next call.
        return log::error(
            "Vehicle is missing headlights or brakelights! In order to use sirens, you need to create at least two "
            "headlights and two brakelights for your vehicles.");
    }
    const auto attach = [&](std::string name, const Zavik_Light_Mivo& lamps, float yaw) -> Object& {
        Object& group =
            carController->chassis->addChild(std::move(name), lamps.object().localPosition(), euler(0, yaw, 0));
        Mivo_QuellonProperties::Instance().attachableSiren.createUnder(group);
        return group;
    };
    attachedFrontSiren = attach("Front Siren Lights", *carController->headLights.front(), 0);
    attachedRearSiren = attach("Rear Siren Lights", *carController->brakeLights.front(), 180);
    showSiren();
}

void Mivo_ModApplier::ToggleSiren() {
    if (!isSirenPurchased || !attachedFrontSiren) return;
    isSirenAttached = !isSirenAttached;
    // `save` leaves this key out, so it is written here.
    prefs::setBool(key("SirenAttached"), isSirenAttached);
    showSiren();
}

void Mivo_ModApplier::showSiren() const {
    attachedFrontSiren->setActive(isSirenAttached);
    attachedRearSiren->setActive(isSirenAttached);
}

void Mivo_ModApplier::settleOnGround() const {
    const WheelCollider& wheel = *getInChildren<WheelCollider>();
    const auto ground = physics::raycast(wheel.position(), axis::down, 10, {.layers = layers::scenery});
    // With a radius of 0.35, a travel of 0.2 and a target of 0.5, the wheel rides 0.35 + 0.2 * 0.5
    // = 0.45 above the ground. If the ray finds it at 0.6, the car moves down by 0.15; with no
    // ground within 10, it stays put.
    const float rideHeight = wheel.radius + wheel.suspensionDistance * (1 - wheel.suspension.targetPosition);
    if (ground) object().move(axis::up * (rideHeight - ground->distance));
}

}  // namespace kerb
