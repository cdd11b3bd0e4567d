#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/run_state.h"
#include "engine/scene/component.h"

namespace kerb {

class Mivo_GamePlayHandler;
class Mivo_RoadPooling;
class RigidBody;
class Zavik_CarControllerV3_Mivo;

/// Keeps the score of the player's car, runs its clock or gauge, and ends the play when it crashes.
class Mivo_PlayerHandler : public Component {
public:
    static constexpr int left = 0, right = 1;  // the side of a near miss
    static constexpr int bustedMarkerIndex = 7;
    static constexpr float fullGauge = 100;

    static inline Ref<Mivo_PlayerHandler> instance;
    static inline RunLocal<Event<Mivo_PlayerHandler&>> OnPlayerSpawned, OnPlayerDied;
    /// With the points and the side.
    static inline RunLocal<Event<Mivo_PlayerHandler&, int, int>> OnNearMiss;
    /// With the points.
    static inline RunLocal<Event<Mivo_PlayerHandler&, int>> OnTrafficDestroyed;

    Ref<Zavik_CarControllerV3_Mivo> carController;
    Ref<Object> wreckSmoke;  // shown once the car is done for

    bool gameOver = false;
    float score = 0;
    float speed = 0;     // km/h
    float distance = 0;  // km
    int nearMisses = 0, trafficDestroyed = 0;
    int combo = 0, maxCombo = 0, trafficCombo = 0, maxTrafficCombo = 0;

    // Seconds
    float timeLeft = 100;
    float highSpeedCurrent = 0, highSpeedTotal = 0;
    float opposideDirectionCurrent = 0, opposideDirectionTotal = 0;
    float highSpeedTotal_wothoutTopSpeed = 0;  // at any speed
    float distance_withSpeed = 0;
    float timeWithKM() const { return highSpeedTotal_wothoutTopSpeed; }

    // The bomb's gauge, or the lead over the police
    bool bombTriggered = false;
    float bombHealth = fullGauge;

    void OnGameOver();
    /// Extends the combo of destroyed cars, and returns the points that it announces.
    int TrafficCarDestroyedBonus();

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContactEnter(const Contact& contact) override;

    bool scoring() const;
    void runTimers();
    void runMode();
    /// Returns whether it has run out.
    bool runGauge(float refillRate, float drainRate);
    void explode();
    Routine getBusted();
    void wreck();
    void returnToRoad();
    void watchSide(int side, std::optional<std::string>& alongside);
    Ref<Collider> trafficAlong(Vec3 direction, float reach) const;

    Ref<Mivo_GamePlayHandler> flow_;
    Ref<Mivo_RoadPooling> roadPooling;
    Ref<RigidBody> rigid;
    Vec3 previousPosition;
    float comboTime = 0, trafficComboTime = 0;
    std::optional<std::string> currentTrafficCarNameLeft, currentTrafficCarNameRight;  // of the car alongside
    bool busted_ = false;
};

}  // namespace kerb
