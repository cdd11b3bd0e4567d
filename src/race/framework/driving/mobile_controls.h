// The bindings and on-screen buttons through which the player drives a racing machine.
#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace kerb::Pelto {

class PlayerControl;

/// Beside a button: a value that ramps up while that is held and down once it is let go.
class UIButton : public Component {
public:
    enum class ButtonAction {
        Accelerate,
        Brake,
        Handbrake,
        SteerLeft,
        SteerRight,
        Nitro,
        SwitchCamera,
        Respawn,
        Pause
    };

    ButtonAction buttonAction = ButtonAction::Accelerate;
    float inputSensitivity = 1.5f;  // per second
    bool takesOver = false;         // for as long as it is held, from the AI driver who shares the vehicle

    float inputValue = 0;  // 0..1
    bool buttonPressed = false;

private:
    static void Steering_AiDown();
    static void Steering_AiUp();
    static void Forward_AiDown();
    static void Forward_AiUp();

    void hold(bool held);
    void onCreate() override;
    void onFrame() override;
    void onDisable() override;
};

/// A race scene's bindings.
class InputManager : public Component {
public:
    struct KeyboardInput {
        std::string verticalAxis = "Vertical", horizontalAxis = "Horizontal", handbrakeAxis = "Jump";
        Key nitroKey = Key::LeftShift, respawnKey = Key::Return, pauseKey = Key::Escape, switchCamera = Key::V;
        Key cameraLookLEFT = Key::Q, cameraLookRIGHT = Key::E, cameraLookBACK = Key::C;
        std::string orbitXaxis = "Mouse X", orbitYaxis = "Mouse Y";
    };
    struct XboxControllerInput {
        Key verticalAxis = Key::PadRightTrigger, negativeVerticalAxis = Key::PadLeftTrigger;
        std::string horizontalAxis = "LeftAnalogHorizontal";
        Key handbrakeButton = Key::PadB, nitroButton = Key::PadA, respawnButton = Key::PadY;
        Key pauseButton = Key::PadStart, switchCamera = Key::PadBack;
        Key cameraLookLEFT = Key::PadLeftShoulder, cameraLookRIGHT = Key::PadRightShoulder,
            cameraLookBACK = Key::PadRightStick;
        std::string orbitXaxis = "RightAnalogHorizontal", orbitYaxis = "RightAnalogVertical";
    };
    struct MobileInput {
        Ref<UIButton> accelerate, brake, handBrake, steerLeft, steerRight, nitro;
    };

    static inline Ref<InputManager> instance;

    bool dontDestroyOnLoad = false;
    KeyboardInput keyboardInput;
    XboxControllerInput xboxControllerInput;
    MobileInput mobileInput;

private:
    void onCreate() override;
};

/// On the panel of buttons: puts each to its use, and shows the arrows or not by the saved style of steering.
class MobileControlManager : public Component {
public:
    static inline Ref<MobileControlManager> instance;

    Ref<Object> touchPanel, tiltPanel;

    void UpdateControls(PlayerControl& control);
    /// From the arrows to tilting the phone and back, for this race and those that follow.
    void SwitchSteering();

private:
    void onCreate() override { instance = *this; }
    void onStart() override;
    void SetMobileUiButtons(PlayerControl& control);

    Ref<PlayerControl> playerControl;
};

}  // namespace kerb::Pelto
