// The buttons that burn a car's nitro for as long as they are held.
#pragma once

#include "engine/ui/controls.h"

namespace kerb {

class CarNitro;
class Zavik_MobileButtons;

/// Gives a nitro the gas pedal, its sound, and "NOS" above that pedal with a gauge round its rim.
void fitNitroButton(CarNitro& nitro, Zavik_MobileButtons& controls);
/// Streaks of air that rush past a camera, hidden at first: a nitro's `SpeedEffect`.
Object& addSpeedLines(Object& lens);
/// A second button, for the left thumb.
UiRect& addLeftNitroButton(CarNitro& nitro);

template <class Nitro> void holdForNitro(Object& button, Nitro& nitro) {
    Control& control = *button.get<Control>();
    control.pressed.add(nitro, [&nitro](const PointerEvent&) { nitro.onButtonDown(); });
    control.released.add(nitro, [&nitro](const PointerEvent&) { nitro.onButtonUp(); });
}

}  // namespace kerb
