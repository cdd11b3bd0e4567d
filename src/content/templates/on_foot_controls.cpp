/*
 * Builds the screen of a player on foot: read-outs first, then the look pad, the stick and the
 * buttons. Sights and the hurt flash are painted in code, from functions that give a colour for
 * each point of a square running from -1 to 1. Buttons reach the `PlayerInput` in two ways, as
 * references it keeps and as handlers that call it on a press. `PlayerReadouts` receives two
 * lists, one for the armed player and one for the unarmed.
 */
#include "content/templates/on_foot_controls.h"

#include "content/theme/touch_theme.h"
#include "engine/scene/resources.h"
#include "kits/controls/actions.h"

namespace kerb {
namespace {

using namespace theme;

/// A round button whose middle is `fromCorner` left of and above the bottom right corner.
constexpr Place underThumb(Vec2 fromCorner, float size) {
    // The offset places the button's own bottom right corner, hence the half size: a middle at
    // {96, 330} with size 128 gives {-32, 266}.
    return {anchor::bottomRight, {size / 2 - fromCorner.x, fromCorner.y - size / 2}, {size, size}};
}

// Shared by "Punch" and "Shoot", which go into opposite lists of the read-outs.
constexpr Place attackPlace = underThumb({270, 205}, 200);

// The key alone names the cached picture, so each pairing of size and paint function needs a key
// of its own.
Sprite painted(std::string_view key, int size, Colour (*paint)(Vec2 fromMiddle)) {
    return {resources::cached(
        key, [=] { return paintTexture(size, size, [=](Vec2 uv) { return paint(uv * 2.f - 1.f); }); })};
}

/// 1 inside a shape, given the distance outside it, with an edge `soft` wide.
float inside(float distance, float soft) { return clamp01(0.5f - distance / soft); }

Colour paintCrosshair(Vec2 at) {
    // Taking the larger and the smaller coordinate folds the four arms into one, so a single bar
    // is enough to describe them.
    const float along = std::max(std::abs(at.x), std::abs(at.y)), across = std::min(std::abs(at.x), std::abs(at.y));
    // The outer `min` joins the dot, of radius 0.09, with the arm; the `max` bounds the arm to
    // 0.41 to 0.89 along and 0.05 to either side.
    const float outside = std::min(length(at) - 0.09f, std::max(std::abs(along - 0.65f) - 0.24f, across - 0.05f));
    // The second term reaches 0.05 further out at half strength, where the shade is already dark,
    // and so gives a rim that shows against a bright background.
    return colours::white.shaded(inside(outside, 0.03f))
        .withAlpha(std::max(inside(outside, 0.03f), 0.5f * inside(outside - 0.05f, 0.03f)));
}

Colour paintScope(Vec2 at) {
    const float radius = length(at), across = std::min(std::abs(at.x), std::abs(at.y));
    if (radius < 0.012f) return bad;
    // The hairs are thin in the middle, so as not to cover the target, and four times as thick
    // beyond 0.45.
    const float hair = inside(across - (radius > 0.45f ? 0.008f : 0.002f), 0.003f);
    // The strongest of three wins: the hairs, solid black outside 0.95, and a shadow that grows
    // from 0.75. At 0.85 the shadow is 0.7 × 0.25 = 0.175.
    return colours::black.withAlpha(
        std::max({hair, inside(0.95f - radius, 0.006f), 0.7f * square(inverseLerp(0.75f, 0.95f, radius))}));
}

// Clear within 0.65 and nearly full in the corners, at about 1.41. It is white so that the image's
// own colour tints it.
Colour paintHurt(Vec2 at) { return colours::white.withAlpha(square(inverseLerp(0.65f, 1.4f, length(at)))); }

Object& addScope(Object& parent) {
    constexpr float side = 1080, beyond = 2000;  // canvas units
    Object& scope = group(parent, "Scope");
    picture(scope, "Reticle", {.size = Vec2(side)}, painted("Sights/Scope", 512, paintScope));
    for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        // The offset is 1540 - 2 = 1538, so a blind's inner edge lies at 538 and overlaps the
        // reticle's edge at 540, leaving no bright seam.
        picture(scope, "Blind", {.offset = way * ((side + beyond) / 2 - 2), .size = Vec2(beyond)}, {}, colours::black);
    }
    scope.setActive(false);
    return scope;
}

PlayerReadouts& addReadouts(Object& root, const characters::Player& player) {
    auto& readouts = root.add<PlayerReadouts>();
    readouts.player = player.input;
    readouts.healthColour = good, readouts.warningColour = bad;
    readouts.scope = addScope(root);
    readouts.hurtFlash = picture(root, "Hurt", fill(), painted("Sights/Hurt", 64, paintHurt), bad.withAlpha(0));
    readouts.hurtFlash->fit = Image::Fit::Stretch;
    readouts.crosshair = picture(root, "Crosshair", {.size = Vec2(64)}, crosshairSprite());

    Image& health = panel(root, "Health", {anchor::top, {0, -margin}, {360, 56}}, surfaceHud);
    health.blocksTouches = false;
    picture(health.object(), "Heart", {anchor::left, {16, 0}, Vec2(36)}, icon("favorite"), bad);
    readouts.healthBar = bar(health.object(), "Bar", {anchor::right, {-22, 0}, {272, 18}}, good);

    Image& ammunition = panel(root, "Ammunition", {anchor::bottomRight, {-195, 36}, {150, 52}}, surface);
    ammunition.blocksTouches = false;
    readouts.ammunition = label(ammunition.object(), "", fill(6), Text::Readout);
    readouts.ammunition->size = 34;
    readouts.whenArmed = {ammunition.object()};
    return readouts;
}

}  // namespace

