#pragma once

namespace kerb {

class WheelCollider;

/// An anti-roll bar for one physics step: it lifts the body over the more compressed of two wheels and presses it
/// down over the other. `stiffness` is newtons for a difference of the whole travel.
void tieWheels(const WheelCollider& first, const WheelCollider& second, float stiffness);

}  // namespace kerb
