/*
 * Drives cars towards the player by working out steering, gas and brake inputs once a frame. Each
 * self-driving car first picks a direction, which becomes inputs, and then hands these to its car
 * controller, which gets a spell of reversing instead when the car is stuck. The police car also
 * runs a timed chase beside its driving, and the two meet in isChasing: without a chase it does
 * not drive. The rammer shares none of this and moves its own object.
 */
#include "openworld/population/police_chase.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/vehicles/open_world_car.h"
#include "shell/data_handler.h"
#include "vehicle/car_wheel.h"

namespace kerb {
namespace {

constexpr float fullLockAngle = 90;                   // degrees off course
constexpr float stalledSpeed = 3;                     // km/h
constexpr float stalledTime = 2.5f, backingTime = 2;  // seconds
constexpr float feelerHeight = 0.6f;                  // metres; kerbs pass beneath
constexpr float leastSwerve = 0.5f;
constexpr int escapesToCount = 10;

}  // namespace

void CarAutopilot::onCreate() {
    carController = get<Zavik_CarControllerV3>();
    carController->externalController = true;
}

void CarAutopilot::driveAlong(Vec3 direction) {
    steerInput = clamp(signedAngle(flattened(object().forward()), flattened(direction)) / fullLockAngle, -1, 1);
    // This is 2 - speed / maximumSpeed, held to 0..1. With a maximum of 100, the gas is full up to
    // 100 km/h, 0.5 at 150 and 0 at 200.
    gasInput = limitSpeed ? clamp01(1 - (carController->speed - maximumSpeed) / maximumSpeed) : 1;
}

void CarAutopilot::FeedZavik() {
    CarController& car = *carController;
    stalledFor_ = car.speed < stalledSpeed ? stalledFor_ + time::delta() : 0;
    // With the stall time cleared, the 2 seconds of backing end before 2.5 can build up again, so
    // a car that stays stuck gets about half a second forwards between tries.
    if (stalledFor_ > stalledTime) stalledFor_ = 0, backingUntil_ = time::now() + backingTime;

    const bool backing = time::now() < backingUntil_;  // held at a stand, the brake pedal reverses
    // Full lock the other way swings the nose towards the course while the car reverses.
    car.steerInput = backing ? -sign(steerInput) : steerInput;
    car.gasInput = backing ? 0 : gasInput;
    car.brakeInput = backing ? 1 : brakeInput;
}

// The police

Routine AICarController::chase() {
    showWanted(true);
    co_await seconds(ChaseDelay);
    CoolDownPanel->setActive(true);
    co_await seconds(CoolDownDelay);

    // Nothing overwrites these two, since callOff clears isChasing and onFrame then hands over no
    // more inputs.
    carController->gasInput = 0;
    carController->brakeInput = 1;
    if (DataHandler::Instance) DataHandler::Instance->EscapePolice10Times.raise(escapesToCount);
    EscapeDownPanel->setActive(true);
    callOff();
}

void AICarController::callOff() {
    if (!isChasing) return;
    CoolDownPanel->setActive(false);
    showWanted(false);
    object().setActive(false);
}

void AICarController::showWanted(bool wanted) {
    isChasing = wanted;
    for (const Ref<Object>& thing : ThingsToClose) thing->setActive(!wanted);
    Stars->setActive(wanted);
}

void AICarController::onFrame() {
    if (!carController->canControl || !isChasing) return;
    // The order matters: avoidance may replace the steering that the pursuit chose, and only the
    // final value should reach the car.
    ChasePlayer();
    ObstacleAvoidance();
    FeedZavik();
}

void AICarController::ChasePlayer() {
    const Vec3 toPlayer = player->position() - position();
    // Only the heading of this vector counts. With a followDistance of 10, it points at the player
    // from 30 m away; from 4 m it points 6 m the other way, so the car turns off.
    driveAlong(toPlayer - normalised(toPlayer) * followDistance);
    if (IsPlayerWithinRadius()) return log::info("Player is within the detection radius.");
    log::info("Player is out of the detection radius.");
    myOpenWorldManager->RelocateCarToPlayer();
}

void AICarController::ObstacleAvoidance() {
    struct Feeler {
        float angle, reach, weight;
    };
    const float ahead = carController->FrontLeftWheelCollider->object().localPosition().z;
    const Vec3 origin = object().pointToWorld({0, feelerHeight, ahead});
    float swerve = 0;
    for (const Feeler feeler : {Feeler{25, wideRayLength, 0.5f}, {7, tightRayLength, 1}, {90, sideRayLength, 1}}) {
        for (const float side : {1.f, -1.f}) {
            const Vec3 direction = rotation() * euler(0, side * feeler.angle, 0) * axis::forward;
            const float reach = feeler.reach * rayLengthMultiplier;
            if (const auto hit =
                    physics::raycast(origin, direction, reach, {.layers = obstacleLayer, .ignore = object()}))
                swerve -= side * feeler.weight * hit->distance / reach;
        }
    }
    // Equal hits on both sides cancel out. A wide feeler adds at most 0.5, so alone it never
    // passes the threshold and the pursuit keeps the wheel.
    if (std::abs(swerve) > leastSwerve) steerInput = swerve;
}

// The test driver

void TestCarController::onFrame() {
    if (!carController->canControl || waypoints.empty()) return;
    const Vec3 toWaypoint = waypoints.at(currentWaypointIndex)->position() - position();
    isChasing = IsPlayerWithinRadius();
    isChasing ? StartChasing(toWaypoint) : FollowWaypoints(toWaypoint);
    FeedZavik();
}

void TestCarController::StartChasing(Vec3 toWaypoint) {
    // Two unit vectors weigh alike whatever the distances: a waypoint due north and a player due
    // east give north-east.
    driveAlong(normalised(toWaypoint) + normalised(player->position() - position()));
}

void TestCarController::FollowWaypoints(Vec3 toWaypoint) {
    driveAlong(toWaypoint);
    if (length(toWaypoint) <= waypointDistanceThreshold)
        currentWaypointIndex = (currentWaypointIndex + 1) % int(waypoints.size());
}

// The rammer

void RelentlessPoliceChase::onFrame() {
    if (!player || isRecovering) return;
    object().lookAt(player->position());
    object().move(object().forward() * chaseSpeed * time::delta());
}

void RelentlessPoliceChase::onContactEnter(const Contact& contact) {
    if (player != Ref(contact.otherObject())) return;
    const Vec3 impulse = normalised(player->position() - position()) * impactForce;
    get<RigidBody>()->addForce(-impulse, ForceMode::Impulse);
    if (const Ref body = player->get<RigidBody>()) body->addForce(impulse, ForceMode::Impulse);
    // Until this is cleared onFrame stands still, which leaves the bounce to the physics.
    isRecovering = true;
    callAfter(recoveryTime, [this] { isRecovering = false; });
}

}  // namespace kerb
