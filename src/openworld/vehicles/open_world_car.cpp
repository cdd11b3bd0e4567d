/*
 * Adapts the general car to the city and the races, mostly by wrapping the base class's steps.
 * Enabling a car that is not driven from outside registers it with the scene manager, and that
 * registration later decides whether its collisions and destruction are announced as the player's.
 * The physics step runs the base step between the tuning change and the drift, fuel, heat and air
 * rules.
 */
#include "openworld/vehicles/open_world_car.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "shell/data_handler.h"
#include "vehicle/car_wheel.h"
#include "vehicle/shared_asset.h"

namespace kerb {
namespace {

constexpr float engineBraking = 0.09f;  // too little for the brake lights
constexpr float resetNudge = 2;         // metres

}  // namespace

Zavik_Settings_Original& Zavik_CarControllerV3::ZavikSettings() const {
    return requiredAsset<Zavik_Settings_Original>();
}

void Zavik_CarControllerV3::onCreate() {
    CarController::onCreate();
    if (DataHandler::Instance && DataHandler::Instance->ModeCheck() != 0) dataHandler = DataHandler::Instance;
    inStuntScene_ = scenes::activeName() == "StuntOnHighWay_Scene";
}

void Zavik_CarControllerV3::onEnable() {
    CarController::onEnable();
    // This must come before the test below, or a police car would register itself as the player's.
    if (isPoliceCar) externalController = true;
    if (externalController) return;

    Zavik_SceneManager::Instance()->activePlayerVehicle = this;
    if (playerMarker) playerMarker->setActive(true);
    joinCity();
}

void Zavik_CarControllerV3::onDisable() {
    CarController::onDisable();
    if (playerMarker) playerMarker->setActive(false);
}

bool Zavik_CarControllerV3::isPlayersCar() const {
    const Ref<Zavik_SceneManager> manager = Zavik_SceneManager::existing();
    return manager && manager->activePlayerVehicle.get() == this && !externalController;
}

void Zavik_CarControllerV3::onDestroy() {
    if (isPlayersCar()) (*OnZavikPlayerDestroyed)(*this);
}

void Zavik_CarControllerV3::onPhysicsStep() {
    // Runs first so that the base step already works with the swapped tuning. The drift is
    // measured after it, so steering() uses the previous step's angle until then.
    followBehaviour();
    CarController::onPhysicsStep();
    measureDrift();
    if (useFuelConsumption) burnFuel();
    if (useEngineHeat) heatEngine();
    handleAir();
}

void Zavik_CarControllerV3::onContactEnter(const Contact& contact) {
    CarController::onContactEnter(contact);
    if (isPlayersCar()) (*OnZavikPlayerCollision)(*this, contact);
}

bool Zavik_CarControllerV3::isDentedBy(const Contact& contact) const {
    return damageFilter.has(contact.other.object().layer());
}

void Zavik_CarControllerV3::readInputs() {
    if (!externalController) CarController::readInputs();
}

float Zavik_CarControllerV3::braking() const {
    // Off the gas the car slows gently to a stand, and stays there on a slope.
    const bool coasting = throttle() == 0 && !changingGear && !cutGas;
    // The larger value wins, not the sum: a brake of 0.5 stays 0.5, and 0 becomes 0.09 when
    // coasting.
    return std::max(CarController::braking(), coasting ? engineBraking : 0);
}

float Zavik_CarControllerV3::steering() const {
    // A driftAngle of 0.3 with a factor of 1 turns a centred wheel to 0.3. The sum is not clamped
    // here.
    return steerInput + (applyCounterSteering ? driftAngle * counterSteeringFactor : 0);
}

bool Zavik_CarControllerV3::isSleeping() const { return isAtRest(steering()); }

void Zavik_CarControllerV3::KillEngine() {
    // burnFuel() calls this in every step while the tank is empty, so the message depends on the
    // engine still running.
    if (engineRunning) log::info("engine killed....");
    CarController::KillEngine();
}

void Zavik_CarControllerV3::DisableOrEnableAllWheelColliders(bool on) {
    for (const Ref<CarWheel>& wheel :
         {FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider, RearRightWheelCollider}) {
        wheel->setEnabled(on);
        wheel->wheelCollider().setEnabled(on);
    }
}

void Zavik_CarControllerV3::ResetCarCustom(bool forward) {
    log::info("Resetting {}", object().name);
    if (!isStuck()) return;
    // The car is righted before the nudge, so that forward() is taken from its new pose.
    putBackOnWheels();
    if (forward) object().move(object().forward() * resetNudge);
}

}  // namespace kerb
