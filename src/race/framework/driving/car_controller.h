#pragma once

#include "race/framework/driving/racing_machine.h"

namespace kerb::Pelto {

/// A racing car: an opponent's, or a track car of the player's.
class Car_Controller : public RacingMachine {
public:
    enum class Propulsion { RWD, FWD };

    Propulsion _propulsion = Propulsion::RWD;
    float handbrakeTourque = 6000;  // N·m
    float antiRollAmount = 8000;    // N for a full travel of difference
    Ref<Object> FL_Wheel, FR_Wheel, RL_Wheel, RR_Wheel;
    Ref<WheelCollider> FL_WheelCollider, FR_WheelCollider, RL_WheelCollider, RR_WheelCollider;
    Ref<Object> steeringWheel;

    bool isMotorbike() const override { return false; }

private:
    void onStart() override;
    void onFrame() override;
    std::span<Wheel> drivenWheels() override;
    const WheelCollider& gearWheel() const override;
    void alignWheelModels() override;
    void applyHandbrake() override;
    void stabilise() override;
    void resistRoll(const WheelCollider& left, const WheelCollider& right);

    Quat steeringWheelRest_;
};

}  // namespace kerb::Pelto
