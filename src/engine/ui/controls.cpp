/*
 * Carries out what happens when controls are pressed, dragged, released, clicked or typed into.
 * State is stored before its event is raised, so listeners see the new value and may call back in.
 * Setters stay silent when nothing changes.
 */
#include "engine/ui/controls.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"

namespace kerb {
namespace {

bool startsLetter(char byte) { return (byte & 0xc0) != 0x80; }

// In UTF-8 a letter is a lead byte and its continuation bytes, so the latter go first and the lead
// byte last.
void dropLastLetter(std::string& text) {
    while (!text.empty() && !startsLetter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void Control::press(const PointerEvent& finger) {
    holder_ = finger;
    follow(finger);
    pressed(finger);
}

void Control::drag(const PointerEvent& finger) {
    holder_ = finger;
    follow(finger);
    dragged(finger);
}

void Control::release() {
    // The holder is cleared before the event, so a second release, even from a listener, raises
    // nothing.
    if (const std::optional<PointerEvent> finger = std::exchange(holder_, {})) released(*finger);
}

void Button::click() {
    if (sound) audio::play(sound);
    clicked();
}

void Toggle::setOn(bool on) {
    const bool isChange = std::exchange(on_, on) != on;
    showState();
    if (isChange) changed(on);
}

void Toggle::click() {
    setOn(!on_);
    Button::click();
}

void Toggle::showState() {
    if (onMark) onMark->setActive(on_);
    if (offMark) offMark->setActive(!on_);
}

void Slider::setValue(float wanted) {
    const float before = value();
    // Rounding comes before the clamp, so a fractional limit can still be the result: 2.8 with a
    // maximum of 2.5 gives 2.5.
    value_ = clamp(wholeNumbers ? std::round(wanted) : wanted, min, max);
    if (value_ != before) changed(value_);
}

void Slider::follow(const PointerEvent& finger) {
    // The handle's parent is the stretch that it travels.
    const ui::Placement track = ui::placementOf(handle ? *handle->object().parent() : object());
    // On a track from -50 to 50, a finger at 25 is 0.75 of the way, or 7.5 on a slider from 0 to
    // 10.
    setValue(lerp(min, max, inverseLerp(track.rect.min.x, track.rect.max.x, track.toLocal(finger.position).x)));
}

void Slider::onLateFrame() {
    const float fraction = inverseLerp(min, max, value());
    if (fill) fill->fillAmount = fraction;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

void Dropdown::setValue(int index) {
    // With no options the upper limit is held at 0, as `std::clamp` needs limits in order.
    index = std::clamp(index, 0, std::max(0, int(options.size()) - 1));
    if (std::exchange(index_, index) != index) changed(index);
}

void Dropdown::onLateFrame() {
    if (caption) caption->text = index_ < int(options.size()) ? options[index_] : "";
}

void InputField::click() {
    editing = *this;
    Button::click();
}

void InputField::takeTyping() {
    std::string text = label->text + input::typedText();
    if (input::pressed(Key::Backspace)) dropLastLetter(text);
    while (std::ranges::count_if(text, startsLetter) > std::max(maxLength, 0)) dropLastLetter(text);
    if (std::exchange(label->text, text) != text) changed(text);
    if (input::pressed(Key::Return) || input::pressed(Key::Escape)) finishEditing();
}

void InputField::finishEditing() {
    if (editing.get() != this) return;
    // Cleared before the event, so a listener can give the keyboard to another field.
    editing = {};
    submitted(std::string(label->text));
}

// Hiding the field drops the keyboard without submitting.
void InputField::onDisable() {
    Button::onDisable();
    if (editing.get() == this) editing = {};
}

}  // namespace kerb
