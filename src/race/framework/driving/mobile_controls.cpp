/*
 * Connects the on-screen buttons to the player's control and lets some of them take the wheel or
 * the throttle from the AI while held. Buttons turn presses into smoothed values, the input
 * manager holds one button for each driving action, and the control manager fills those slots at
 * its start and picks the touch or tilt panel from the saved setting. The input manager's instance
 * has to exist before that start, or no button is connected.
 */
#include "race/framework/driving/mobile_controls.h"

#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "race/framework/driving/player_control.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/optional_parts.h"
#include "shell/data_handler.h"

namespace kerb::Pelto {

void UIButton::onCreate() {
    Control& control = *get<Control>();
    control.pressed.add(*this, [this](const PointerEvent&) { hold(true); });
    control.released.add(*this, [this](const PointerEvent&) { hold(false); });
}

void UIButton::hold(bool held) {
    buttonPressed = held;
    // A button that does not take over still records its press, but leaves the AI's flags alone.
    if (!takesOver || !RaceManager::instance) return;
    if (buttonAction == ButtonAction::SteerLeft || buttonAction == ButtonAction::SteerRight) {
        held ? Steering_AiDown() : Steering_AiUp();
    } else {
        // Everything other than steering lands here, so a brake or nitro button with takesOver set
        // also suspends the AI's forward drive.
        held ? Forward_AiDown() : Forward_AiUp();
    }
}

void UIButton::onFrame() {
    if (buttonPressed) hold(true);  // again, as letting go of its neighbour hands back for both
    // The value ramps instead of jumping: at a sensitivity of 4, a full press takes a quarter of a
    // second, and so does the return to 0.
    inputValue = moveTowards(inputValue, buttonPressed ? 1 : 0, inputSensitivity * time::delta());
}

void UIButton::onDisable() {
    // A button hidden under a finger may get no release, so it lets go here and hands back what it
    // took. Otherwise it would wake up still pressed.
    hold(false);
    inputValue = 0;
}

// The two flags run in opposite senses: a press sets this one to true, for the player, while the
// forward flag goes to false, against the AI.
void UIButton::Steering_AiDown() { RaceManager::instance->isPlayerControlActive = true; }
void UIButton::Steering_AiUp() { RaceManager::instance->isPlayerControlActive = false; }
void UIButton::Forward_AiDown() { RaceManager::instance->isActive_AiForward = false; }
void UIButton::Forward_AiUp() { RaceManager::instance->isActive_AiForward = true; }

void InputManager::onCreate() {
    // Set at creation, so that it is there when the control manager's start asks for it.
    instance = *this;
    if (dontDestroyOnLoad) object().keepAcrossLoads();
    input::bindAxis(xboxControllerInput.horizontalAxis, {Key::LeftStickLeft}, {Key::LeftStickRight});
    input::bindAxis(xboxControllerInput.orbitXaxis, {Key::RightStickLeft}, {Key::RightStickRight});
    input::bindAxis(xboxControllerInput.orbitYaxis, {Key::RightStickDown}, {Key::RightStickUp});
}

void MobileControlManager::onStart() {
    playerControl = findFirst<PlayerControl>();
    if (!playerControl || !InputManager::instance) return;
    SetMobileUiButtons(*playerControl);
    // The panel wakes at the start signal, long after the player's control has looked for it.
    if (playerControl->inputType != PlayerControl::InputTypes::Desktop) UpdateControls(*playerControl);
}

void MobileControlManager::SetMobileUiButtons(PlayerControl& control) {
    InputManager::MobileInput& buttons = InputManager::instance->mobileInput;
    // A slot holds a single button, so where two share a driving action the one found later keeps
    // it. Click actions add a handler for each button instead.
    for (const Ref<UIButton>& button : object().getAllInChildren<UIButton>(Search::All)) {
        using enum UIButton::ButtonAction;
        switch (button->buttonAction) {
            case Accelerate: buttons.accelerate = button; break;
            case Brake: buttons.brake = button; break;
            case Handbrake: buttons.handBrake = button; break;
            case SteerLeft: buttons.steerLeft = button; break;
            case SteerRight: buttons.steerRight = button; break;
            case Nitro: buttons.nitro = button; break;
            case Respawn: button->get<Button>()->clicked.add(control, &PlayerControl::Respawn); break;
            case SwitchCamera: button->get<Button>()->clicked.add(control, &PlayerControl::switchCamera); break;
            case Pause:
                // Without a race UI the pause button stays unconnected.
                if (RaceUI::instance) button->get<Button>()->clicked.add(*RaceUI::instance, &RaceUI::PauseResume);
                break;
        }
    }
}

void MobileControlManager::UpdateControls(PlayerControl& control) {
    const std::string style = DataHandler::Instance->MobileControlType();
    // Any other saved value, an empty one included, leaves the panels and the steering type as
    // they are.
    if (style != "Touch" && style != "Tilt") return;
    const bool tilts = style == "Tilt";
    show(touchPanel, !tilts);
    show(tiltPanel, tilts);
    control.mobileSteerType =
        tilts ? PlayerControl::MobileSteerType::TiltToSteer : PlayerControl::MobileSteerType::TouchSteer;
}

void MobileControlManager::SwitchSteering() {
    const SavedString& style = DataHandler::Instance->MobileControlType;
    // Saved first, because UpdateControls reads the setting back. Anything but Tilt turns into
    // Tilt, so an unset style becomes valid with the first switch.
    style.set(style() == "Tilt" ? "Touch" : "Tilt");
    if (playerControl) UpdateControls(*playerControl);
}

}  // namespace kerb::Pelto
