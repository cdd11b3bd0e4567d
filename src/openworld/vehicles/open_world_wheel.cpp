/*
 * Adapts a car wheel to this game: it supplies the ground materials, hands over to the drift when
 * the car's controller reports drift mode, and lays skid marks while the tyre slips.
 */
#include "openworld/vehicles/open_world_wheel.h"

#include "engine/physics/rigid_body.h"
#include "openworld/vehicles/open_world_car.h"
#include "vehicle/shared_asset.h"
#include "vehicle/skid_marks.h"

namespace kerb {

const GroundMaterials& Zavik_WheelCollider::ZavikGroundMaterials() const {
    return requiredAsset<Zavik_GroundMaterials_Original>();
}

void Zavik_WheelCollider::shapeFriction() {
    if (static_cast<const Zavik_CarControllerV3&>(*carController).inDriftMode()) Drift();
}

void Zavik_WheelCollider::markGround() {
    const auto& hit = wheelCollider().groundHit();
    // A mark on something that moves would be left hanging in the air.
    if (!skidmarks || !skids() || !hit->collider || hit->collider->body()) {
        // Dropping the last mark makes the next one start a new strip instead of being joined
        // across the gap.
        lastSkidmark = SkidMarkRing::noMark;
        return;
    }
    const float darkness = lerp(0.25f, 0.7f, totalSlip - skiddingSlip);
    lastSkidmark = skidmarks->AddSkidMark(hit->point, hit->normal, darkness, lastSkidmark);
}

}  // namespace kerb
