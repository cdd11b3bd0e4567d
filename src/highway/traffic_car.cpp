/*
 * Drives a traffic car and scores its destruction. A trigger ahead measures the gap to other
 * traffic, and each physics step turns that gap into a speed and, outside two-way mode, steers for
 * a lane. Each frame works the lamps and wheels and lets a fresh car grow to full size. A crash
 * immobilizes the car until `OnReAligned` makes it ready for another use. Timers ask for speed-ups
 * and lane changes.
 */
#include "highway/traffic_car.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "highway/assets.h"
#include "highway/game_flow.h"
#include "highway/player.h"
#include "highway/traffic_pool.h"
#include "kits/character/health.h"
#include "kits/layers.h"
#include "vehicle/create_audio_source.h"

namespace kerb {
namespace {

constexpr float stoppingGap = 10, fullSpeedGap = 60, laneTolerance = 0.5f;  // metres
constexpr float protectedTime = 0.5f, speedUpPeriod = 4;                    // seconds
constexpr float laneChangeYaw = 5, yawPerMetre = 6;                         // degrees
constexpr float steeringLag = 0.6f;  // seconds for which it drifts on after straightening up
constexpr float laneHalfWidth = 1.75f;
constexpr float tailLight = 0.3f, unseen = 0.01f;

Layer trafficLayer() { return Mivo_QuellonProperties::Instance().trafficCarsLayer; }

void ease(Light& lamp, float target) {
    lamp.intensity = lerp(lamp.intensity, target, 10 * time::delta());
    // Easing alone would only creep towards 0, so a lamp that goes out is cut off at the end.
    if (target == 0 && lamp.intensity < unseen) lamp.intensity = 0;
}

}  // namespace

void Mivo_TrafficCar::onCreate() {
    rigid = get<RigidBody>();
    rigid->drag = 1;
    rigid->angularDrag = 4;
    rigid->maxAngularSpeed = 2.5f;
    rigid->lockRotation = {.x = true, .z = true};
    rigid->lockPosition = {.y = true};
    // The base for each later draw in `OnReAligned`. Drawn from the last result instead, the car
    // would get faster with each use.
    _maximumSpeed = maximumSpeed;

    const Ref<Mivo_GamePlayHandler> flow = Mivo_GamePlayHandler::Instance();
    headlightsOn = flow->needsHeadlights();
    twoWay_ = flow->mode == Mivo_GamePlayHandler::Mode::TwoWay;
    for (const Ref<Light>& lamp : object().getAllInChildren<Light>(Search::All)) lamp->illuminates = false;
    Zavik_CreateAudioSource_Mivo::NewAudioSource(object(), "Engine Sound", 2, 5, 1, engineSound, true, true, false)
        .pitch = 1.5f;

    if (!bodyCollider) bodyCollider = getInChildren<BoxCollider>();
    // The sensors of other cars react to this layer alone, so the collider must have it too.
    object().setLayer(trafficLayer());
    bodyCollider->object().setLayer(trafficLayer());
    createSensor();
}

// Half as wide again as the body, and three more lengths of it ahead.
void Mivo_TrafficCar::createSensor() {
    const Construction construction;
    const Vec3 body = bodyCollider->size;
    Object& sensor = bodyCollider->object().addChild("TriggerVolume");
    sensor.setLayer(layers::trafficCarVolume);
    triggerCollider =
        sensor.add<BoxCollider>(body * Vec3(1.5f, 1, 4), bodyCollider->centre + axis::forward * 1.5f * body.z);
    triggerCollider->asTrigger();
}

void Mivo_TrafficCar::onStart() {
    callEvery(speedUpPeriod, speedUpPeriod, [this] { SpeedUp(); });
    const auto aWhile = [] { return float(dice().integer(15, 45)); };
    const float first = aWhile();
    // The first wait and the period are drawn apart for each car, so that they do not all change
    // lanes together.
    callEvery(first, aWhile(), [this] { ChangeLines(); });
}

// Clears all that a crash or a lane change has left behind. Setting `spawnProtection` to 0 starts
// both the growth in `onFrame` and the time in which contacts are ignored.
void Mivo_TrafficCar::OnReAligned() {
    immobilized = false;
    spawnProtection = 0;
    rigid->setVelocity({});
    rigid->setAngularVelocity({});
    signalsOn = SignalsOn::Off;
    changingLines = ChangingLines::Straight;
    maximumSpeed = dice().range(_maximumSpeed, 1.5f * _maximumSpeed);
    distance = clearRoad;
    if (model) model->setLocalScale(Vec3(unseen));
}

// Only asks for a change; the steering carries it out. The side is drawn without a look at the
// lanes, as `followLaneChange` gives up where there is none.
void Mivo_TrafficCar::ChangeLines() {
    if (changingLines != ChangingLines::Straight) return;
    changingLines = dice().chance(0.5f) ? ChangingLines::Right : ChangingLines::Left;
}

void Mivo_TrafficCar::onFrame() {
    spawnProtection += time::delta();
    if (model && model->localScale().x < 1) {
        model->setLocalScale(
            Vec3(spawnProtection < protectedTime ? smoothStep(unseen, 1, spawnProtection / protectedTime) : 1));
    }
    showLamps();
    wheelRotation = wrap(wheelRotation + desiredSpeed * 20 * time::delta(), 360);
    const Quat turned = angleAxis(wheelRotation, axis::right);
    for (const Ref<Object>& wheel : wheelModels) wheel->setLocalRotation(turned);
}

void Mivo_TrafficCar::showLamps() {
    signalTimer = wrap(signalTimer + time::delta(), 1);
    for (const Ref<Light>& lamp : signalLights) {
        // The sign of a lamp's local x tells its side.
        const SignalsOn side = lamp->object().localPosition().x < 0 ? SignalsOn::Left : SignalsOn::Right;
        lamp->intensity = signalTimer < 0.5f && (signalsOn == side || signalsOn == SignalsOn::All);
    }
    const bool brakingOn = distance < clearRoad;
    for (const Ref<Light>& lamp : headLights) ease(*lamp, headlightsOn);
    // The brake lamps serve as tail lights too: 1 when braking, else 0.3 with the headlights on,
    // else 0.
    for (const Ref<Light>& lamp : brakeLights) ease(*lamp, brakingOn ? 1 : headlightsOn ? tailLight : 0);
}

void Mivo_TrafficCar::onPhysicsStep() {
    const float step = time::stepLength;
    // Nothing at a gap of 10 m, half the top speed at 35, all of it at 60. An immobilized car
    // rolls out instead.
    desiredSpeed =
        immobilized ? lerp(desiredSpeed, 0, step) : maximumSpeed * inverseLerp(stoppingGap, fullSpeedGap, distance);
    // The angle is taken from straight along +z, so a car that faces the other way would be turned
    // round. In two-way mode the cars therefore keep their heading.
    if (!twoWay_) {
        const Quat steeringAngle = euler(0, immobilized ? 0 : steer(), 0);
        rigid->turnTo(slerp(rotation(), steeringAngle, 3 * step));
    }
    rigid->setVelocity(lerp(rigid->velocity(), object().forward() * desiredSpeed, 3 * step));
    rigid->setAngularVelocity(lerp(rigid->angularVelocity(), {}, 10 * step));
}

float Mivo_TrafficCar::steer() {
    const std::vector<float>& lines = Mivo_TrafficPooling::Instance->lines;
    // Asked first, as it may end the change and move `currentLine` on.
    if (changingLines != ChangingLines::Straight) return yawTowards(lines[followLaneChange()]);
    const float middle = lines.at(currentLine);
    // A car knocked further than this from its lane just drives straight on.
    return std::abs(middle - position().x) < laneHalfWidth ? yawTowards(middle) : 0;
}

// It straightens up early, or it would come to rest beyond the middle of the lane.
float Mivo_TrafficCar::yawTowards(float x) const {
    // The drift still to come is taken off. With 0.5 m to go at 0.5 m/s, 0.2 m remains, which
    // gives 1.2 degrees; 2 m from standstill would give 12, and is held to 5.
    const float miss = x - position().x - rigid->velocity().x * steeringLag;
    return clamp(miss * yawPerMetre, -laneChangeYaw, laneChangeYaw);
}

// Returns the lane to aim for, and ends the change once the car is within half a metre of it or
// past it. `lines` must run from left to right, since a step to the right adds 1.
int Mivo_TrafficCar::followLaneChange() {
    const std::vector<float>& lines = Mivo_TrafficPooling::Instance->lines;
    const int way = changingLines == ChangingLines::Right ? 1 : -1;
    const int next = currentLine + way;

    if (next >= 0 && next < int(lines.size())) {
        // The sign makes one test do for both ways. Going left to a lane at 0, a car at 3.5 has
        // 3.5 m to go, and one at 0.4 has arrived.
        if (float(way) * (lines[next] - position().x) > laneTolerance) {
            signalsOn = way > 0 ? SignalsOn::Right : SignalsOn::Left;
            return next;
        }
        currentLine = next;
    }
    signalsOn = SignalsOn::Off;
    changingLines = ChangingLines::Straight;
    return currentLine;
}

void Mivo_TrafficCar::onTriggerStay(Collider& other) {
    // Passes over other sensors, whatever is not traffic, and the car's own collider.
    if (other.isTrigger || other.object().layer() != trafficLayer() || other.object().isWithin(object())) return;
    distance = kerb::distance(position(), other.position());
}

void Mivo_TrafficCar::onContactEnter(const Contact&) {
    // Contacts just after it was placed do not count as a crash.
    if (immobilized || spawnProtection < protectedTime) return;
    immobilized = true;
    signalsOn = SignalsOn::All;
}

void TrafficTarget::onCreate() { get<Health>()->died.add(*this, &TrafficTarget::OnDead); }

void TrafficTarget::OnDead() {
    deathEffect.create(position(), rotation());
    get<Mivo_TrafficCar>()->immobilized = true;
    // Revived after it is put away, so that it has its health back when it is used again.
    object().setActive(false);
    get<Health>()->revive();

    Mivo_GamePlayHandler& flow = *Mivo_GamePlayHandler::Instance();
    ++flow.trafficDestroy;
    // The flow's count goes up even without a player; the score needs one.
    if (!flow.player) return;
    ++flow.player->trafficDestroyed;
    // The call also extends the combo, so it is made once for each car.
    flow.player->score += float(flow.player->TrafficCarDestroyedBonus());
}

}  // namespace kerb
