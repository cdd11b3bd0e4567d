#pragma once

#include "vehicle/car_wheel.h"

namespace kerb {

/// A wheel of a car of the city or the races: it leaves marks, and lets go in the drift behaviour.
class Zavik_WheelCollider : public CarWheel {
    const GroundMaterials& ZavikGroundMaterials() const override;
    void shapeFriction() override;
    void markGround() override;
};

}  // namespace kerb
