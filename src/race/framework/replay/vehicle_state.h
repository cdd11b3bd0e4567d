#pragma once

#include "engine/scene/object.h"

namespace kerb::Pelto {

class RaceVehicle;

/// One physics step of one vehicle, as the replay and the ghost both record it.
struct VehicleState {
    Vec3 Position;
    Quat Rotation;
    Vec3 Velocity, AngularVelocity;
    float Throttle = 0, Brake = 0, Handbrake = 0, Steer = 0;
    Quat chassisRot;  // a motorbike's lean

    static VehicleState of(const RaceVehicle& vehicle);
    /// At normal speed the body stays alive, so that wheels turn and smoke; at any other it is carried.
    void SetVehicleStateFromReplayFrame(RaceVehicle& vehicle, bool normalSpeed) const;
};

}  // namespace kerb::Pelto
