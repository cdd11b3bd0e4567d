/*
 * Turns touches, keys and sticks into named axis values. Each source adds itself to a shared list
 * while it is enabled, and the `touch` functions ask every source in that list for a name and add
 * up the answers. Pointer events and `onFrame` store a control's state, which the axis methods
 * then read. A source answers 0 to a name that is not its own, so that it leaves other sums alone.
 */
#include "kits/controls/touch_controls.h"

#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/ui/ui_system.h"

namespace kerb {
namespace {

constexpr float deadZone = 0.12f;  // of a stick's reach: a resting thumb is never quite still

RunLocal<std::vector<Ref<AxisSource>>> sources;

// The total is not clamped: two sources at 1 give 2, and a pair at 1 and -1 gives 0.
float sum(float (AxisSource::*read)(std::string_view) const, std::string_view name) {
    float total = 0;
    for (const Ref<AxisSource>& source : *sources) total += (*source.*read)(name);
    return total;
}

float pick(Vec2 value, std::string_view name, std::string_view horizontal, std::string_view vertical) {
    return name == horizontal ? value.x : name == vertical ? value.y : 0;
}

}  // namespace

float touch::axis(std::string_view name) { return sum(&AxisSource::axis, name); }
float touch::rawAxis(std::string_view name) { return sum(&AxisSource::rawAxis, name); }
// Reads the raw axis, so a ramped button counts as released at once, while its axis is still
// running down.
bool touch::held(std::string_view button) { return rawAxis(button) != 0; }

void AxisSource::onEnable() { sources->push_back(*this); }
void AxisSource::onDisable() { std::erase(*sources, Ref<AxisSource>(*this)); }

void Joystick::onCreate() {
    control_ = get<Control>();
    // Measured in the rect's own units, as `reach` is. With a reach of 100, a finger 50 to the
    // right gives 0.5, one 150 away is held at 1, and one 8 away falls in the dead zone.
    const auto follow = [this](const PointerEvent& finger) {
        const UiRect& rect = *get<UiRect>();
        const Vec2 middle = rect.screenToLocal(rect.screenRect().centre());
        tilt_ = clampLength((rect.screenToLocal(finger.position) - middle) / reach, 1);
        if (length(tilt_) < deadZone) tilt_ = {};
    };
    control_->pressed.add(*this, follow);
    control_->dragged.add(*this, follow);
    control_->released.add(*this, [this](auto&) { tilt_ = {}; });
}

Vec2 Joystick::value() const { return live() ? tilt_ : Vec2(); }

float Joystick::axis(std::string_view name) const { return pick(value(), name, horizontalAxis, verticalAxis); }

void Joystick::onFrame() {
    // A finger on the stick owns the tilt. Otherwise it is set afresh each frame, and two keys at
    // once give about 0.71 each way rather than 1.
    if (!control_->held()) {
        const Vec2 keys = clampLength(Vec2(input::axis("Horizontal"), input::axis("Vertical")), 1);
        tilt_ = keys != Vec2() && ui::reachable(*control_) ? keys : Vec2();
    }
    if (knob) knob->anchoredPosition = tilt_ * reach;
}

void LookPad::onCreate() {
    control_ = get<Control>();
    control_->dragged.add(*this, [this](const PointerEvent& finger) {
        const UiRect& rect = *get<UiRect>();
        drag_ = rect.screenToLocal(finger.position) - rect.screenToLocal(finger.position - finger.delta);
        // Marks the drag as this frame's, so that it stops counting when the finger rests and no
        // new event comes.
        dragFrame_ = time::frameCount();
    });
}

Vec2 LookPad::value() const {
    const Vec2 stick(input::rawAxis("Look X"), input::rawAxis("Look Y"));
    Vec2 drag = dragFrame_ == time::frameCount() ? drag_ : Vec2();
    // Divided here because the next line multiplies by it again, which leaves mouse movement
    // unscaled.
    if (device().cursorLocked()) drag = Vec2(input::axis("Mouse X"), input::axis("Mouse Y")) / sensitivity;
    // A drag is already an amount for one frame, but the stick is a rate and needs the frame's
    // time: at 60 frames a second, full tilt adds 900 / 60 = 15 units, or 1.5 after a sensitivity
    // of 0.1.
    return (drag + stick * stickSpeed * time::realDelta()) * sensitivity;
}

float LookPad::axis(std::string_view name) const { return pick(value(), name, horizontalAxis, verticalAxis); }

void AxisButton::onCreate() { control_ = get<Control>(); }

float AxisButton::axis(std::string_view axisName) const {
    if (response == infinity) return rawAxis(axisName);
    return axisName == name ? ramp_ : 0;
}

float AxisButton::rawAxis(std::string_view axisName) const { return axisName == name && control_->held() ? value : 0; }

void AxisButton::onFrame() {
    // An infinite response is kept out, since infinity times a frame of zero length is not a
    // number.
    if (response != infinity) ramp_ = moveTowards(ramp_, rawAxis(name), response * time::realDelta());
}

void AxisButton::onDisable() {
    // The override must still call this, or the hidden button would stay in the list.
    AxisSource::onDisable();
    ramp_ = 0;
}

}  // namespace kerb
