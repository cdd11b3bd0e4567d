/*
 * Translates SDL events into the engine's input feed. Keyboard, pad and locked mouse buttons all
 * become `Key` values with an amount, looked up in the tables below. Fingers, and the left button
 * of a free cursor, become touches. `handle` takes one event at a time and needs the window's size
 * in both points and pixels, because SDL reports the mouse in points and fingers as shares of the
 * window. `keyNamed` uses the same tables to turn a written name into a key.
 */
#include "engine/platform/sdl_input.h"

#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace kerb {
namespace {

using enum Key;

// Finger ids are masked to 0..65535 in `handle`, so the mouse can never share one.
constexpr int mouseFinger = -1;
constexpr float stickDeadZone = 0.18f;

template <class Code> struct Mapping {
    Code code;
    Key key;
};

// Several codes may give one key, as both Enter keys do. Digit 0 is listed here because SDL places
// it after 9, outside the range that `keyAt` computes.
constexpr Mapping<SDL_Scancode> namedKeys[] = {
    {SDL_SCANCODE_UP, Up},
    {SDL_SCANCODE_DOWN, Down},
    {SDL_SCANCODE_LEFT, Left},
    {SDL_SCANCODE_RIGHT, Right},
    {SDL_SCANCODE_SPACE, Space},
    {SDL_SCANCODE_RETURN, Return},
    {SDL_SCANCODE_KP_ENTER, Return},
    {SDL_SCANCODE_ESCAPE, Escape},
    {SDL_SCANCODE_AC_BACK, Escape},
    {SDL_SCANCODE_TAB, Tab},
    {SDL_SCANCODE_BACKSPACE, Backspace},
    {SDL_SCANCODE_PAGEUP, PageUp},
    {SDL_SCANCODE_PAGEDOWN, PageDown},
    {SDL_SCANCODE_LSHIFT, LeftShift},
    {SDL_SCANCODE_RSHIFT, RightShift},
    {SDL_SCANCODE_LCTRL, LeftControl},
    {SDL_SCANCODE_RCTRL, RightControl},
    {SDL_SCANCODE_LALT, LeftAlt},
    {SDL_SCANCODE_0, Digit0},
};

constexpr Mapping<SDL_GameControllerButton> padButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadA},
    {SDL_CONTROLLER_BUTTON_B, PadB},
    {SDL_CONTROLLER_BUTTON_X, PadX},
    {SDL_CONTROLLER_BUTTON_Y, PadY},
    {SDL_CONTROLLER_BUTTON_BACK, PadBack},
    {SDL_CONTROLLER_BUTTON_START, PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadLeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadRightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadRight},
};

// The key that each axis holds when pushed the positive way, and the negative way.
constexpr Mapping<SDL_GameControllerAxis> positiveAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, LeftStickRight},       {SDL_CONTROLLER_AXIS_LEFTY, LeftStickDown},
    {SDL_CONTROLLER_AXIS_RIGHTX, RightStickRight},     {SDL_CONTROLLER_AXIS_RIGHTY, RightStickDown},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadLeftTrigger}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadRightTrigger},
};
// Triggers are missing because they rest at zero and move only the positive way.
constexpr Mapping<SDL_GameControllerAxis> negativeAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, LeftStickLeft},
    {SDL_CONTROLLER_AXIS_LEFTY, LeftStickUp},
    {SDL_CONTROLLER_AXIS_RIGHTX, RightStickLeft},
    {SDL_CONTROLLER_AXIS_RIGHTY, RightStickUp},
};

// The code is a plain int so that one search serves all the tables. SDL's -1 for an unknown axis
// or button matches nothing and gives an empty result.
std::optional<Key> lookUp(const auto& table, int code) {
    for (const auto& mapping : table) {
        if (mapping.code == code) return mapping.key;
    }
    return {};
}

/// By place on the keyboard, so that W A S D stay a cluster in every layout.
std::optional<Key> keyAt(SDL_Scancode code) {
    // Relies on `Key` listing its letters, and below its digits 1 to 9, in the same unbroken order
    // as SDL.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(A) + code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Key(int(Digit1) + code - SDL_SCANCODE_1);
    return lookUp(namedKeys, code);
}

void feedKey(std::optional<Key> key, float amount) {
    if (key) input::feed::key(*key, amount);
}

void feedAxis(const SDL_ControllerAxisEvent& axis) {
    const float push = float(axis.value) / SDL_JOYSTICK_AXIS_MAX;
    // The range beyond the dead zone is stretched to start from zero, so there is no jump at its
    // edge: a push of 0.59 gives (0.59 - 0.18) / 0.82 = 0.5. Both directions are fed on each
    // event, since a stick can cross the centre between two events and the key it left must hear
    // of it.
    feedKey(lookUp(positiveAxes, axis.axis), inverseLerp(stickDeadZone, 1, push));
    feedKey(lookUp(negativeAxes, axis.axis), inverseLerp(stickDeadZone, 1, -push));
}

