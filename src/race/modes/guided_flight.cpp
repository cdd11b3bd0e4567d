/*
 * Physics bodies are steered here by setting their velocity or adding acceleration, not through
 * their wheels. Rails turns a distance and a sideways offset into a pose, and carry() turns two
 * such poses, one step apart, into linear and angular velocity. The loop's guide and the stunt
 * rival each keep their own distance and advance it after carrying, once per physics step. The
 * parachute uses no rails: it fixes a heading when enabled and draws the car's velocity towards a
 * glide along it.
 */
#include "race/modes/guided_flight.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "race/framework/level/player_script.h"
#include "race/framework/manager/race_manager.h"
#include "vehicle/car_controller.h"

namespace kerb {
namespace {

// A body that strays from its rails is drawn back, but never so hard as to fling aside what pushed it.
constexpr float returnRate = 10;    // a second
constexpr float fastestReturn = 5;  // m/s

// m/s and m/s²
constexpr float slowestLoop = 36, fastestLoop = 44, loopAcceleration = 30, laneChangeSpeed = 5;
constexpr float rivalAcceleration = 8.5f, rivalBraking = 14;
constexpr float driftSpeed = 9;

constexpr float greatestLag = 3;    // metres; any more and something is in the rival's way
constexpr float canopyGrip = 1.6f;  // a second
constexpr float canopyLean = 14;    // degrees at full steering

/// The spin that closes the gap between two orientations at `rate` a second.
Vec3 spinBetween(Quat from, Quat to, float rate) {
    const Quat turn = to * inverse(from);
    // The vector part of a quaternion is the axis times the sine of half the angle, so twice that
    // is close to the angle for small turns. The sign of w picks the shorter way round.
    return Vec3(turn.x, turn.y, turn.z) * (2 * sign(turn.w) * rate);
}

}  // namespace

Pose Rails::at(float distance, float across) const {
    const float place = clamp(distance, 0, length());
    // With 5 poses the length is 4, and a place of 4 gives index 3 and share 1, which reaches the
    // last pose without reading past it. At least two poses are needed, as the unsigned
    // subtraction would wrap on one.
    const std::size_t index = std::min(std::size_t(place), poses.size() - 2);
    const Pose &from = poses[index], &to = poses[index + 1];
    const float share = place - float(index);
    const Pose middle{lerp(from.position, to.position, share), slerp(from.rotation, to.rotation, share)};
    return middle * Pose{axis::right * across};
}

void Rails::carry(RigidBody& body, float distance, float across, float speed) const {
    const Pose here = at(distance, across), next = at(distance + speed * time::stepLength, across);
    // At 10 a second the limit of 5 m/s is reached half a metre off the rails; a body further away
    // returns no faster.
    const Vec3 back = clampLength((here.position - body.position()) * returnRate, fastestReturn);
    body.setVelocity((next.position - here.position) / time::stepLength + back);
    body.setAngularVelocity(spinBetween(here.rotation, next.rotation, 1 / time::stepLength) +
                            spinBetween(body.rotation(), here.rotation, returnRate));
}

void LoopGuide::onTriggerEnter(Collider& other) {
    const Ref<RigidBody> body = other.body();
    // One ride at a time: a second car that enters while the first is being guided is left to its
    // own wheels.
    if (ride_.running() || !body || !body->get<CarController>()) return;
    if (dot(body->velocity(), object().forward()) > 0) ride_ = run(guide(body));
}

Routine LoopGuide::guide(Ref<RigidBody> body) {
    co_await nextPhysicsStep();
    // In the frame of the first pose, z is how far the car has already come and x is its lane, so
    // the ride begins where the car is.
    const Vec3 entry = rails.poses.front().toLocal(body->position());
    float distance = std::max(entry.z, 0.f), across = entry.x, speed = body->speed();
    // Ends before a step would look beyond the last pose, where at() holds the distance and the
    // car would lose speed. The body is tested again after each wait, as it may be gone by then.
    while (body && distance + speed * time::stepLength < rails.length()) {
        const float steering = clamp(body->get<CarController>()->steerInput, -1, 1);
        // Without steering the car keeps its present lane. One that enters 6 metres out with a
        // reach of 4 is drawn in at 5 m/s.
        const float wanted = clamp(across + steering, -laneReach, laneReach);
        across = moveTowards(across, wanted, laneChangeSpeed * time::stepLength);
        // A car at 30 m/s is brought up to 36 in 0.2 seconds; one between 36 and 44 keeps its
        // speed.
        speed = moveTowards(speed, clamp(speed, slowestLoop, fastestLoop), loopAcceleration * time::stepLength);
        rails.carry(*body, distance, across, speed);
        distance += speed * time::stepLength;
        co_await nextPhysicsStep();
    }
    if (body) body->turnTo(rails.poses.back().rotation);  // dead straight, while the driver waits for the view
}

void StuntRival::onPhysicsStep() {
    RigidBody& body = *get<RigidBody>();
    const bool blocked = kerb::distance(rails.at(distance_, lane).position, position()) > greatestLag;
    // The highest speed from which braking at 14 m/s² still stops at the end: with 7 metres left,
    // the root of 2 * 14 * 7, which is 14 m/s.
    const float stoppable = std::sqrt(2 * rivalBraking * std::max(rails.length() - distance_, 0.f));
    speed_ = Pelto::RaceManager::instance->raceStarted && !blocked
                 ? std::min({speed_ + rivalAcceleration * time::stepLength, pace, stoppable})
                 : 0;
    rails.carry(body, distance_, lane, speed_);
    distance_ += speed_ * time::stepLength;
    for (const Ref<Object>& wheel : wheels) wheel->rotate({degrees(speed_ * time::stepLength / wheelRadius), 0, 0});
}

void ParachuteGlide::onEnable() { course_ = euler(0, headingOf(getInParent<RigidBody>()->velocity()), 0); }

void ParachuteGlide::onFrame() { getInParent<Player_Script>()->SetCam(); }

void ParachuteGlide::onPhysicsStep() {
    if (!getInParent<Player_Script>()->hangsFromParachute()) return;
    RigidBody& body = *getInParent<RigidBody>();
    const float steering = clamp(body.get<CarController>()->steerInput, -1, 1);
    const Vec3 glide = course_ * Vec3(steering * driftSpeed, -sinkRate, airspeed);
    // Taking gravity away cancels its pull, so the car settles at the glide velocity itself and
    // not somewhere below it.
    body.addForce((glide - body.velocity()) * canopyGrip - physics::gravity, ForceMode::Acceleration);
    body.turnTo(slerp(body.rotation(), course_ * euler(0, 0, -steering * canopyLean), 3 * time::stepLength));
}

}  // namespace kerb
