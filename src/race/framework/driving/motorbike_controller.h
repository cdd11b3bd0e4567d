#pragma once

#include "race/framework/driving/racing_machine.h"

namespace kerb::Pelto {

/// A racing motorbike. Its body never rolls; only its `chassis`, which carries all that is seen of it, leans.
class Motorbike_Controller : public RacingMachine {
public:
    float leanAmount = 60;  // degrees for each radian a second of turning
    float maxLeanAngle = 40;
    float leanDamping = 2.5f;  // per second
    Ref<Object> frontWheelTransform, rearWheelTransform, handlebars;
    Ref<WheelCollider> frontWheelCollider, rearWheelCollider;

    Motorbike_Controller();
    bool isMotorbike() const override { return true; }

private:
    void onStart() override;
    std::span<Wheel> drivenWheels() override { return std::span(wheels).last(1); }
    const WheelCollider& gearWheel() const override;
    void alignWheelModels() override;
    void stabilise() override;

    float lean = 0;
    std::array<float, 2> spin_{};  // of each wheel, degrees
    Quat handlebarsRest_;
};

}  // namespace kerb::Pelto
