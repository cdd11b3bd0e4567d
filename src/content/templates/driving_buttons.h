// The pieces that the controls of cars and bikes are both made of, so that a thumb finds them in the same place.
#pragma once

#include "content/theme/touch_theme.h"

namespace kerb {

inline constexpr float thumbEdge = 48;  // thumbs do not reach right into a corner
inline constexpr theme::Place hornPlace{theme::anchor::bottomRight, {-thumbEdge - 364, 256}, Vec2(104)};
inline constexpr theme::Place cameraPlace{theme::anchor::bottomRight, {-thumbEdge - 364, 388}, Vec2(104)};

struct DrivingButtons {
    Button &left, &right, &gas, &brake, &handbrake;
};
DrivingButtons addDrivingButtons(Object& parent);
/// "NOS", above the gas.
Button& addNitroButton(Object& parent);

/// Above the middle of the bottom edge. Its right half is left free.
struct SpeedPlate {
    Object& root;
    Label& text;
    Image& bar;
};
SpeedPlate addSpeedPlate(Object& parent);

}  // namespace kerb
