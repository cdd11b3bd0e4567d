// What carries a car where its own wheels could not: round a loop, along a rival's line, under a parachute.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

class RigidBody;

/// A way through space, as poses a metre apart.
struct Rails {
    std::vector<Pose> poses;

    float length() const { return float(poses.size()) - 1; }
    /// `across` metres to the right. A distance beyond either end is held to it.
    Pose at(float distance, float across) const;
    /// Sets a body's motion for this step, so that it keeps to the rails and moves on at `speed`.
    void carry(RigidBody& body, float distance, float across, float speed) const;
};

/// A volume at the foot of a loop. It holds a car to the track all the way round; the driver still picks the lane.
class LoopGuide : public Component {
public:
    Rails rails;
    float laneReach = 4;  // metres either side of the middle

private:
    void onTriggerEnter(Collider& other) override;
    Routine guide(Ref<RigidBody> body);

    Job ride_;
};

/// The stunt race's rival, which sets off with the start signal and pulls up at the end of its rails.
class StuntRival : public Component {
public:
    Rails rails;
    float lane = 0;  // metres right of the middle
    float pace = 0;  // m/s
    std::vector<Ref<Object>> wheels;
    float wheelRadius = 0.35f;

private:
    void onPhysicsStep() override;

    float distance_ = 0, speed_ = 0;
};

/// On the player's parachute. While that is open the car below it sinks gently, and the steering drifts it sideways.
class ParachuteGlide : public Component {
public:
    static constexpr float airspeed = 32, sinkRate = 8;  // m/s

private:
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;

    Quat course_;
};

}  // namespace kerb
