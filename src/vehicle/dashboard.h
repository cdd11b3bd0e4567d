#pragma once

#include "engine/core/colour.h"
#include "vehicle/car_controller.h"

namespace kerb {

class Image;
class Label;
class Slider;

/// Turns the needles, and keeps a copy of what else a dashboard may show. It follows the newest highway car.
class Zavik_DashboardInputs_Mivo : public Component {
public:
    static constexpr float rpmPerDegree = 50;
    static constexpr float smallGaugeSweep = 270;  // degrees

    Ref<CarController> carController;
    Ref<Object> RPMNeedle, KMHNeedle, BoostNeedle, NoSNeedle;  // each turns clockwise from where it points at zero
    Ref<Object> turboGauge, NOSGauge;

    float RPM = 0, KMH = 0;
    int direction = 1, Gear = 0;
    bool changingGear = false, NGear = false, ABS = false, ESP = false, Park = false, Headlights = false;
    CarController::IndicatorsOn indicators = CarController::IndicatorsOn::Off;

    void GetVehicle(CarController& car);

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void read(const CarController& car);
    void checkButtons() const;

    bool hadControl_ = false;  // the car shown was driven last frame
};

/// Shows the gear and the warning lamps of the `Zavik_DashboardInputs_Mivo` beside it.
class DashboardLamps : public Component {
public:
    Ref<Label> gear;
    Ref<Object> ABS, ESP, park, headlights, leftIndicator, rightIndicator;  // shown while they are lit

private:
    void onLateFrame() override;
};

/// A switch that acts on every car that takes control, beside its `Button`; or the gear lever, above its `Slider`.
class Zavik_UIDashboardButton_Mivo : public Component {
public:
    // clang-format off
    enum class ButtonType {
        Start, ABS, ESP, TCS, Headlights, LeftIndicator, RightIndicator, Gear, Low, Med, High, SH, GearUp, GearDown,
        HazardLights, SlowMo
    };
    // clang-format on

    ButtonType _buttonType;

    explicit Zavik_UIDashboardButton_Mivo(ButtonType type) : _buttonType(type) {}

    void OnClicked();
    /// Greys the button's picture while what it switches is off.
    void Check();
    void ChangeGear();

private:
    void onStart() override;
    void onEnable() override { Check(); }
    void onDisable() override;
    void operate(CarController& car) const;
    /// The aid that this button switches, if it is such a button.
    bool* aidOf(CarController& car) const;

    Ref<Slider> gearSlider;
    int gearDirection = 0;  // drive, neutral, reverse
};

/// Tints the dashboard from three sliders.
class Zavik_DashboardColors_Mivo : public Component {
public:
    std::vector<Ref<Image>> huds;
    Colour hudColor;
    Ref<Slider> hudColor_R, hudColor_G, hudColor_B;

private:
    void onCreate() override;
    void onFrame() override;
    bool hasSliders() const { return hudColor_R && hudColor_G && hudColor_B; }
};

}  // namespace kerb
