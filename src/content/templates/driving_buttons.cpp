/*
 * Lays out the driving buttons and the speed plate under a given parent and returns references to
 * them for the caller to wire up. Buttons get their action as they are made, whereas the plate
 * starts at zero and shows whatever is later written to its text and bar.
 */
#include "content/templates/driving_buttons.h"

#include "kits/controls/actions.h"

namespace kerb {

using namespace theme;

DrivingButtons addDrivingButtons(Object& parent) {
    // The left arrow covers 48 to 268 and the right one 300 to 520, with 32 between them. The
    // brake likewise begins 32 beyond the gas: 48 + 180 + 32 = 260 = edge + 212.
    constexpr float edge = thumbEdge, arrowSide = 220;
    const auto arrowAt = [](float x) { return Place{anchor::bottomLeft, {x, edge}, Vec2(arrowSide)}; };
    return {holdButton(parent, "Left", arrowAt(edge), "chevron_left", actions::steerLeft),
            holdButton(parent, "Right", arrowAt(edge + arrowSide + 32), "chevron_right", actions::steerRight),
            pedal(parent, "Gas", {anchor::bottomRight, {-edge, edge}, {180, 290}}, "keyboard_double_arrow_up",
                  actions::gas),
            pedal(parent, "Brake", {anchor::bottomRight, {-edge - 212, edge}, {220, 180}}, "keyboard_double_arrow_down",
                  actions::brake),
            holdButton(parent, "Handbrake", {anchor::bottomRight, {-edge - 204, 256}, Vec2(132)}, "local_parking",
                       actions::handbrake)};
}

Button& addNitroButton(Object& parent) {
    return holdButton(parent, "NOS", {anchor::bottomRight, {-52, 380}, Vec2(140)}, "local_fire_department",
                      actions::boost);
}

SpeedPlate addSpeedPlate(Object& parent) {
    Object& plate = panel(parent, "Speed", {anchor::bottom, {0, bannerStrip.y + 12}, {400, 96}}, surfaceHud).object();
    Label& speed = label(plate, "0 KM/H", {anchor::topLeft, {22, -4}, {190, 68}}, Text::Readout, anchor::left);
    speed.size = 56;
    speed.wraps = false;
    Image& level = bar(plate, "Speed Bar", {anchor::bottom, {0, 12}, {356, 10}});
    level.fillAmount = 0;
    return {plate, speed, level};
}

}  // namespace kerb
