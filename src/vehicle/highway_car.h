#pragma once

#include "engine/core/event.h"
#include "engine/core/run_state.h"
#include "vehicle/car_controller.h"

namespace kerb {

class HighwayRoad;

/// A car of the highway, which runs along +z: it never stops, straightens up by itself and stays on the road.
class Zavik_CarControllerV3_Mivo : public CarController {
public:
    using onZavikPlayerSpawned = Event<Zavik_CarControllerV3_Mivo&>;
    /// Raised when a car starts and whenever one is enabled.
    static inline RunLocal<onZavikPlayerSpawned> OnZavikPlayerSpawned;

    float minimumSpeed = 20;  // below it the car gives gas by itself and cannot brake
    bool useHelpersForHighway = true;
    float highwaySteeringHelper = 4, highwayBrakingHelper = 4;
    bool steerAngleSensitivityAdjuster = false;
    float verticalAngle = 0;  // -2..2: the steering that brings the car back to the road's direction
    Ref<HighwayRoad> roadPooling;

    CustomZavikSettings& ZavikSettings() const override;
    float braking() const override;
    float steering() const override;
    void StartEngine() override;
    /// Steers by tilt or by buttons, as the player last chose.
    void GetControllerType();
    /// For a car that is being built by hand: gives every wheel model a plain wheel of its size.
    void CreateWheelColliders();
    SavedSwitch steeringSwitch() override { return {"SteeringSensitivity", steerAngleSensitivityAdjuster}; }

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    float throttleFloor() const override { return minGasInput; }
    ClipPtr hornOrSiren() const override;

    void applyHighwayPreset();
    /// Takes from a steering input whatever leads further off the road.
    float keptOnRoad(float steer) const;

    float minGasInput = 0;
};

}  // namespace kerb
