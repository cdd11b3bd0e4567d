#include "vehicle/anti_roll.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace kerb {
namespace {

/// 0 fully compressed, 1 hanging free.
float travelOf(const WheelCollider& wheel) {
    const auto& hit = wheel.groundHit();
    if (!hit) return 1;
    // Held to its range: just after the car is moved by hand, the last touch may lie far away.
    return inverseLerp(0, wheel.suspensionDistance, -wheel.object().pointToLocal(hit->point).y - wheel.radius);
}

void lift(const WheelCollider& wheel, float force) {
    if (wheel.grounded()) wheel.body()->addForceAt(wheel.object().up() * force, wheel.position());
}

}  // namespace

void tieWheels(const WheelCollider& first, const WheelCollider& second, float stiffness) {
    if (stiffness == 0) return;
    const float force = (travelOf(first) - travelOf(second)) * stiffness;
    lift(first, -force);
    lift(second, force);
}

}  // namespace kerb
