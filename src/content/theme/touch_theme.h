// The controls that thumbs rest on during play.
#pragma once

#include "content/theme/theme.h"
#include "kits/controls/touch_controls.h"

namespace kerb::theme {

/// Where the left thumb rests.
inline constexpr Place joystickPlace{anchor::bottomLeft, {90, 90}, {300, 300}};

/// Named "Joystick".
Joystick& joystick(Object& parent, std::string horizontalAxis = "Horizontal", std::string verticalAxis = "Vertical",
                   const Place& place = joystickPlace);
/// Named "Look". It fills its parent unseen and lies beneath its siblings, so it gets the drags that they do not.
LookPad& lookPad(Object& parent, std::string horizontalAxis = "Camera X", std::string verticalAxis = "Camera Y");

/// An icon button to hold: listen to `pressed` and `released`, or ask `held()`. A key that is already down
/// presses it when it appears. To feed an axis: `holdButton(...).object().add<AxisButton>("Horizontal", -1)`.
Button& holdButton(Object& parent, std::string name, const Place& place, std::string icon, std::string shortcut = {});
/// The same as a ribbed pedal, best about 170 × 250 for the gas and 200 × 170 for the brake.
Button& pedal(Object& parent, std::string name, const Place& place, std::string icon, std::string shortcut = {});

}  // namespace kerb::theme
