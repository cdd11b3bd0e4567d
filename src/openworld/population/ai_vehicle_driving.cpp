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
constexpr float queueGap = 3, oncomingGap = 2;  // metres
constexpr float deceleration = 4.5f;            // m/s², under the brakes
constexpr float turningSpeed = 25;              // as `vehicleSpeed`
constexpr float fullLock = 65;                  // degrees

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
    if (nextNode) aimAtNextNode();
    brakeForTurn();
}

void AIVehicle::aimAtNextNode() {
    const Vec3 goal = object().pointToLocal(nextNode->position());
    targetAngle = clamp(degrees(std::atan2(goal.x + widthDistance, goal.z)) + raycastSteer, -fullLock, fullLock);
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
        if (!hit || (feeler != Feeler::Back && keepsBehind(*hit))) continue;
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

/// People and vehicles with a driver are waited for, not swerved round, and a stop at the lights passes back along
/// the queue. Traffic that comes the other way keeps its own lane, and counts only when it is about to touch.
bool AIVehicle::keepsBehind(const Hit& hit) {
    const Ref<AIVehicle> other = hit.collider->getInParent<AIVehicle>();
    if (other ? other->isEmpty() : hit.collider->object().layer() != layers::people) return false;
    const bool traffic = other && other->vehicleStatus == VehicleStatus::AI;
    if (traffic && std::abs(dot(rotation(), other->rotation())) <= 0.5f) return hit.distance > oncomingGap;
    if (hit.distance > queueGap + brakingDistance()) return true;
    trafficStop |= traffic && other->trafficStop;
    AIBrake = true;
    return true;
}

float AIVehicle::brakingDistance() const { return square(get<RigidBody>()->speed()) / (2 * deceleration); }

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
    // Running straight arms the brake for the next turn, unless the car is slow enough for one anyway.
    if (std::abs(targetAngle) <= turnThreshold) BrakeSign = vehicleSpeed < turningSpeed;
    if (std::abs(targetAngle) <= turnThreshold || BrakeSign) return;
    brakeTimer += time::delta();
    BrakeSign = brakeTimer >= turnBrakeTime;
    AIBrake = !BrakeSign;
    if (BrakeSign) brakeTimer = 0;
}

}  // namespace kerb
