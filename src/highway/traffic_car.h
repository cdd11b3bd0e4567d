#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"

namespace kerb {

class BoxCollider;
class Light;
class RigidBody;

/// Keeps its lane and its distance, changes lane now and then, and stops with its hazard lights on when hit.
class Mivo_TrafficCar : public Component {
public:
    enum class ChangingLines { Straight, Right, Left };
    enum class SignalsOn { Off, Right, Left, All };

    float maximumSpeed = 10;  // m/s; each pass draws its own, up to half as much again
    Ref<BoxCollider> bodyCollider;
    Ref<Object> model;  // swells from nothing when the car is placed, so that it does not blink into view
    std::vector<Ref<Object>> wheelModels;
    std::vector<Ref<Light>> headLights, brakeLights, signalLights;
    ClipPtr engineSound;

    Ref<BoxCollider> triggerCollider;  // senses the car ahead
    int currentLine = 0;
    ChangingLines changingLines = ChangingLines::Straight;
    SignalsOn signalsOn = SignalsOn::Off;
    bool immobilized = false;
    float desiredSpeed = 0;

    /// To either side, unless it is changing already.
    void ChangeLines();
    void OnReAligned();

private:
    static constexpr float clearRoad = 50;  // metres: the gap that it assumes without a car ahead

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onTriggerStay(Collider& other) override;
    void onContactEnter(const Contact& contact) override;

    void createSensor();
    void SpeedUp() { distance = clearRoad; }
    void showLamps();
    /// Returns the yaw to aim at.
    float steer();
    float yawTowards(float x) const;
    /// Signals until the change is made. Returns the lane to head for.
    int followLaneChange();

    Ref<RigidBody> rigid;
    float _maximumSpeed = 10;
    float distance = clearRoad;
    float wheelRotation = 0, signalTimer = 0;
    float spawnProtection = 0;  // seconds since it was placed
    bool headlightsOn = false, twoWay_ = false;
};

/// Blows a traffic car up when the `Health` beside it runs out. The pool brings it back later.
class TrafficTarget : public Component {
public:
    Template deathEffect;

private:
    void onCreate() override;
    void OnDead();
};

}  // namespace kerb
