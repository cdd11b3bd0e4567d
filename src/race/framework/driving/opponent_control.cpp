/*
 * Drives a vehicle by writing the inputs that a player would write. Every frame refreshes what the
 * sensors see and runs the timers for being stuck and for backing away; every physics step turns
 * the state they leave into pedals and steering towards the target held by Statistics. Triggers
 * add to this: a brake zone replaces the top speed aimed at, and a nitro trigger may start a timed
 * burst.
 */
#include "race/framework/driving/opponent_control.h"

#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "race/framework/driving/player_control.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/race_tags.h"
#include "race/framework/standings/statistics.h"

namespace kerb::Pelto {
namespace {

constexpr float stuckSpeed = 3;
constexpr float patience = 3, reverseSeconds = 3, nitroSeconds = 5;

struct Preset {
    float sensitivity;
    Vec2 wander, nitro;  // drawn between these
};

/// From `Easy` up.
constexpr Preset presets[] = {
    {0.5f, {0.5f, 0.75f}, {0, 0.25f}},
    {0.8f, {0.1f, 0.25f}, {0.25f, 0.75f}},
    {1, {0, 0}, {0.5f, 1}},
};

}  // namespace

void OpponentControl::onCreate() {
    stats = get<Statistics>();
    vehicle_ = get<RaceVehicle>();
    body_ = get<RigidBody>();
    randomValue = dice().range(0, 100);
}

void OpponentControl::onStart() {
    SetDifficulty(difficulty);
    RandomizeAIBehaviour();
}

void OpponentControl::SetDifficulty(AiDifficulty preset) {
    // Custom keeps the sensitivities, wander and nitro chance already set on the component.
    if (preset == AiDifficulty::Custom) return;
    difficulty = preset;  // so that starting after the race manager has spoken does not undo its choice
    // Rows are counted from Easy, so the table has to keep the order of the enum.
    const Preset& skill = presets[int(preset) - int(AiDifficulty::Easy)];
    accelerationSensitivity = brakeSensitivity = skill.sensitivity;
    accelerationWander = dice().range(skill.wander.x, skill.wander.y);
    nitroProbability = dice().range(skill.nitro.x, skill.nitro.y);
}

void OpponentControl::RandomizeAIBehaviour() {
    if (!randomBehaviour) return;
    wanderRate = dice().range(0.01f, 0.25f);
    accelerationFluctationRate = dice().range(0.1f, 1);
}

void OpponentControl::onFrame() {
    sense();
    if (aiState == AiState::Overtaking) continueOvertake();
    reverseTimer = moveTowards(reverseTimer, 0, time::delta());
    if (RaceManager::instance && RaceManager::instance->raceStarted && stats->stillRacing()) checkStuck();
}

void OpponentControl::checkStuck() {
    // The count runs on while the vehicle backs away. If it stays at 3 or slower with something in
    // front, it backs away again, until respawnTime is reached and it respawns.
    stuckTimer = vehicle_->currentSpeed <= stuckSpeed ? stuckTimer + time::delta() : 0;
    if (stuckTimer >= patience && !reversing() && somethingFront) reverseTimer = reverseSeconds;
    if (stuckTimer < respawnTime) return;
    stuckTimer = 0;
    stats->respawn();
}

void OpponentControl::onPhysicsStep() {
    if (stats && stats->target) {
        workPedals(wantedThrottle());
        turnWheel(wantedSteer());
    }
    brakezone = false;  // a zone says so again after every step spent inside it
}

float OpponentControl::wantedThrottle() const {
    const float topSpeed = brakezone || stats->knockedOut ? brakeSpeed : vehicle_->topSpeed;
    const float aproachingAngle = angleBetween(object().forward(), stats->target->forward());
    const float spinningAngle = length(body_->angularVelocity()) * cautionAmount;
    // The greater of bend and spin decides. A bend of 22.5 degrees against a cautionAngle of 45
    // gives 0.5, and with a cautionSpeed of 0.3 that leaves 65% of the top speed: 97.5 out of 150.
    const float cautionRequired = inverseLerp(0, cautionAngle, std::max(aproachingAngle, spinningAngle));
    const float requiredSpeed = topSpeed * lerp(1, cautionSpeed, cautionRequired);

    const float shortfall = requiredSpeed - vehicle_->currentSpeed;
    const float throttleSensitvity = shortfall < 0 ? brakeSensitivity : accelerationSensitivity;
    // With a sensitivity of 0.5, being 1 too slow gives half throttle and 2 or more gives full;
    // being too fast comes out negative, which workPedals takes as braking.
    const float throttle = clamp(shortfall * throttleSensitvity, -1, 1);
    // The wander only weakens the pedal, braking included: at 0.1 the factor goes from 0.9 at
    // noise 0 to 1 at noise 1.
    return throttle * lerp(1 - accelerationWander, 1, noise(time::now() * accelerationFluctationRate, randomValue));
}

float OpponentControl::wantedSteer() const {
    // Noise of 0.5 keeps to the middle; 0.75 with a distance of 3 drifts 1.5 m to the right.
    const float wander = maxWanderDistance * (2 * noise(time::now() * wanderRate, randomValue) - 1);
    const Object& target = *stats->target;
    const Vec3 offsetTargetPos =
        target.position() + target.right() * (aiState == AiState::Overtaking ? avoidOffset : wander);
    const Vec3 steerVector = object().pointToLocal(offsetTargetPos);
    // At the default sensitivity a target 30 degrees to the right gives 0.3, and full lock comes
    // at 100 degrees.
    return clamp(degrees(std::atan2(steerVector.x, steerVector.z)) * steerSensitivity, -1, 1);
}

void OpponentControl::workPedals(float throttle) {
    const bool toldToLetGo = isPlayer_Ai && !RaceManager::instance->isActive_AiForward;
    // While the player's own control is enabled it writes the pedals, so nothing here may
    // overwrite them. With that control absent or disabled, the next line brakes instead.
    if (const auto player = get<PlayerControl>(); toldToLetGo && player && player->enabled()) return;
    // Minus one becomes full brake and no motor, and backing away is asked for through that same
    // brake pedal.
    if (toldToLetGo || reversing()) throttle = -1;
    vehicle_->motorInput = clamp01(throttle);
    vehicle_->brakeInput = clamp01(-throttle);
    vehicle_->handbrakeInput = 0;
}

void OpponentControl::turnWheel(float newSteer) {
    if (isPlayer_Ai && RaceManager::instance->isPlayerControlActive && !vehicle_->isMotorbike()) return;
    // Going backwards swings the nose the other way, so the steering towards the target is
    // mirrored.
    vehicle_->steerInput = (reversing() ? -newSteer : newSteer) + 2 * avoidanceSteer;
}

void OpponentControl::onTriggerEnter(Collider& other) {
    if (other.hasTag(tags::nitroTrigger) && live() && dice().chance(nitroProbability)) run(burstOfNitro());
}

void OpponentControl::onTriggerStay(Collider& other) {
    if (const auto zone = other.get<Brakezone>()) {
        brakezone = true;
        brakeSpeed = zone->targetSpeed;
    }
}

Routine OpponentControl::burstOfNitro() {
    // A second trigger met during a burst neither restarts nor lengthens it.
    if (stats->knockedOut || vehicle_->usingNitro) co_return;
    // A car holds back when the sensors report something in front; a motorbike does not.
    vehicle_->usingNitro = vehicle_->isMotorbike() || !somethingFront;
    co_await seconds(nitroSeconds);
    vehicle_->usingNitro = false;
}

}  // namespace kerb::Pelto