Sprite crosshairSprite() { return painted("Sights/Crosshair", 96, paintCrosshair); }

OnFootControls addOnFootControls(Object& canvas, const characters::Player& player) {
    Object& root = group(canvas, "OnFootControls");
    PlayerReadouts& readouts = addReadouts(root, player);
    Object& buttons = group(root, "Buttons");
    // Comes first in the group, so that the stick and the buttons lie over it and get their
    // touches.
    lookPad(buttons, "Mouse X", "Mouse Y");
    joystick(buttons);
    const OnFootControls controls{
        .root = root,
        .buttons = buttons,
        .jump = iconButton(buttons, "Jump", underThumb({96, 330}, 128), "keyboard_double_arrow_up", Style::Hud,
                           actions::jump),
        .sprint = holdButton(buttons, "Sprint", underThumb({475, 130}, 128), "directions_run", actions::sprint),
        .punch = holdButton(buttons, "Punch", attackPlace, "sports_mma", actions::fire),
        .shoot = holdButton(buttons, "Shoot", attackPlace, "flare", actions::fire),
        .aim = iconButton(buttons, "Aim", underThumb({465, 330}, 120), "gps_fixed", Style::Hud, actions::aim),
        .reload = iconButton(buttons, "Reload", underThumb({280, 415}, 108), "autorenew", Style::Hud, actions::reload),
        .readouts = readouts};

    PlayerInput& input = player.input;
    // The input keeps these three buttons themselves. "Sprint" has no press handler below, while
    // "Punch" and "Shoot" have both.
    input.sprintButton = controls.sprint, input.punchButton = controls.punch, input.shootButton = controls.shoot;
    // These act as the thumb lands; a click would wait for it to lift.
    const auto onPress = [&](Button& button, void (PlayerInput::*action)()) {
        button.pressed.add(input, [&input, action](const PointerEvent&) { (input.*action)(); });
    };
    onPress(controls.jump, &PlayerInput::jump);
    onPress(controls.punch, &PlayerInput::punch);
    onPress(controls.shoot, &PlayerInput::shoot);
    onPress(controls.aim, &PlayerInput::toggleAim);
    onPress(controls.reload, &PlayerInput::reload);

    // Adds to the list that already holds the ammunition panel; assigning a new list here would
    // drop it.
    for (Button* armed : {&controls.shoot, &controls.aim, &controls.reload})
        readouts.whenArmed.push_back(armed->object());
    readouts.whenUnarmed = {controls.punch.object()};
    return controls;
}

}  // namespace kerb
