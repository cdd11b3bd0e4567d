// On-screen controls that feed named axes and buttons, which rules read without knowing the controls.
#pragma once

#include "engine/ui/controls.h"

namespace kerb {

/// A name that no visible control feeds reads as untouched.
namespace touch {

/// The sum of every control that feeds the axis.
float axis(std::string_view name);
/// The same, without the ramp of an axis button.
float rawAxis(std::string_view name);
bool held(std::string_view button);

}  // namespace touch

/// Turns the `Control` on its object into named axes, for as long as it is live.
class AxisSource : public Component {
public:
    virtual float axis(std::string_view name) const = 0;
    virtual float rawAxis(std::string_view name) const { return axis(name); }

protected:
    void onEnable() override;
    void onDisable() override;
};

/// A thumb stick, within the unit circle. Untouched, it follows the keys and the gamepad's left stick.
class Joystick : public AxisSource {
public:
    std::string horizontalAxis = "Horizontal", verticalAxis = "Vertical";
    Ref<UiRect> knob;
    float reach = 100;  // canvas units from the middle to full tilt

    Vec2 value() const;
    float axis(std::string_view name) const override;

private:
    void onCreate() override;
    void onFrame() override;

    Ref<Control> control_;
    Vec2 tilt_;
};

/// Turns a camera. Its axes are this frame's drag, plus the gamepad's right stick; right and up are positive.
class LookPad : public AxisSource {
public:
    std::string horizontalAxis = "Camera X", verticalAxis = "Camera Y";
    float sensitivity = 0.1f;  // axis units for each canvas unit dragged
    float stickSpeed = 900;    // canvas units a second at full tilt

    Vec2 value() const;
    float axis(std::string_view name) const override;

private:
    void onCreate() override;

    Ref<Control> control_;
    Vec2 drag_;
    long dragFrame_ = -1;
};

/// Pushes an axis to `value` while held. It is also the button of that name.
class AxisButton : public AxisSource {
public:
    std::string name;
    float value;
    float response = infinity;  // axis units a second, up and down

    explicit AxisButton(std::string name, float value = 1) : name(std::move(name)), value(value) {}

    float axis(std::string_view axisName) const override;
    float rawAxis(std::string_view axisName) const override;

private:
    void onCreate() override;
    void onFrame() override;
    void onDisable() override;

    Ref<Control> control_;
    float ramp_ = 0;
};

}  // namespace kerb
