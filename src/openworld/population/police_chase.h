// Cars that drive themselves at the player.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

class MyOpenWorldManager;
class Zavik_CarControllerV3;

/// What the police and the test driver share: they work the controls of the car on their object.
class CarAutopilot : public Component {
public:
    Ref<Object> player;
    float detectionRadius = 50;
    bool limitSpeed = false;
    float maximumSpeed = 100;  // km/h; the gas is shut at twice this
    float steerInput = 0, gasInput = 0, brakeInput = 0;
    bool isChasing = false;

    bool IsPlayerWithinRadius() const { return distance(position(), player->position()) <= detectionRadius; }

protected:
    void onCreate() override;
    void driveAlong(Vec3 direction);
    /// Hands the inputs to the car, unless it has to back away from something first.
    void FeedZavik();

    Ref<Zavik_CarControllerV3> carController;

private:
    float stalledFor_ = 0, backingUntil_ = 0;  // seconds
};

/// The police car. Showing it starts a chase, which ends in an escape when its time is up.
class AICarController : public CarAutopilot {
public:
    Ref<MyOpenWorldManager> myOpenWorldManager;
    float followDistance = 10;  // it aims this far short of the player
    LayerMask obstacleLayer;
    float wideRayLength = 20, tightRayLength = 10, sideRayLength = 5, rayLengthMultiplier = 1;
    float ChaseDelay = 60, CoolDownDelay = 5;  // seconds

    std::vector<Ref<Object>> ThingsToClose;  // hidden during a chase
    Ref<Object> Stars, CoolDownPanel, EscapeDownPanel;

    /// Ends the chase, if there is one. That is no escape.
    void callOff();

private:
    void onEnable() override { run(chase()); }
    void onFrame() override;
    Routine chase();
    void showWanted(bool wanted);
    void ChasePlayer();
    void ObstacleAvoidance();
};

/// Laps its waypoints, and leans towards the player who comes near.
class TestCarController : public CarAutopilot {
public:
    std::vector<Ref<Object>> waypoints;
    float waypointDistanceThreshold = 5;
    int currentWaypointIndex = 0;

private:
    void onFrame() override;
    void StartChasing(Vec3 toWaypoint);
    void FollowWaypoints(Vec3 toWaypoint);
};

/// A plain rigid body that rams the player, bounces off and comes again.
class RelentlessPoliceChase : public Component {
public:
    Ref<Object> player;
    float chaseSpeed = 15;
    float impactForce = 1000;   // N·s
    float recoveryTime = 0.5f;  // seconds

private:
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;

    bool isRecovering = false;
};

}  // namespace kerb
