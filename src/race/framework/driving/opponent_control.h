#pragma once

#include "engine/scene/component.h"
#include "race/framework/driving/ai_difficulty.h"

namespace kerb {
class RigidBody;
struct Hit;
}  // namespace kerb

namespace kerb::Pelto {

class RaceVehicle;
class Statistics;

/// An AI driver. It chases its racer's look-ahead point, eases off for bends, and feels its way past others.
class OpponentControl : public Component {
public:
    enum class AiState { FollowingPath, Overtaking };

    AiDifficulty difficulty = AiDifficulty::Meduim;
    bool isPlayer_Ai = false;  // it shares the vehicle with the player, and gives way by the race manager's flags
    bool randomBehaviour = true;

    // Pedals
    float accelerationSensitivity = 1, brakeSensitivity = 1;
    float accelerationWander = 0.1f;  // 0..1: how far the throttle strays
    float accelerationFluctationRate = 0.5f;
    float cautionSpeed = 0.3f;  // of the top speed, when fully cautious
    float cautionAngle = 45;    // of the bend ahead, that makes it fully cautious
    float cautionAmount = 30;   // degrees that each radian a second of spin counts as
    float brakeSpeed = 50;      // in a brake zone, or once knocked out
    float nitroProbability = 0.5f;

    // Steering. Lengths in metres.
    float steerSensitivity = 0.01f;  // for each degree off the target
    float avoidanceSensitivity = 0.1f;
    float maxWanderDistance = 3, wanderRate = 0.1f;
    float overtakeStrength = 1.5f;  // how far it pulls out
    float maxOvertakeTime = 5;
    float respawnTime = 10;  // seconds stuck

    // Sensors
    float forwardDistance = 18, forwardLateralDistance = 1.5f, sidewayDistance = 2.5f, angleDistance = 8;
    float sensorHeight = 0;

    AiState aiState = AiState::FollowingPath;

    void SetDifficulty(AiDifficulty preset);
    void RandomizeAIBehaviour();
    void EndOvertake();

private:
    // opponent_control.cpp
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    float wantedThrottle() const;
    float wantedSteer() const;
    void workPedals(float throttle);
    void turnWheel(float newSteer);
    bool reversing() const { return reverseTimer > 0; }
    void checkStuck();
    Routine burstOfNitro();
    // opponent_senses.cpp
    void onContactEnter(const Contact& contact) override;
    void sense();
    std::optional<Hit> probe(float sideways, float angle, float reach) const;
    static Ref<Statistics> rivalIn(const std::optional<Hit>& hit);
    void overtake(Object& rival);
    void continueOvertake();

    Ref<Statistics> stats;
    Ref<RaceVehicle> vehicle_;
    Ref<RigidBody> body_;
    Ref<Object> overtakeTarget;
    float randomValue = 0;  // its own row of the noise
    float avoidanceSteer = 0, avoidOffset = 0;
    float stuckTimer = 0, overtakeCounter = 0;
    float reverseTimer = 0;       // seconds left of backing away
    bool somethingFront = false;  // anything at all, even a racer that others drive through
    bool brakezone = false;
};

}  // namespace kerb::Pelto
