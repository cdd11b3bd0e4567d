// From the driver's hands and feet to what the wheels get.
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/car_controller.h"

namespace kerb {

// Only the fully automatic gearbox swaps the pedals: there the brake pedal both asks for reverse
// and drives the car backwards. With a lever or manual gears the pedals keep their meaning.
bool CarController::pedalsSwapped() const {
    return direction == -1 && ZavikSettings().useAutomaticGear && !semiAutomaticGear;
}

float CarController::throttle() const {
    constexpr float starvedFuel = 0.25f;
    if (fuelInput <= starvedFuel || changingGear || cutGas) return 0;
    // In swapped reverse a brakeInput of 0.8 gives a throttle of 0.8, and the floor is not added.
    // The clamp also turns the negative gas of a held brake key into 0.
    return clamp01(pedalsSwapped() ? brakeInput : gasInput + throttleFloor());
}

float CarController::braking() const {
    if (cutGas && ZavikSettings().useAutomaticGear && !semiAutomaticGear) return 0;
    return clamp01(pedalsSwapped() ? gasInput : brakeInput);
}

float CarController::boost() const {
    constexpr float leastGas = 0.5f;
    return useNOS && NoS > emptyNoS && throttle() >= leastGas ? boostInput : 1;
}

float CarController::forwardVelocity() const { return dot(rigid->velocity(), object().forward()); }

void CarController::readInputs() {
    if (ZavikSettings().controllerType == CarSettings::ControllerType::Keyboard) readKeyboard();
    // Comes after the keyboard, which would otherwise overwrite it.
    if (permanentGas) gasInput = 1;
}

void CarController::readKeyboard() {
    const CarSettings& keys = ZavikSettings();
    gasInput = input::axis(keys.verticalInput);
    // One axis serves both pedals: at -0.6 the brake gets 0.6, and at 0.6 it gets 0.
    brakeInput = clamp01(-gasInput);
    steerInput = input::axis(keys.horizontalInput);
    handbrakeInput = input::held(keys.handbrakeKB);
    boostInput = input::held(keys.boostKB) ? fullBoost : 1;

    // Acts only on the press and the release, so a flag set by other code survives while the key
    // is left alone.
    const auto followKey = [](Key key, bool& flag) {
        if (input::pressed(key)) flag = true;
        if (input::released(key)) flag = false;
    };
    followKey(keys.highBeamHeadlightsKB, highBeamHeadLightsOn);
    followKey(keys.NGear, NGear);

    if (input::pressed(keys.lowBeamHeadlightsKB)) lowBeamHeadLightsOn = !lowBeamHeadLightsOn;
    if (input::pressed(keys.startEngineKB)) KillOrStartEngine();
    if (input::pressed(keys.rightIndicatorKB)) toggleIndicators(IndicatorsOn::Right);
    if (input::pressed(keys.leftIndicatorKB)) toggleIndicators(IndicatorsOn::Left);
    if (input::pressed(keys.hazardIndicatorKB)) toggleIndicators(IndicatorsOn::All);

    if (keys.useAutomaticGear) return;
    if (input::pressed(keys.shiftGearUp)) shiftUp();
    // From first gear, which is 0, this asks for -1, the reverse gear; shifting up from there
    // returns to 0.
    if (input::pressed(keys.shiftGearDown)) shiftDown();
}

}  // namespace kerb
