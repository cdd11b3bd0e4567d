/*
 * Builds the buttons, pedals, joystick and look area of the touch interface. The buttons pass
 * through buttonOn, which colours a face, puts a Button and a KeyBadge on it and rims it in the
 * Hud style. Held controls then go through makeHoldable, which swaps the click for a change of
 * colour. Axis and shortcut names are only stored here, for the input side to read.
 */
#include "content/sounds/interface_sounds.h"
#include "content/theme/key_badge.h"
#include "content/theme/touch_theme.h"

namespace kerb::theme {
namespace {

constexpr float rimWidth = 3;
constexpr Colour rimColour = text.withAlpha(0.4f);

Colour inkOn(Style style) { return style == Style::Primary ? textOnAccent : text; }

/// What stands on the scene needs a light edge to show against night as well as day.
void addRim(Image& face) {
    Image& rim = face.object().add<Image>();
    rim.colour = rimColour;
    // Copied once, so the face must have its final radius before the rim is added.
    rim.cornerRadius = face.cornerRadius;
    rim.outline = rimWidth;
}

Button& buttonOn(Image& face, Style style) {
    face.colour = style == Style::Primary ? accent : style == Style::Plain ? surfaceRaised : surfaceHud;
    face.lowerTint = style == Style::Primary ? rgb(0xffd9b0) : colours::white.shaded(0.85f);
    if (style == Style::Hud) addRim(face);
    Button& button = face.object().add<Button>();
    button.image = face;
    button.sound = sounds::click();
    // Added after the button, because the badge looks up the control on its own object when it is
    // created. It shows nothing while the shortcut is empty.
    face.object().add<KeyBadge>();
    return button;
}

/// Turns a held control amber: a thumb hides the dip that other buttons make.
Button& makeHoldable(Button& button) {
    // This must find the face, not the rim that addRim puts on the same object, nor button.image,
    // which by now is the icon.
    Image& face = *button.get<Image>();
    button.sound = {};
    button.pressed.add(face, [&face](auto&) { face.colour = accent.withAlpha(0.75f); });
    // Restores the Hud colour whatever the face had before, so only Hud buttons may be made
    // holdable.
    button.released.add(face, [&face](auto&) { face.colour = surfaceHud; });
    return button;
}

}  // namespace

Button& blankButton(Object& parent, std::string name, const Place& place, Style style) {
    return buttonOn(shape(parent, std::move(name), place, {}), style);
}

Button& button(Object& parent, std::string text, const Place& place, Style style, std::string iconName) {
    constexpr float padding = 22;
    Button& button = blankButton(parent, text, place, style);
    // Half the button's height within limits: 100 units give an icon of 50, and a button with no
    // height of its own gets 36.
    const float iconSide = iconName.empty() ? 0 : clamp(place.size.y * 0.5f, 36, 64);
    // The caption is pinned to the right and gives up room for the icon on the left. With an icon
    // of 50 it starts 77 units in, 5 past the icon's edge at 72.
    const Place room{anchor::right, {-padding, 0}, {-2 * padding - iconSide * 1.1f, -12}, {1, 1}};
    Label& caption = label(button.object(), std::move(text), room, Text::Heading);
    caption.size = clamp(place.size.y * 0.5f, 40, 72);
    caption.colour = inkOn(style);
    if (iconSide > 0)
        picture(button.object(), "Icon", {anchor::left, {padding, 0}, Vec2(iconSide)}, icon(std::move(iconName)),
                inkOn(style));
    return button;
}

Button& iconButton(Object& parent, std::string name, const Place& place, std::string iconName, Style style,
                   std::string shortcut) {
    Button& button = buttonOn(shape(parent, std::move(name), place, {}, fullyRound), style);
    button.image = picture(button.object(), "Icon", {.stretch = Vec2(0.58f)}, icon(std::move(iconName)), inkOn(style));
    button.shortcut = std::move(shortcut);
    return button;
}

void addCaption(Button& button, std::string word) {
    constexpr float height = 30, letterWidth = 9.5f, padding = 22;
    // An estimate from the letter count, not a measurement: a word of four letters gets 60 units.
    // It is taken before the word is moved into the label, which does not wrap, so a wide word
    // stays on one line.
    const Vec2 size(padding + letterWidth * float(word.size()), height);
    Object& tag = shape(button.object(), "Caption", {anchor::bottom, {0, -12}, size}, surface, fullyRound).object();
    Label& letters = label(tag, std::move(word), fill(), Text::Heading);
    letters.size = 26;
    letters.wraps = false;
    // The caption hangs at the bottom edge, where the badge would sit by default. The badge reads
    // its corner only when it builds a cap, so this has to be set before then.
    button.get<KeyBadge>()->corner = anchor::topLeft;
}

Button& holdButton(Object& parent, std::string name, const Place& place, std::string iconName, std::string shortcut) {
    return makeHoldable(
        iconButton(parent, std::move(name), place, std::move(iconName), Style::Hud, std::move(shortcut)));
}

Button& pedal(Object& parent, std::string name, const Place& place, std::string iconName, std::string shortcut) {
    constexpr float iconSide = 76, ribPitch = 28, padding = 20;
    Button& button = buttonOn(shape(parent, std::move(name), place, {}, 34), Style::Hud);
    button.image =
        picture(button.object(), "Icon", {anchor::top, {0, -padding}, Vec2(iconSide)}, icon(std::move(iconName)));
    button.shortcut = std::move(shortcut);
    // The limit keeps the ribs clear of the icon. A pedal 240 units high stops below 132 and gets
    // ribs at 28, 56, 84 and 112; one of 136 or less gets none.
    for (float y = ribPitch; y < place.size.y - iconSide - padding - 12; y += ribPitch) {
        shape(button.object(), "Rib", {anchor::bottom, {0, y}, {0, 10}, {0.62f, 0}}, rimColour, fullyRound);
    }
    return makeHoldable(button);
}

Joystick& joystick(Object& parent, std::string horizontalAxis, std::string verticalAxis, const Place& place) {
    Image& base = shape(parent, "Joystick", place, surfaceHud.withAlpha(0.35f), fullyRound);
    addRim(base);
    Image& knob = shape(base.object(), "Knob", {.size = place.size * 0.42f}, text.withAlpha(0.8f), fullyRound);
    knob.lowerTint = colours::white.shaded(0.8f);
    base.object().add<Control>();
    Joystick& stick = base.object().add<Joystick>();
    stick.horizontalAxis = std::move(horizontalAxis);
    stick.verticalAxis = std::move(verticalAxis);
    stick.knob = knob.get<UiRect>();
    // A base 200 units wide gives a reach of 72 and a knob 84 across, so a knob moved that far
    // stands 14 units out over the edge.
    stick.reach = place.size.x * 0.36f;
    return stick;
}

LookPad& lookPad(Object& parent, std::string horizontalAxis, std::string verticalAxis) {
    Object& area = group(parent, "Look");
    // The first sibling lies beneath the others, so buttons over this area still take their own
    // touches.
    area.setSiblingIndex(0);
    area.add<Control>();
    LookPad& pad = area.add<LookPad>();
    pad.horizontalAxis = std::move(horizontalAxis);
    pad.verticalAxis = std::move(verticalAxis);
    return pad;
}

}  // namespace kerb::theme
