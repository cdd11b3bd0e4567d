/*
 * Turns the player's device into one SendInputs call a frame, which then decides what reaches the
 * machine. Starting finds the machine, the bindings and the camera: without a machine the
 * component idles, and without bindings it disables itself. Each frame then runs a single reader,
 * for screen, keyboard or gamepad, and the two desktop readers also work the camera, pausing and
 * respawning.
 */
#include "race/framework/driving/player_control.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "race/framework/cameras/player_camera.h"
#include "race/framework/driving/mobile_controls.h"
#include "race/framework/driving/racing_machine.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/standings/statistics.h"
#include "shell/data_handler.h"

namespace kerb::Pelto {
namespace {

constexpr float lookBackSpeed = -2;  // m/s: reversing turns the camera round

float valueOf(const Ref<UIButton>& button) { return button ? button->inputValue : 0; }

// Tries every value from first to last, both included, so what it covers depends on the order in
// which Key declares its values.
bool anyOf(Key first, Key last, bool (*test)(Key)) {
    for (int key = int(first); key <= int(last); ++key) {
        if (test(Key(key))) return true;
    }
    return false;
}

void pauseOn(Key key) {
    if (input::pressed(key) && RaceManager::instance) RaceManager::instance->PauseRace();
}

}  // namespace

void PlayerControl::onStart() {
    machine_ = get<RacingMachine>();
    if (!machine_) return;
    if (!InputManager::instance) {
        log::error(
            "No Input Manager Found! Please Create an Input Manager by going to Window/Peltoworks/RaceComponents");
        return setEnabled(false);
    }
    playerCam = findFirst<PlayerCamera>(Search::All);
    audio::rideIn(object());
    // The setting is stored as text, and anything but exactly "True" leaves it off.
    autoAcceleration = DataHandler::Instance->AutoAcceleration() == "True";
    // Every type but Desktop, Automatic included, takes the on-screen path here and in onFrame.
    if (inputType != InputTypes::Desktop && MobileControlManager::instance)
        MobileControlManager::instance->UpdateControls(*this);
}

void PlayerControl::onDisable() {
    // Once disabled, onFrame no longer refreshes these flags, so a look or a nitro held at that
    // moment could stay on.
    if (playerCam) playerCam->lookLeft = playerCam->lookRight = playerCam->lookBack = false;
    if (machine_) machine_->usingNitro = false;
}

void PlayerControl::onFrame() {
    if (!machine_) return;
    // Detection comes before the choice of reader, so a switch of device counts in the same frame.
    if (autoDetect) detectController();
    if (inputType != InputTypes::Desktop) return readScreen();
    inputController == InputController::Keyboard ? readKeyboard() : readGamepad();
}

// One body serves both binding structs because they give these fields the same names; a rename in
// one has to be made in the other.
template <class Bindings> void PlayerControl::steerCamera(const Bindings& bindings) {
    if (!playerCam) return;
    PlayerCamera& camera = *playerCam;
    if (input::pressed(bindings.switchCamera)) camera.SwitchCameras();
    camera.lookLeft = input::held(bindings.cameraLookLEFT);
    camera.lookRight = input::held(bindings.cameraLookRIGHT);
    // Left and right held together count as looking back, and so does moving backwards at 2 m/s or
    // faster with no key held.
    camera.lookBack = input::held(bindings.cameraLookBACK) || (camera.lookLeft && camera.lookRight) ||
                      camera.velocityDir.z <= lookBackSpeed;
    camera.orbitX = input::axis(bindings.orbitXaxis);
    camera.orbitY = input::axis(bindings.orbitYaxis);
}

void PlayerControl::readKeyboard() {
    const InputManager::KeyboardInput& keys = InputManager::instance->keyboardInput;
    const float pedals = input::axis(keys.verticalAxis);
    // One axis carries both pedals: -0.4 gives a brake of 0.4 and no throttle. Auto acceleration
    // holds the throttle at 1 even then, and SendInputs drops it while the brake is on.
    SendInputs(autoAcceleration ? 1 : clamp01(pedals), clamp01(-pedals), input::axis(keys.horizontalAxis),
               input::amount(keys.handbrakeAxis), input::held(keys.nitroKey));
    steerCamera(keys);
    pauseOn(keys.pauseKey);
    if (input::pressed(keys.respawnKey)) Respawn();
}

void PlayerControl::readGamepad() {
    const InputManager::XboxControllerInput& pad = InputManager::instance->xboxControllerInput;
    SendInputs(autoAcceleration ? 1 : input::amount(pad.verticalAxis), input::amount(pad.negativeVerticalAxis),
               input::rawAxis(pad.horizontalAxis), input::held(pad.handbrakeButton), input::held(pad.nitroButton));
    steerCamera(pad);
    pauseOn(pad.pauseButton);
    if (input::held(pad.respawnButton)) Respawn();
}

void PlayerControl::readScreen() {
    const InputManager::MobileInput& buttons = InputManager::instance->mobileInput;
    // Without both arrows the steering stays at 0. Pressed together they work against each other:
    // 0.8 right and 0.3 left steer 0.5.
    const float arrows =
        buttons.steerLeft && buttons.steerRight ? valueOf(buttons.steerRight) - valueOf(buttons.steerLeft) : 0;
    // The arrows' keys must go on steering when tilting puts the arrows away, or a device without a tilt sensor
    // could not steer at all.
    const float tilt = input::acceleration().x + input::axis(InputManager::instance->keyboardInput.horizontalAxis);
    // Tilt and keys add up, so a tilt of 0.7 with a key at 1 makes 1.7 and has to be cut to 1.
    const float steer = mobileSteerType == MobileSteerType::TouchSteer ? arrows : clamp(tilt, -1, 1);
    // Nitro reads the pressed flag and not the ramping value, as it is either on or off.
    SendInputs(autoAcceleration ? 1 : valueOf(buttons.accelerate), valueOf(buttons.brake), steer,
               valueOf(buttons.handBrake), buttons.nitro && buttons.nitro->buttonPressed);
}

void PlayerControl::SendInputs(float throttle, float brake, float steer, float handbrake, bool nitro) {
    RacingMachine& machine = *machine_;
    // Only a car can be shared with an AI driver.
    const Ref<RaceManager> race = machine.isMotorbike() ? nullptr : RaceManager::instance;
    // With no race manager, or on a motorbike, the player has both wheel and pedals. Otherwise the
    // two flags are independent, so the player may steer while the AI driver works the pedals.
    const bool hasWheel = !race || race->isPlayerControlActive, hasPedals = !race || !race->isActive_AiForward;
    if (hasWheel) machine.steerInput = steer;
    // Any braking cuts the motor: an automatic throttle of 1 with a brake of 0.2 sends 0 and 0.2.
    if (hasPedals) machine.motorInput = brake > 0 ? 0 : throttle;
    if (hasPedals || brake > 0) machine.brakeInput = brake;  // an idle foot must not lift the AI driver's
    if (!machine.isMotorbike()) machine.handbrakeInput = handbrake;
    machine.usingNitro = nitro;
}

void PlayerControl::detectController() {
    // Any gamepad button held switches to the gamepad, but going back takes a fresh press on
    // keyboard or mouse with no gamepad button down. A key that is merely held therefore cannot
    // make the two alternate.
    const bool onGamepad = inputController == InputController::XboxController;
    const bool gamepadUsed = anyOf(Key::PadA, Key::RightStickDown, input::held);
    if (!onGamepad && gamepadUsed) {
        inputController = InputController::XboxController;
        log::info("Switched to Controller input");
    } else if (onGamepad && !gamepadUsed && anyOf(Key::A, Key::MouseRight, input::pressed)) {
        inputController = InputController::Keyboard;
        log::info("Switched to Keyboard input");
    }
}

void PlayerControl::Respawn() { get<Statistics>()->respawn(); }

void PlayerControl::switchCamera() {
    if (playerCam) playerCam->SwitchCameras();
}

}  // namespace kerb::Pelto
