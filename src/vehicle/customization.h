#pragma once

#include "engine/core/colour.h"
#include "vehicle/highway_car.h"

namespace kerb {

/// The wheels that a car can change to.
struct Zavik_ChangableWheels_Mivo {
    struct ChangableWheels {
        Template wheel;
    };

    static constexpr char path[] = "ZavikAssets/Zavik_ChangableWheels_Mivo";
    static constexpr float modelRadius = 0.34f;  // of every template; each is scaled to the car that it goes on
    static std::shared_ptr<Zavik_ChangableWheels_Mivo> Instance();

    std::vector<ChangableWheels> wheels;
};

/// Tunes a car while the game runs, and keeps that tuning under the name of the car's object.
namespace Zavik_Customization_Mivo {

using Car = CarController;

/// Takes the controls from the driver, or ends the previews and gives them back.
void SetCustomizationMode(Ref<Car> car, bool state);
/// Has the wheel models placed again, though the car is at rest.
void UpdateZavik(Car& car);
void RepairCar(Car& car);

// Looks
void SetSmokeParticle(Car& car, bool preview);
void SetExhaustFlame(Car& car, bool preview);
void SetSmokeColor(Car& car, Colour colour);
/// Switches the low beams on, to show it.
void SetHeadlightsColor(Car& car, Colour colour);
void ChangeWheels(Car& car, const Template& wheel);

// Suspension. Extra rear wheels take the rear camber and distance.
void SetFrontCambers(Car& car, float camber);
void SetRearCambers(Car& car, float camber);
/// 0 sits lowest.
void SetFrontSuspensionsTargetPos(Car& car, float height);
void SetRearSuspensionsTargetPos(Car& car, float height);
void SetFrontSuspensionsDistances(Car& car, float distance);
void SetRearSuspensionsDistances(Car& car, float distance);
void SetFrontSuspensionsSpringForce(Car& car, float spring);
void SetRearSuspensionsSpringForce(Car& car, float spring);
void SetFrontSuspensionsSpringDamper(Car& car, float damper);
void SetRearSuspensionsSpringDamper(Car& car, float damper);

// Drivetrain. The first three hold their values to what a car can use.
void SetMaximumSpeed(Car& car, float speed);
void SetMaximumTorque(Car& car, float torque);
void SetMaximumBrake(Car& car, float torque);
void SetDrivetrainMode(Car& car, Car::WheelType mode);
void SetGearShiftingThreshold(Car& car, float threshold);
void SetClutchThreshold(Car& car, float threshold);
/// For every car.
void SetTransmission(bool automatic);

// Switches. Those that change how the car drives wake it.
void SetNOS(Car& car, bool on);
void SetTurbo(Car& car, bool on);
void SetUseExhaustFlame(Car& car, bool on);
void SetRevLimiter(Car& car, bool on);
void SetClutchMargin(Car& car, bool on);
void SetSteeringSensitivity(Zavik_CarControllerV3_Mivo& car, bool on);
inline void SetABS(Car& car, bool on) { car.ABS = on; }
inline void SetESP(Car& car, bool on) { car.ESP = on; }
inline void SetTCS(Car& car, bool on) { car.TCS = on; }
inline void SetSH(Car& car, bool on) { car.steeringHelper = on; }
void SetSHStrength(Car& car, float strength);

// The store
void SaveStats(Car& car);
/// Whatever was never saved stays as it is.
void LoadStats(Car& car);
/// Copies the tuning of `defaultCar`, with white smoke and lamps, and saves it.
void ResetStats(Car& car, Car& defaultCar);

}  // namespace Zavik_Customization_Mivo
}  // namespace kerb
