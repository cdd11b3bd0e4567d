// The pedals and the wheel of a traffic car, from six feelers and the node ahead.
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "openworld/population/ai_vehicle.h"

namespace kerb {
namespace {

constexpr float playerClearance = 10;  // metres
constexpr float patience = 3;          // seconds stood still before backing away
constexpr float clearRoadTime = 1, turnBrakeTime = 1;
constexpr float fullLock = 65;  // degrees

enum class Feeler { Left, Centre, Right, Back };

}  // namespace

void AIVehicle::onFrame() {
    if (!AIActive) return;
    AIBrake = trafficStop = hitting = false;
    currentFwdSpeed = forwardSpeed;
    raycastSteer = smoothStep(raycastSteer, 0, 10 * time::delta());
    const float push = readSensors();
    if (player && distance(player->position(), raycastPoint->position()) <= playerClearance) AIBrake = true;
    if (RearGear) reverse();

    AIAccel = !AIBrake && !RearGear ? currentFwdSpeed / 50 : stopTimer == patience ? currentFwdSpeed / -100 : 0;
    raycastSteer = smoothStep(raycastSteer, push * 50, 5 * time::delta());
    AISteer = smoothStep(AISteer, stopTimer == 0 ? targetAngle / 60 : targetAngle / -40, steerSpeed / 3);
    AIControl();
    if (!nextNode) return;
    const Vec3 goal = object().pointToLocal(nextNode->position());
    targetAngle = clamp(degrees(std::atan2(goal.x + widthDistance, goal.z)) + raycastSteer, -fullLock, fullLock);
    brakeForTurn();
}

/// Returns how hard obstacles push the car to the right.
float AIVehicle::readSensors() {
    const std::pair<Feeler, Vec2> feelers[] = {
        {Feeler::Left, {-1, 7}},
        {Feeler::Centre, {0, 10}},
        {Feeler::Right, {1, 7}},
        {Feeler::Left, {-3, 6}},
        {Feeler::Back, {0, -rayCastBackLentgh}},
        {Feeler::Right, {3, 6}},
    };
    const Pose& sensor = raycastPoint->pose();
    float leftPush = 0, rightPush = 0;
    for (int i = 0; i < int(std::size(feelers)); ++i) {
        const auto [feeler, aim] = feelers[i];
        const Vec3 direction = sensor.rotation * normalised(Vec3(aim.x * rayCastAngle, 0, aim.y * rayCastLentgh));
        const auto hit = physics::raycast(sensor.toWorld({i % 3 - 1, 0, 0}), direction, std::abs(aim.y) * rayCastLentgh,
                                          {.layers = layerMask, .ignore = object()});
        if (!hit || (feeler != Feeler::Back && followsInQueue(*hit))) continue;
        hitting = true;
        if ((feeler == Feeler::Left || feeler == Feeler::Right) && vehicleSpeed > 10) currentFwdSpeed -= 1;
        switch (feeler) {
            case Feeler::Left:
                leftPush = 10 - hit->distance;
                if (hit->distance < 0.5f) startReversing(2, 5);
                break;
            case Feeler::Centre:
                leftPush = 5;
                if (hit->distance < 5) startReversing(5, 10);
                break;
            case Feeler::Right:
                rightPush = hit->distance - 10;
                if (hit->distance < 0.5f) startReversing(2.5f, 5);
                break;
            case Feeler::Back: AIBrake |= vehicleSpeed > 0; break;
        }
    }
    return leftPush + rightPush;
}

/// Traffic that goes the same way is waited behind, not swerved round.
bool AIVehicle::followsInQueue(const Hit& hit) {
    const Ref<AIVehicle> other = hit.collider->getInParent<AIVehicle>();
    if (!other || other->vehicleStatus != VehicleStatus::AI || std::abs(dot(rotation(), other->rotation())) <= 0.5f)
        return false;
    trafficStop |= other->trafficStop;
    AIBrake = true;
    return true;
}

void AIVehicle::startReversing(float shortestWait, float longestWait) {
    if (waitingTime == 0 && !RearGear) {
        waitingTime = dice().range(shortestWait, longestWait);
        if (horn) horn->play();
    }
    RearGear = true;
}

/// Waits, stands, backs away while anything is still felt, and drives on after a clear second.
void AIVehicle::reverse() {
    if (waitingTime != 0) {
        waitingTime = moveTowards(waitingTime, 0, time::delta());
    } else if (hitting) {
        AIBrake |= stopTimer != patience;
        stopTimer = moveTowards(stopTimer, patience, time::delta());
        hittingTimer = 0;
    } else {
        hittingTimer = moveTowards(hittingTimer, clearRoadTime, time::delta());
        if (hittingTimer < clearRoadTime) return;
        stopTimer = 0;
        RearGear = false;
    }
}

void AIVehicle::brakeForTurn() {
    if (std::abs(targetAngle) <= turnThreshold || BrakeSign) return;
    brakeTimer += time::delta();
    BrakeSign = brakeTimer >= turnBrakeTime;
    AIBrake = !BrakeSign;
    if (BrakeSign) brakeTimer = 0;
}

}  // namespace kerb
