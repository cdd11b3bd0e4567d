// How a row of the fleet drives.
#pragma once

#include "content/models/fleet.h"

namespace kerb {

class CarController;
class WheelCollider;
class Zavik_CarControllerV3;
class Zavik_CarControllerV3_Mivo;

namespace carTuning {

inline constexpr float asphaltGrip = 1.5f;  // a tyre's stiffness
inline constexpr float wheelDamping = 0.25f;

/// What the physics takes it to weigh: the extremes are drawn in, so that one nitro and one wall suit them all.
float massOf(const fleet::Vehicle& vehicle);
Vec3 centreOfMassOf(const fleet::Vehicle& vehicle);
/// Adds a sprung wheel to `parent`, hung so that it rests at `hub`.
WheelCollider& addWheel(Object& parent, std::string name, Vec3 hub, const fleet::Vehicle& vehicle);

void tune(Zavik_CarControllerV3& car, const fleet::Vehicle& vehicle);
void tune(Zavik_CarControllerV3_Mivo& car, const fleet::Vehicle& vehicle);

}  // namespace carTuning
}  // namespace kerb
