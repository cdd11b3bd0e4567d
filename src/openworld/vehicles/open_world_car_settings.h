#pragma once

#include "vehicle/car_settings.h"
#include "vehicle/ground_materials.h"

namespace kerb {

/// The settings of the cars in the city and in the races.
struct Zavik_Settings_Original : CarSettings {
    /// `Drift` makes every car slide, from the moment it is chosen; the others leave each car its own handling.
    enum class BehaviorType { Simulator, Racing, SemiArcade, Drift, Fun, Custom };
    enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };

    static constexpr char path[] = "Zavik Assets/Zavik_Settings_Original";
    static constexpr char ZavikVersion[] = "3.2b";
    /// Null when there is no such asset.
    static std::shared_ptr<Zavik_Settings_Original> Instance();

    BehaviorType behaviorType = BehaviorType::Custom;
    MobileController mobileController = MobileController::TouchScreen;
    Key lookBackKB = Key::B;
};

/// Their ground.
struct Zavik_GroundMaterials_Original : GroundMaterials {
    static constexpr char path[] = "Zavik Assets/Zavik_GroundMaterials_Original";
};

}  // namespace kerb
