/*
 * Declares the component behind the tuning menu, with a colour picker and a slider readout that
 * serve it. The menu holds two kinds of links: the car and panels that it acts on, and the
 * controls that it fills from the car. Handlers get the control that fired as an argument, so the
 * control members serve mainly for showing values.
 */
#pragma once

#include "engine/ui/controls.h"

namespace kerb {

// Named only, which is enough for a Ref member; code that reaches into the car needs the full
// class.
class Zavik_CarControllerV3_Mivo;

/// Makes a colour of three sliders.
class ColorPickerBySliders : public Component {
public:
    // All three must be set before a colour is asked for.
    Ref<Slider> redSlider, greenSlider, blueSlider;

    // Built afresh on each call, so any of the three sliders may fire the handler. The values go
    // in unscaled, so each slider has to span the range of a colour channel.
    Colour color() const { return {redSlider->value(), greenSlider->value(), blueSlider->value()}; }
};

/// Writes a slider's value beside it.
class Zavik_UISliderTextReader_Mivo : public Component {
public:
    // What is set by hand wins over the search.
    Ref<Slider> slider;  // none: the nearest above
    Ref<Label> text;     // none: the first below

private:
    void onStart() override;
    void onFrame() override;
};

/// The menu that tunes one car. Each handler takes the control that fired.
class Zavik_CustomizerExample_Mivo : public Component {
public:
    // May be empty while CheckUIs runs, but must be set before a handler tunes the car.
    Ref<Zavik_CarControllerV3_Mivo> car;
    // At most one of these is meant to be open at a time. All four must be set, since closing them
    // goes through each without a test.
    Ref<Object> wheelsMenu, configurationMenu, steeringAssistancesMenu, colorsMenu;
    // Filled by CheckUIs, which needs every one of them once there is a car.
    Ref<Slider> frontCamber, rearCamber, frontSuspensionDistances, rearSuspensionDistances;
    Ref<Slider> frontSuspensionDampers, rearSuspensionDampers, frontSuspensionSprings, rearSuspensionSprings;
    Ref<Slider> gearShiftingThreshold, clutchThreshold;
    // SH is also switched on when a strength for the steering helper is chosen.
    Ref<Toggle> TCS, ABS, ESP, SH, steeringSensitivity, NOS, turbo, exhaustFlame, revLimiter, clutchMargin,
        transmission;
    Ref<InputField> maxSpeed, maxBrake, maxTorque;
    // Its entries follow the order of CarController::WheelType.
    Ref<Dropdown> drivetrainMode;

    void SetCustomizationMode(bool state);
    /// Shows the car's present tuning on the controls.
    void CheckUIs();
    /// Shows that panel alone, or hides it when it is already open.
    void OpenMenu(Object& menu);
    void CloseAllMenus();
    void RepairCar();
    void SaveStats();
    // Refreshes the controls as well.
    void LoadStats();

    // Wheels
    void ChangeWheelsBySlider(const Slider& slider);
    void SetFrontCambersBySlider(const Slider& slider);
    void SetRearCambersBySlider(const Slider& slider);
    void SetFrontSuspensionTargetsBySlider(const Slider& slider);
    void SetRearSuspensionTargetsBySlider(const Slider& slider);
    void SetFrontSuspensionDistancesBySlider(const Slider& slider);
    void SetRearSuspensionDistancesBySlider(const Slider& slider);
    void SetFrontSuspensionsSpringForceBySlider(const Slider& slider);
    void SetRearSuspensionsSpringForceBySlider(const Slider& slider);
    void SetFrontSuspensionsSpringDamperBySlider(const Slider& slider);
    void SetRearSuspensionsSpringDamperBySlider(const Slider& slider);

    // Drivetrain. Text that is no number changes nothing.
    void SetMaximumSpeedByInputField(InputField& field);
    void SetMaximumTorqueByInputField(InputField& field);
    void SetMaximumBrakeByInputField(InputField& field);
    void SetDriveTrainModeByDropdown(const Dropdown& dropdown);
    void SetGearShiftingThresholdBySlider(const Slider& slider);
    void SetClutchThresholdBySlider(const Slider& slider);
    void SetTransmission(const Toggle& toggle);
    void SetNOSByToggle(const Toggle& toggle);
    void SetTurboByToggle(const Toggle& toggle);
    void SetExhaustFlameByToggle(const Toggle& toggle);
    void SetRevLimiterByToggle(const Toggle& toggle);
    void SetClutchMarginByToggle(const Toggle& toggle);

    // Aids
    void SetABS(const Toggle& toggle);
    void SetESP(const Toggle& toggle);
    void SetTCS(const Toggle& toggle);
    void SetSH(const Toggle& toggle);
    void SetSHStrength(const Slider& slider);
    void SetSteeringSensitivityByToggle(const Toggle& toggle);

    // Colours
    void TogglePreviewSmokeByToggle(const Toggle& toggle);
    void TogglePreviewExhaustFlameByToggle(const Toggle& toggle);
    void SetSmokeColorByColorPicker(const ColorPickerBySliders& picker);
    void SetHeadlightColorByColorPicker(const ColorPickerBySliders& picker);

private:
    // Lets the controls start from the car's own values, so that the first touch moves on from
    // there.
    void onStart() override { CheckUIs(); }
};

}  // namespace kerb
