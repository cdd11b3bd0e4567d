#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/input/key.h"

namespace kerb {

/// What one finger did this frame. The mouse is a finger while its left button is down.
struct Touch {
    enum class Phase { Began, Held, Ended };

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position;  // pixels from the bottom left
    Vec2 delta;
};

/// The state of the input devices, steady for a whole frame.
namespace input {

/// 0..1.
float amount(Key key);
bool held(Key key);
/// Went down this frame.
bool pressed(Key key);
bool released(Key key);

/// An action is a name for a set of keys. An unknown name reads as untouched.
void bind(std::string action, std::vector<Key> keys);
const std::vector<Key>& keysOf(std::string_view action);
float amount(std::string_view action);
bool held(std::string_view action);
bool pressed(std::string_view action);
bool released(std::string_view action);

/// An axis runs from -1 to 1 between two sets of keys.
void bindAxis(std::string name, std::vector<Key> negative, std::vector<Key> positive);
/// Eased, so that a key steers like a stick. "Mouse X" and "Mouse Y" are the mouse's movement this frame.
float axis(std::string_view name);
float rawAxis(std::string_view name);

const std::vector<Touch>& touches();
Vec2 mousePosition();
/// Notches this frame, positive away from the player.
float wheel();
/// UTF-8 typed this frame.
const std::string& typedText();
/// Gravity in the screen's frame, in g: x grows as the right edge dips.
Vec3 acceleration();
/// True while the last thing the player used was a keyboard, false after a real finger or a gamepad.
bool usingKeyboard();

/// What the platform, or a script, reports. It shows from the next frame; a press shorter than a frame still lasts one.
namespace feed {
void key(Key key, float amount);
void touchBegan(int finger, Vec2 position);
void touchMoved(int finger, Vec2 position);
void touchEnded(int finger);
void mouse(Vec2 position, Vec2 movement);
void wheel(float notches);
void text(std::string_view typed);
void acceleration(Vec3 gravity);
void releaseEverything();
}  // namespace feed

/// For the frame loop.
void beginFrame();

}  // namespace input
}  // namespace kerb
