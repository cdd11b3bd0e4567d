/*
 * Turns a finger's circling on a picture of a steering wheel into a steering input from -1 to 1.
 * The pointer events only note where the finger is and whether it is down; `onFrame` does the
 * turning, by the change of angle since the last frame. Once released, the wheel runs back to the
 * middle by a fixed step a frame.
 */
#include "engine/ui/controls.h"
#include "vehicle/touch_controls.h"

namespace kerb {
namespace {

/// From straight up, 0..180 either way.
float angleFromTop(Vec2 offset) { return degrees(std::atan2(std::abs(offset.x), offset.y)); }

}  // namespace

void Zavik_UISteeringWheelController_Mivo::onCreate() {
    Control& control = *get<Control>();
    control.pressed.add(*this, [this](const PointerEvent& touch) {
        steeringWheelPressed = true;
        steeringWheelTouchPos = touch.position;
        // Measured from where the finger lands, so that touching the wheel does not turn it.
        steeringWheelTempAngle = angleFromTop(fingerOffset());
    });
    control.dragged.add(*this, [this](const PointerEvent& touch) { steeringWheelTouchPos = touch.position; });
    control.released.add(*this, [this](const PointerEvent&) { steeringWheelPressed = false; });
}

Vec2 Zavik_UISteeringWheelController_Mivo::fingerOffset() const {
    return steeringWheelTouchPos - get<UiRect>()->screenRect().centre();
}

void Zavik_UISteeringWheelController_Mivo::onFrame() {
    if (steeringWheelPressed) {
        followFinger();
    } else {
        steeringWheelAngle = moveTowards(steeringWheelAngle, 0, steeringWheelResetPosSpeed);
    }
    if (steeringWheelTexture) steeringWheelTexture->setLocalAngles({0, 0, -steeringWheelAngle});
    input = std::nearbyint(steeringWheelAngle / steeringWheelMaximumsteerAngle * 100) / 100;
}

void Zavik_UISteeringWheelController_Mivo::followFinger() {
    const Vec2 offset = fingerOffset();
    const float steeringWheelNewAngle = angleFromTop(offset);
    if (length(offset) > steeringWheelCenterDeadZoneRadius) {
        // The angle from the top has no side, so the sign supplies it. On the right, going from 30
        // to 40 adds 10; on the left, going from 40 to 30 adds 10 too, as both are clockwise.
        const float turned = steeringWheelAngle + (steeringWheelNewAngle - steeringWheelTempAngle) * sign(offset.x);
        steeringWheelAngle = clamp(turned, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
    }
    // Kept up to date inside the dead zone as well, or the wheel would jump when the finger leaves
    // it.
    steeringWheelTempAngle = steeringWheelNewAngle;
}

void Zavik_UISteeringWheelController_Mivo::onDisable() {
    steeringWheelPressed = false;
    steeringWheelAngle = input = 0;
}

}  // namespace kerb
