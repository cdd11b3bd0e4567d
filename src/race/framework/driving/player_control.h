#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace kerb::Pelto {

class PlayerCamera;
class RacingMachine;

/// The player at the wheel. On a racing machine it turns keys, gamepad or buttons into the inputs; a vehicle of the
/// city has controls of its own, and there this only says, by being enabled, that the player is the driver.
class PlayerControl : public Component {
public:
    enum class InputTypes { Desktop, Mobile, Automatic };
    enum class InputController { Keyboard, XboxController };
    enum class MobileSteerType { TiltToSteer, TouchSteer };

    InputTypes inputType = InputTypes::Automatic;
    InputController inputController = InputController::Keyboard;
    MobileSteerType mobileSteerType = MobileSteerType::TouchSteer;
    bool autoDetect = true;  // follows the player from the keyboard to a gamepad and back

    void Respawn();
    void switchCamera();
    void SendInputs(float throttle, float brake, float steer, float handbrake, bool nitro);

private:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;
    void readKeyboard();
    void readGamepad();
    void readScreen();
    /// The keyboard's bindings or the gamepad's.
    template <class Bindings> void steerCamera(const Bindings& bindings);
    void detectController();

    Ref<RacingMachine> machine_;
    Ref<PlayerCamera> playerCam;
    bool autoAcceleration = false;
};

}  // namespace kerb::Pelto
