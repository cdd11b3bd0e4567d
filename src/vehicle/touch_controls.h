// The on-screen controls that drive a car.
#pragma once

#include "vehicle/car_settings.h"

namespace kerb {

class CarController;
class Control;
class Zavik_CarControllerV3_Mivo;

/// A pedal or an arrow, beside its `Control`. Its value rises while it is held and falls once it is let go.
class DrivingButton : public Component {
public:
    float input = 0;        // 0..1
    bool pressing = false;  // code may hold it down too

    void OnPress(bool pressed) { pressing = pressed; }

private:
    void onCreate() override;
    void onFrame() override;
    void onDisable() override;
    virtual const CarSettings& ZavikSettings() const = 0;

    Ref<Control> control_;
};

/// A button of the highway's controls.
class Zavik_UIController_Mivo : public DrivingButton {
    const CarSettings& ZavikSettings() const override;
};

/// A steering wheel to turn with a finger, beside its `Control`. It springs back when let go.
class Zavik_UISteeringWheelController_Mivo : public Component {
public:
    Ref<Object> steeringWheelTexture;  // the picture that turns
    float steeringWheelMaximumsteerAngle = 270;
    float steeringWheelResetPosSpeed = 20;        // degrees a frame
    float steeringWheelCenterDeadZoneRadius = 5;  // pixels
    float steeringWheelAngle = 0;
    float input = 0;  // -1..1

    bool isSteeringWheelPressed() const { return steeringWheelPressed; }

private:
    void onCreate() override;
    void onFrame() override;
    void onDisable() override;
    void followFinger();
    Vec2 fingerOffset() const;

    bool steeringWheelPressed = false;
    Vec2 steeringWheelTouchPos;
    float steeringWheelTempAngle = 0;
};

/// Shows the controls of the chosen way of steering, and hands what they read to the cars.
class TouchDriving : public Component {
public:
    enum class Steering { Buttons, Tilt, Wheel, Joystick };

    Ref<DrivingButton> gasButton, brakeButton, leftButton, rightButton, handbrakeButton, NOSButton, headLightsButton;
    Ref<Zavik_UISteeringWheelController_Mivo> steeringWheel;
    Ref<Object> gearButton, joystick;
    float gasInput = 0, brakeInput = 0, leftInput = 0, rightInput = 0, steeringWheelInput = 0, gyroInput = 0;
    float handbrakeInput = 0, NOSInput = 1;

protected:
    void onStart() override;
    void onFrame() override;
    /// Writes the car's inputs.
    void drive(CarController& car) const;

private:
    virtual const CarSettings& ZavikSettings() const = 0;
    virtual Steering steering() const = 0;
    virtual bool keepsNOSButton() const { return false; }

    void layOut(Steering method);
    static float GetInput(const Ref<DrivingButton>& button) { return button ? button->input : 0; }

    struct Placing {
        Vec2 anchor, offset;
    } orgBrakeButtonPos;
    bool hornHeld_ = false, hornChanged_ = false;
};

/// The highway's controls, which drive every car that takes control.
class Zavik_MobileButtons_Mivo : public TouchDriving {
public:
    /// 0 buttons, 1 tilt, 2 steering wheel.
    void ChangeController(int index);

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    CustomZavikSettings& ZavikSettings() const override;
    Steering steering() const override;
    Routine GetVehicles();

    std::vector<Ref<Zavik_CarControllerV3_Mivo>> carControllers;
};

}  // namespace kerb