void feedMouseButton(const SDL_MouseButtonEvent& button, Vec2 position) {
    const bool down = button.state == SDL_PRESSED;
    if (button.button == SDL_BUTTON_RIGHT) input::feed::key(MouseRight, down);
    if (button.button != SDL_BUTTON_LEFT) return;
    // A locked cursor points at nothing, so its button is a key; otherwise it is a finger.
    const bool locked = SDL_GetRelativeMouseMode();
    // A release feeds zero whether or not the cursor is locked, so a key pressed before the lock
    // changed does not stay down.
    input::feed::key(MouseLeft, down && locked);
    if (down && !locked) input::feed::touchBegan(mouseFinger, position);
    // Ended in either mode for the same reason: the cursor may have been locked since the touch
    // began.
    if (!down) input::feed::touchEnded(mouseFinger);
}

void unplugPad(SDL_JoystickID pad) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad));
    // A pad that is gone sends no more releases, so its keys are let go here. This needs the pad's
    // keys to be the last in `Key`, from `PadA` up to `Count`.
    for (int key = int(PadA); key < int(Count); ++key) input::feed::key(Key(key), 0);
}

}  // namespace

SdlInput::SdlInput() {
    // The game plays on without either.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        // SDL sends updates only for sensors that have been opened. Pads are opened in `handle`
        // instead, as their arrival is announced.
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) SDL_SensorOpen(i);
    }
}

void SdlInput::handle(const SDL_Event& event, Vec2 points, Vec2 pixels) {
    // SDL measures y downwards and the engine upwards. In a window of 640 by 360 points and 1280
    // by 720 pixels, a mouse at (160, 90) has the share (0.25, 0.25) and lands on pixel (320,
    // 540).
    const auto fromShare = [&](float x, float y) { return Vec2(x, 1 - y) * pixels; };
    const auto fromPoints = [&](int x, int y) { return fromShare(float(x) / points.x, float(y) / points.y); };
    const auto finger = [&] { return int(event.tfinger.fingerId & 0xffff); };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: feedKey(keyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN); break;
        case SDL_TEXTINPUT: input::feed::text(event.text.text); break;

        case SDL_MOUSEMOTION:
            // The relative motion has its y flipped too, but stays in SDL's units and is not
            // scaled to pixels.
            input::feed::mouse(fromPoints(event.motion.x, event.motion.y), Vec2(event.motion.xrel, -event.motion.yrel));
            input::feed::touchMoved(mouseFinger, fromPoints(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: feedMouseButton(event.button, fromPoints(event.button.x, event.button.y)); break;
        case SDL_MOUSEWHEEL: input::feed::wheel(event.wheel.preciseY); break;

        case SDL_FINGERDOWN: input::feed::touchBegan(finger(), fromShare(event.tfinger.x, event.tfinger.y)); break;
        case SDL_FINGERMOTION: input::feed::touchMoved(finger(), fromShare(event.tfinger.x, event.tfinger.y)); break;
        case SDL_FINGERUP: input::feed::touchEnded(finger()); break;

        // Here `which` is a device index, but in the removal event it is an instance id, hence the
        // lookup in `unplugPad`.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: unplugPad(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: feedKey(lookUp(padButtons, event.cbutton.button), event.cbutton.state); break;
        case SDL_CONTROLLERAXISMOTION: feedAxis(event.caxis); break;

        // Dividing by standard gravity turns m/s² into g. A phone held still and upright in
        // portrait reads about 9.8 on its second axis, which becomes (1, 0, 0).
        case SDL_SENSORUPDATE:
            // The sensor reports the push that holds the phone up, in portrait axes; the game lies in landscape.
            input::feed::acceleration(Vec3(event.sensor.data[1], -event.sensor.data[0], -event.sensor.data[2]) /
                                      SDL_STANDARD_GRAVITY);
            break;
    }
}

// Without the prefix, the name is one of SDL's key names. With it, "Pad -leftx" is the left stick
// pushed left, "Pad leftx" the same stick pushed right and "Pad a" a button. An unknown name gives
// nothing.
std::optional<Key> keyNamed(std::string_view name) {
    constexpr std::string_view pad = "Pad ";
    if (!name.starts_with(pad)) return keyAt(SDL_GetScancodeFromName(std::string(name).c_str()));
    const std::string part(name.substr(pad.size()));
    // The minus sign is skipped before SDL sees the name. A trigger has no negative side, so it
    // finds no key here.
    if (part.starts_with('-')) return lookUp(negativeAxes, SDL_GameControllerGetAxisFromString(part.c_str() + 1));
    if (const auto key = lookUp(positiveAxes, SDL_GameControllerGetAxisFromString(part.c_str()))) return key;
    return lookUp(padButtons, SDL_GameControllerGetButtonFromString(part.c_str()));
}

}  // namespace kerb
