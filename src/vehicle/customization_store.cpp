// What of a car's tuning is saved, and under which keys.
#include "engine/platform/preferences.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "vehicle/car_lights.h"
#include "vehicle/car_wheel.h"
#include "vehicle/customization.h"
#include "vehicle/saved_tuning.h"

namespace kerb::Zavik_Customization_Mivo {
namespace {

const WheelCollider& front(const Car& car) { return car.FrontLeftWheelCollider->wheelCollider(); }
const WheelCollider& rear(const Car& car) { return car.RearLeftWheelCollider->wheelCollider(); }

/// What a car can drive with; a damaged store may hold anything.
struct Range {
    // Both ends are allowed values.
    float least, most;
};

// Wider than the menu's sliders, so that a spring of 200000 set by code survives a load. A stored
// clutch share of 7 is loaded as 1, and one of 0 as 0.05.
constexpr Range camber{-45, 45}, travel{0, 1}, spring{1000, 500000}, damper{100, 50000}, share{0.05f, 1};
// Infinite ends let the clamp in LoadStats pass the number unchanged; the setters for speed, brake
// and torque do the limiting.
constexpr Range heldBySetter{-infinity, infinity};

// One row serves saving, loading and resetting, so read and apply must concern the same quantity:
// a reset feeds what was read from one car straight into apply on another.
struct SavedNumber {
    // Joined to the name of the car's object to make the key. Changing it cuts off values that are
    // already saved.
    const char* suffix;
    float (*read)(const Car&);
    // A setter and not a plain field, so that a loaded number takes the same road as one from the
    // menu.
    void (*apply)(Car&, float);
    Range range;
};

// clang-format off
constexpr SavedNumber numbers[] = {
    {"_FrontCamber", [](auto& car) { return car.FrontLeftWheelCollider->camber; }, SetFrontCambers, camber},
    {"_RearCamber", [](auto& car) { return car.RearLeftWheelCollider->camber; }, SetRearCambers, camber},
    {"_FrontSuspensionsDistance", [](auto& car) { return front(car).suspensionDistance; }, SetFrontSuspensionsDistances, travel},
    {"_RearSuspensionsDistance", [](auto& car) { return rear(car).suspensionDistance; }, SetRearSuspensionsDistances, travel},
    {"_FrontSuspensionsSpring", [](auto& car) { return front(car).suspension.spring; }, SetFrontSuspensionsSpringForce, spring},
    {"_RearSuspensionsSpring", [](auto& car) { return rear(car).suspension.spring; }, SetRearSuspensionsSpringForce, spring},
    {"_FrontSuspensionsDamper", [](auto& car) { return front(car).suspension.damper; }, SetFrontSuspensionsSpringDamper, damper},
    {"_RearSuspensionsDamper", [](auto& car) { return rear(car).suspension.damper; }, SetRearSuspensionsSpringDamper, damper},
    {"_MaximumSpeed", [](auto& car) { return car.maxspeed; }, SetMaximumSpeed, heldBySetter},
    {"_MaximumBrake", [](auto& car) { return car.brakeTorque; }, SetMaximumBrake, heldBySetter},
    {"_MaximumTorque", [](auto& car) { return car.engineTorque; }, SetMaximumTorque, heldBySetter},
    {"_GearShiftingThreshold", [](auto& car) { return car.gearShiftingThreshold; }, SetGearShiftingThreshold, share},
    {"_ClutchingThreshold", [](auto& car) { return car.clutchInertia; }, SetClutchThreshold, share},
};
// clang-format on

struct SharedSwitch {
    const char* suffix;
    // A pointer to the member lets one loop handle all the flags. They are written directly,
    // without a setter.
    bool Car::* flag;
};

// Saves already hold these keys, some with an underscore and some without.
constexpr SharedSwitch switches[] = {
    {"_ABS", &Car::ABS},
    {"_ESP", &Car::ESP},
    {"_TCS", &Car::TCS},
    {"_SH", &Car::steeringHelper},
    {"NOS", &Car::useNOS},
    {"Turbo", &Car::useTurbo},
    {"ExhaustFlame", &Car::useExhaustFlame},
    {"RevLimiter", &Car::useRevLimiter},
    {"ClutchMargin", &Car::useClutchMarginAtFirstGear},
};

constexpr char drivetrainSuffix[] = "_DrivetrainMode";
constexpr char headlightsSuffix[] = "_HeadlightsColor", smokeSuffix[] = "_WheelsSmokeColor";
// Indexed by the number of the WheelType, so the order must follow the enum.
constexpr std::array<std::string_view, 4> drivetrains{"FWD", "RWD", "AWD", "BIASED"};

/// "BIASED" is saved but never applied, since its bias is not saved with it.
void applyDrivetrain(Car& car, std::string_view name) {
    // A name that matches none of the three, such as an empty one, leaves the drivetrain as it is.
    for (const Car::WheelType mode : {Car::WheelType::FWD, Car::WheelType::RWD, Car::WheelType::AWD}) {
        if (name == drivetrains[int(mode)]) SetDrivetrainMode(car, mode);
    }
}

// A number past the last name throws here instead of reading beyond the array.
std::string_view drivetrainOf(const Car& car) { return drivetrains.at(int(car._wheelTypeChoise)); }

}  // namespace

void SaveStats(Car& car) {
    // A car named Truck gets keys such as Truck_FrontCamber and TruckNOS. Cars whose objects share
    // a name therefore share one saved tuning.
    const std::string& name = car.object().name;
    for (const SavedNumber& number : numbers) prefs::setFloat(name + number.suffix, number.read(car));
    prefs::setString(name + drivetrainSuffix, std::string(drivetrainOf(car)));
    if (!car.headLights.empty())
        prefs::setColour(name + headlightsSuffix, car.headLights.front()->get<Light>()->colour);
    // The first emitter of the rear left wheel stands for all. A car without smoke writes no
    // colour, and a colour saved earlier under its name stays.
    if (const auto& smoke = car.RearLeftWheelCollider->allWheelParticles; !smoke.empty()) {
        prefs::setColour(name + smokeSuffix, smoke.front()->startColour);
    }
    for (const SharedSwitch& saved : switches) prefs::setBool(name + saved.suffix, car.*saved.flag);
    // Kept out of the table because the car itself supplies both the suffix and the flag.
    prefs::setBool(name + car.steeringSwitch().suffix, car.steeringSwitch().on);
}

void LoadStats(Car& car) {
    const std::string& name = car.object().name;
    for (const SavedNumber& number : numbers) {
        // The car's present value is the fallback for a key that was never written.
        const float stored = prefs::getFloat(name + number.suffix, number.read(car));
        number.apply(car, clamp(stored, number.range.least, number.range.most));
    }
    applyDrivetrain(car, prefs::getString(name + drivetrainSuffix));
    // With no stored colour the setter is not called at all, which matters because it also
    // switches the low beams on.
    if (const auto colour = prefs::getColour(name + headlightsSuffix)) SetHeadlightsColor(car, *colour);
    if (const auto colour = prefs::getColour(name + smokeSuffix)) SetSmokeColor(car, *colour);
    for (const SharedSwitch& saved : switches) car.*saved.flag = prefs::getBool(name + saved.suffix, car.*saved.flag);
    const Car::SavedSwitch steering = car.steeringSwitch();
    // The struct is const but its flag refers to the one in the car, so this assignment changes
    // the car.
    steering.on = prefs::getBool(name + steering.suffix, steering.on);
}

void ResetStats(Car& car, Car& defaultCar) {
    // No clamp here, since the numbers come from a car and not from the store.
    for (const SavedNumber& number : numbers) number.apply(car, number.read(defaultCar));
    // If the default car is biased, this changes nothing and the car keeps its own mode.
    applyDrivetrain(car, drivetrainOf(defaultCar));
    SetHeadlightsColor(car, colours::white);
    SetSmokeColor(car, colours::white);
    for (const SharedSwitch& saved : switches) car.*saved.flag = defaultCar.*saved.flag;
    car.steeringSwitch().on = defaultCar.steeringSwitch().on;
    // Comes last, so that what is saved is what the setters made of the values.
    SaveStats(car);
}

}  // namespace kerb::Zavik_Customization_Mivo
