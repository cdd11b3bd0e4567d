/*
 * Keeps a drawn key cap in step with its control's shortcut by comparing the two each late frame.
 * The cap is rebuilt only when the shortcut has changed, and otherwise just shown or hidden as the
 * player moves to or from the keyboard.
 */
#include "content/theme/key_badge.h"

#include "content/theme/theme.h"
#include "engine/input/input.h"

namespace kerb::theme {
namespace {

constexpr float capHeight = 34, letterWidth = 12;

/// Empty for what is not on a keyboard.
std::string legendOf(Key key) {
    using enum Key;
    // These two tests rely on the order of Key: letters from 0, then digits in a row. Digit3 is 3
    // past Digit0 and gives "3".
    if (key <= Z) return {char('A' + int(key))};
    if (key <= Digit9) return {char('0' + int(key) - int(Digit0))};
    static const std::map<Key, std::string> legends{
        {Up, "Up"},           {Down, "Down"},        {Left, "<"},           {Right, ">"},
        {Space, "Space"},     {Return, "Enter"},     {Escape, "Esc"},       {Tab, "Tab"},
        {LeftShift, "Shift"}, {RightShift, "Shift"}, {LeftControl, "Ctrl"}, {RightControl, "Ctrl"},
        {LeftAlt, "Alt"},
    };
    return legends.contains(key) ? legends.at(key) : "";
}

}  // namespace

void KeyBadge::onLateFrame() {
    const bool wanted = input::usingKeyboard();
    if (wanted && control_->shortcut != shortcut_) buildCap();
    if (cap_) cap_->setActive(wanted);
}

void KeyBadge::buildCap() {
    if (cap_) std::exchange(cap_, {})->destroy();
    // Recorded before the early return, so a shortcut with no legend is not tried again every
    // frame.
    shortcut_ = control_->shortcut;
    const std::vector<Key>& keys = input::keysOf(shortcut_);
    const std::string legend = keys.empty() ? "" : legendOf(keys.front());
    if (legend.empty()) return;

    // One letter gets a square cap; "Shift" gets 34 + 4 * 12 = 82 units.
    const Vec2 size(capHeight + letterWidth * (legend.size() - 1), capHeight);
    const Vec2 overhang = corner.y == 0 ? Vec2(8, -16) : Vec2(-8, 2);
    cap_ = shape(object(), "Key", {corner, overhang, size}, rgb(0xe8ecf2, 0.92f), 8).object();
    Label& letters = label(*cap_, legend, fill(3), Text::Caption);
    letters.font = Font::Bold;
    letters.size = 22;
    letters.colour = textOnAccent;
}

}  // namespace kerb::theme
