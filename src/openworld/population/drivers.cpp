/*
 * Gets drivers out of traffic cars and makes people react to the player's aim. GetOutofVechile
 * starts a timed coroutine that puts the driver on the ground, then swaps an officer for a police
 * prefab or sends a civilian running, and destroys the driver object at the end. The aim handler
 * runs when the camera raises aimingStarted and chooses by tag: an enemy may fight or surrender,
 * while a driver is evicted through the car. The flags isOut and isDetected keep one person from
 * being handled twice at once.
 */
#include "openworld/population/drivers.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"
#include "kits/character/orbit_camera.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/sound_manager.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/population/pedestrians.h"
#include "openworld/population/voices.h"

namespace kerb {
namespace {

// Seconds.
constexpr float officerClimbsOut = 2, officerDraws = 1.5f, civilianClimbsOut = 3, civilianRuns = 5;
constexpr float doorSwing = 0.3f;

constexpr float flightRange = 50;                      // metres, along x and along z
constexpr float facingLimit = 90, openDoorAngle = 45;  // degrees

bool DecideYesorNo() { return dice().chance(0.5f); }

}  // namespace

void DriverHandler::off() {
    Animator& animator = *get<Animator>();
    // getOut sets the speed back to 1 and enables the animator again, so anything more that is
    // frozen here needs its counterpart there.
    animator.speed = 0;
    animator.setEnabled(false);
}

void DriverHandler::GetOutofVechile(Ref<Object> door) {
    // The flag is set before the coroutine starts, so a second call finds it true even while the
    // first is still waiting. Two routines would spawn two officers for one driver.
    if (!std::exchange(isOut, true)) run(getOut(door));
}

Routine DriverHandler::getOut(Ref<Object> door) {
    log::info("get out veh 2");
    MyCar->get<AIVehicle>()->vehicleStatus = VehicleStatus::EmptyOn;
    object().setParent({});
    // Only the heading survives, so a driver whose car was tilted on a slope still stands upright.
    object().setRotation(euler(0, headingOf(object().forward()), 0));
    getInChildren<MeshRenderer>()->castsShadow = true;  // until now the roof did that
    Animator& animator = *get<Animator>();
    animator.speed = 1;
    animator.setEnabled(true);
    animator.setBool("Getout", true);
    if (!IsPolice) cryOut(Cry::Panic, Male);

    if (door) tween::rotateLocal(*door, euler(0, openDoorAngle, 0), doorSwing);
    // An officer is replaced after 2 + 1.5 = 3.5 s; a civilian climbs out for 3 s, runs for 5 and
    // is gone after 8.
    co_await seconds(IsPolice ? officerClimbsOut : civilianClimbsOut);
    if (door) tween::rotateLocal(*door, {}, doorSwing);

    if (IsPolice) {
        co_await seconds(officerDraws);
        SpawnPolice();
    } else {
        NavAgent& agent = *get<NavAgent>();
        agent.setEnabled(true);
        agent.setDestination(GetRandomPointInXZ(position()));
        cryOut(Cry::Scream, Male);
        co_await seconds(civilianRuns);
    }
    object().destroy();
}

void DriverHandler::SpawnPolice() {
    constexpr float drop = 0.5f;  // metres
    Object& officer = MyGameManager::instance->PolicePrefabs.at(0).create(position() + axis::down * drop, rotation());
    officer.get<PedistrianAiHandler>()->MobileSpawnerAI = false;  // or its death would count towards a wave
}

Vec3 DriverHandler::GetRandomPointInXZ(Vec3 around) const {
    // The offsets span a square, so the point may lie up to about 71 m away at a corner. Where no
    // walkable point is found within 50 m of it, the raw point is returned.
    const Vec3 point =
        around + Vec3{dice().range(-flightRange, flightRange), 0, dice().range(-flightRange, flightRange)};
    return nav::nearestPoint(point, flightRange).value_or(point);
}

void RaytoScareDriver::onCreate() {
    camera_ = get<OrbitCamera>();
    camera_->aimingStarted.add(*this, &RaytoScareDriver::CheckifAimDriver);
}

void RaytoScareDriver::CheckifAimDriver() {
    const Ray sight = camera_->aimRay();
    const auto hit =
        physics::raycast(sight.origin, sight.direction, rayLength, {.layers = SelectEnemyLayer, .triggers = true});
    if (!hit) return;

    const Collider& person = *hit->collider;
    if (person.hasTag(tags::enemy)) return threaten(person);
    const Ref driver = person.get<DriverHandler>();
    // This test comes before MyCar is used, and it leaves alone a driver whose getOut is already
    // running.
    if (!person.hasTag(tags::carDriver) || !driver || driver->isOut) return;
    // A car whose AIBrake is not set keeps its driver, whatever the aim.
    if (AIVehicle& car = *driver->MyCar->get<AIVehicle>(); car.AIBrake) car.evictDriver();
}

bool RaytoScareDriver::IsAiLookingAtPlayer(const Collider& person, float angleLimit) const {
    // position() is the camera's. With the limit of 90 degrees a person reacts when the camera is
    // beside or in front of them, and at 120 degrees they have their back to it and do not.
    return angleBetween(person.object().forward(), position() - person.position()) <= angleLimit;
}

void RaytoScareDriver::threaten(const Collider& person) {
    const Ref pedestrian = person.get<PedistrianAiHandler>();
    if (!pedestrian || pedestrian->isDetected || !IsAiLookingAtPlayer(person, facingLimit)) return;
    // takeFright clears this flag when the flight is over. SetPlayerLayerTargetForOnce leaves it
    // set, so someone who chose to fight is not put to the choice again.
    pedestrian->isDetected = true;
    if (DecideYesorNo()) {
        pedestrian->SetPlayerLayerTargetForOnce();
    } else {
        pedestrian->HandsUp();
    }
    if (const Ref sounds = SoundManagerSk::instance) sounds->PlaySound(SoundManagerSk::PlayerThreat);
}

}  // namespace kerb
