/*
 * Carries the controls of the tuning menu to one car, and the car's values back to the controls. A
 * handler reads the control that fired, bounds the value where the menu has limits of its own, and
 * passes it to the tuning functions, which change the car. CheckUIs goes the other way and has to
 * run whenever the car changes by another road, as after loading or on entering customization
 * mode. Apart from CheckUIs, the handlers that touch the car expect one to be set.
 */
#include "vehicle/customization_menu.h"

#include "engine/core/numbers.h"
#include "vehicle/car_wheel.h"
#include "vehicle/customization.h"

namespace kerb {
namespace {

namespace tuning = Zavik_Customization_Mivo;
using Menu = Zavik_CustomizerExample_Mivo;

// Narrower than what the store accepts, which is 1000 to 500000, so a loaded spring can lie beyond
// the slider's reach. A slider at 4000 gives 10000.
float springOf(const Slider& slider) { return clamp(slider.value(), 10000, 100000); }
float damperOf(const Slider& slider) { return clamp(slider.value(), 1000, 10000); }

/// Text that is no number leaves the value as it was: an emptied field or a slip of the finger would otherwise take
/// the car down to 10 km/h, or leave it without brakes.
float StringToFloat(const InputField& field, float unchanged) {
    // Only text that fails to parse falls back: "abc" with a present speed of 240 gives 240, while
    // "0" is a number and goes on to the setter, which holds it to its own limits.
    return parseFloat(field.label->text).value_or(unchanged);
}
void showNumber(InputField& field, float value) { field.label->text = fmt::format("{}", value); }

}  // namespace

// Fills in only what was left unset. The frame handler uses both without a test, so both must be
// found here at the latest.
void Zavik_UISliderTextReader_Mivo::onStart() {
    if (!slider) slider = getInParent<Slider>();
    if (!text) text = getInChildren<Label>();
}

// Written anew each frame, so a value that code gives the slider, as CheckUIs does, shows as well
// as one that was dragged.
void Zavik_UISliderTextReader_Mivo::onFrame() { text->text = fixed(slider->value(), 1); }

void Menu::SetCustomizationMode(bool state) {
    // The mode changes first and the controls are filled after it. On leaving they are not
    // touched, since nobody is about to use them.
    tuning::SetCustomizationMode(car, state);
    if (state) CheckUIs();
}

void Menu::CheckUIs() {
    // With no car the controls keep what they show.
    if (!car) return;
    // The left wheel speaks for its whole axle, here as in the store.
    const WheelCollider& front = car->FrontLeftWheelCollider->wheelCollider();
    const WheelCollider& rear = car->RearLeftWheelCollider->wheelCollider();
    frontCamber->setValue(car->FrontLeftWheelCollider->camber);
    rearCamber->setValue(car->RearLeftWheelCollider->camber);
    frontSuspensionDistances->setValue(front.suspensionDistance);
    rearSuspensionDistances->setValue(rear.suspensionDistance);
    frontSuspensionDampers->setValue(front.suspension.damper);
    rearSuspensionDampers->setValue(rear.suspension.damper);
    frontSuspensionSprings->setValue(front.suspension.spring);
    rearSuspensionSprings->setValue(rear.suspension.spring);
    gearShiftingThreshold->setValue(car->gearShiftingThreshold);
    // The slider is called a threshold, but the value behind it is the clutch inertia; the store
    // pairs the two in the same way.
    clutchThreshold->setValue(car->clutchInertia);

    TCS->setOn(car->TCS);
    ABS->setOn(car->ABS);
    ESP->setOn(car->ESP);
    SH->setOn(car->steeringHelper);
    steeringSensitivity->setOn(car->steerAngleSensitivityAdjuster);
    NOS->setOn(car->useNOS);
    turbo->setOn(car->useTurbo);
    exhaustFlame->setOn(car->useExhaustFlame);
    revLimiter->setOn(car->useRevLimiter);
    clutchMargin->setOn(car->useClutchMarginAtFirstGear);
    // The one switch here that is not read from the car itself but from the settings, because it
    // holds for every car.
    transmission->setOn(car->ZavikSettings().useAutomaticGear);

    showNumber(*maxSpeed, car->maxspeed);
    showNumber(*maxBrake, car->brakeTorque);
    showNumber(*maxTorque, car->engineTorque);
    // The dropdown's entries must stand in the order of WheelType, since the enum's number is used
    // as the entry's index.
    drivetrainMode->setValue(int(car->_wheelTypeChoise));
}

void Menu::OpenMenu(Object& menu) {
    // Read before closing, because CloseAllMenus hides this panel too. Asked afterwards, an open
    // panel would look closed and would be opened again instead of hidden.
    const bool wasOpen = menu.activeSelf();
    CloseAllMenus();
    menu.setActive(!wasOpen);
}

void Menu::CloseAllMenus() {
    // A new panel has to join this list, or it stays open beside the others.
    for (const Ref<Object>& menu : {wheelsMenu, configurationMenu, steeringAssistancesMenu, colorsMenu}) {
        menu->setActive(false);
    }
}

void Menu::RepairCar() { tuning::RepairCar(*car); }
void Menu::SaveStats() { tuning::SaveStats(*car); }

void Menu::LoadStats() {
    tuning::LoadStats(*car);
    // Loading writes to the car alone, so the controls would go on showing the tuning from before.
    CheckUIs();
}

void Menu::ChangeWheelsBySlider(const Slider& slider) {
    const auto spares = Zavik_ChangableWheels_Mivo::Instance();
    // The fraction is cut off, so 2.9 picks wheel 2.
    const int index = int(slider.value());
    // A slider may reach further than the list: with four wheels, 0 to 3 change the car and 4 does
    // nothing. The signed size keeps the comparison with an int free of unsigned conversion.
    if (spares && index >= 0 && index < std::ssize(spares->wheels))
        tuning::ChangeWheels(*car, spares->wheels[index].wheel);
}

// Passed on as it is, so the slider's own ends set the limits here.
void Menu::SetFrontCambersBySlider(const Slider& slider) { tuning::SetFrontCambers(*car, slider.value()); }
void Menu::SetRearCambersBySlider(const Slider& slider) { tuning::SetRearCambers(*car, slider.value()); }

void Menu::SetFrontSuspensionTargetsBySlider(const Slider& slider) {
    tuning::SetFrontSuspensionsTargetPos(*car, slider.value());
}

void Menu::SetRearSuspensionTargetsBySlider(const Slider& slider) {
    tuning::SetRearSuspensionsTargetPos(*car, slider.value());
}

void Menu::SetFrontSuspensionDistancesBySlider(const Slider& slider) {
    tuning::SetFrontSuspensionsDistances(*car, slider.value());
}

void Menu::SetRearSuspensionDistancesBySlider(const Slider& slider) {
    tuning::SetRearSuspensionsDistances(*car, slider.value());
}

void Menu::SetFrontSuspensionsSpringForceBySlider(const Slider& slider) {
    tuning::SetFrontSuspensionsSpringForce(*car, springOf(slider));
}

void Menu::SetRearSuspensionsSpringForceBySlider(const Slider& slider) {
    tuning::SetRearSuspensionsSpringForce(*car, springOf(slider));
}

void Menu::SetFrontSuspensionsSpringDamperBySlider(const Slider& slider) {
    tuning::SetFrontSuspensionsSpringDamper(*car, damperOf(slider));
}

void Menu::SetRearSuspensionsSpringDamperBySlider(const Slider& slider) {
    tuning::SetRearSuspensionsSpringDamper(*car, damperOf(slider));
}

void Menu::SetMaximumSpeedByInputField(InputField& field) {
    // The present speed is the fallback, so unreadable text sets the car to what it already had.
    tuning::SetMaximumSpeed(*car, StringToFloat(field, car->maxspeed));
    // Read back from the car, not from the text, because the setter may have limited the number.
    // This also replaces unreadable text with the value in force.
    showNumber(field, car->maxspeed);
}

void Menu::SetMaximumTorqueByInputField(InputField& field) {
    tuning::SetMaximumTorque(*car, StringToFloat(field, car->engineTorque));
    showNumber(field, car->engineTorque);
}

void Menu::SetMaximumBrakeByInputField(InputField& field) {
    tuning::SetMaximumBrake(*car, StringToFloat(field, car->brakeTorque));
    showNumber(field, car->brakeTorque);
}

void Menu::SetDriveTrainModeByDropdown(const Dropdown& dropdown) {
    using WheelType = CarController::WheelType;
    // Entries 0 to 2 are FWD, RWD and AWD. A car with a biased drivetrain shows as entry 3, but
    // choosing that entry changes nothing.
    if (dropdown.value() >= 0 && dropdown.value() <= int(WheelType::AWD)) {
        tuning::SetDrivetrainMode(*car, WheelType(dropdown.value()));
    }
}

void Menu::SetGearShiftingThresholdBySlider(const Slider& slider) {
    // Tighter than the 0.05 to 1 that the store lets through: a slider at 0.99 gives 0.95.
    tuning::SetGearShiftingThreshold(*car, clamp(slider.value(), 0.5f, 0.95f));
}

void Menu::SetClutchThresholdBySlider(const Slider& slider) {
    tuning::SetClutchThreshold(*car, clamp(slider.value(), 0.1f, 0.9f));
}

// Needs no car, since the setting is shared.
void Menu::SetTransmission(const Toggle& toggle) { tuning::SetTransmission(toggle.isOn()); }
void Menu::SetNOSByToggle(const Toggle& toggle) { tuning::SetNOS(*car, toggle.isOn()); }
void Menu::SetTurboByToggle(const Toggle& toggle) { tuning::SetTurbo(*car, toggle.isOn()); }
void Menu::SetExhaustFlameByToggle(const Toggle& toggle) { tuning::SetUseExhaustFlame(*car, toggle.isOn()); }
void Menu::SetRevLimiterByToggle(const Toggle& toggle) { tuning::SetRevLimiter(*car, toggle.isOn()); }
void Menu::SetClutchMarginByToggle(const Toggle& toggle) { tuning::SetClutchMargin(*car, toggle.isOn()); }

void Menu::SetABS(const Toggle& toggle) { tuning::SetABS(*car, toggle.isOn()); }
void Menu::SetESP(const Toggle& toggle) { tuning::SetESP(*car, toggle.isOn()); }
void Menu::SetTCS(const Toggle& toggle) { tuning::SetTCS(*car, toggle.isOn()); }
void Menu::SetSH(const Toggle& toggle) { tuning::SetSH(*car, toggle.isOn()); }
void Menu::SetSteeringSensitivityByToggle(const Toggle& toggle) { tuning::SetSteeringSensitivity(*car, toggle.isOn()); }

void Menu::SetSHStrength(const Slider& slider) {
    tuning::SetSHStrength(*car, slider.value());
    SH->setOn(true);
}

void Menu::TogglePreviewSmokeByToggle(const Toggle& toggle) { tuning::SetSmokeParticle(*car, toggle.isOn()); }
// Only a preview, which ends with customization mode. The switch that is saved with the car is set
// by SetExhaustFlameByToggle.
void Menu::TogglePreviewExhaustFlameByToggle(const Toggle& toggle) { tuning::SetExhaustFlame(*car, toggle.isOn()); }

void Menu::SetSmokeColorByColorPicker(const ColorPickerBySliders& picker) {
    tuning::SetSmokeColor(*car, picker.color());
}

void Menu::SetHeadlightColorByColorPicker(const ColorPickerBySliders& picker) {
    // The car's low beams come on with this, so that the colour can be seen.
    tuning::SetHeadlightsColor(*car, picker.color());
}

}  // namespace kerb
