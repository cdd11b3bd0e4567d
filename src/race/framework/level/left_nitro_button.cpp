/*
 * Slides the left nitro button to the height that suits the chosen steering, 380 for the touch
 * screen and 520 for the wheel.
 */
#include "race/framework/level/left_nitro_button.h"

#include "engine/time/tween.h"
#include "engine/ui/ui_rect.h"
#include "openworld/vehicles/open_world_car_settings.h"

namespace kerb {
namespace {

using MobileController = Zavik_Settings_Original::MobileController;

constexpr float overArrows = 380, overWheel = 520, slideSeconds = 0.25f;

}  // namespace

void LeftNitroButton::setLeftNitroButtonOnStart() {
    // Without settings, or with another kind of control, the button stays where the scene put it.
    const auto settings = Zavik_Settings_Original::Instance();
    if (settings && settings->mobileController == MobileController::TouchScreen) MoveLeftNitroButton(overArrows);
    if (settings && settings->mobileController == MobileController::SteeringWheel) MoveLeftNitroButton(overWheel);
}

void LeftNitroButton::MoveLeftNitroButton(float targetY) {
    if (!nitroButtonLeft) return;
    // The present x is passed back in, so the button moves straight up or down.
    tween::moveAnchored(*nitroButtonLeft, {nitroButtonLeft->anchoredPosition.x, targetY}, slideSeconds);
}

}  // namespace kerb
