// The markers and trigger volumes that lie along a course.
#pragma once

#include "engine/scene/component.h"

namespace kerb::Pelto {

enum class CheckpointType { Speedtrap, TimeCheckpoint };

/// A gate that racers book as they pass. One with a speed-trap script beside it also photographs the player.
class Checkpoint : public Component {
public:
    CheckpointType checkpointType = CheckpointType::Speedtrap;
    float timeToAdd = 10;  // seconds

private:
    void onTriggerEnter(Collider& other) override;
};

/// Holds AI drivers to a speed while they are inside it.
class Brakezone : public Component {
public:
    float targetSpeed = 50;  // in the vehicle's unit
};

class SpawnpointContainer : public Component {};
class CheckpointContainer : public Component {};

}  // namespace kerb::Pelto
