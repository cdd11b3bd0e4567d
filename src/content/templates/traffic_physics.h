#pragma once

#include "content/models/fleet.h"

namespace kerb {

class VehicleControl;
struct HitGround;

/// Lets a car that is still being built drive in traffic. `root` needs a `RigidBody` and, by the time it wakes, an
/// `AIVehicle`. Adds the children "Traffic Wheels" (`WheelCollidersAll`) and "Traffic Sounds".
/// The brain's `forwardSpeed` of 3 makes about 11 m/s in a saloon.
VehicleControl& addTrafficPhysics(Object& root, const fleet::Vehicle& vehicle, const fleet::Model& model);

/// Paving, which is whatever has no tag, and the tags "grass" and "sand".
std::vector<HitGround> groundKinds();

}  // namespace kerb
