// Where everything on the city's HUD goes. The canvas is never smaller than 1920 × 1080, and each slot keeps to its
// own corner or edge, so what fits at that size fits at every other.
#include "content/scenes/city/hud/city_hud.h"
#include "content/templates/map.h"
#include "shell/utilities/switches.h"

namespace kerb::city {
namespace {

using namespace theme;

// Offsets run upwards from the anchor, so addTools negates toolsFromTop to go down from the top
// edge, while actionsFromBottom is used as it is.
constexpr float toolsFromTop = 148, actionsFromBottom = 560;  // canvas units

Object& addTools(Object& layer) {
    return stack(layer, "Tools", {anchor::topRight, {-margin, -toolsFromTop}, {460, touchTarget}}, 0);
}

}  // namespace

// The onFoot layer starts active and the three vehicle layers start hidden. Actions, status, stars
// and subtitles hang from the HUD canvas itself, so hiding a layer leaves them alone. Notices,
// panels and covers get canvases with an order of their own.
Hud layOutHud() {
    Object& screen = canvas("HUD");
    Object &onFoot = group(screen, "PlayerCanvas"), &car = group(screen, "ZavikCanvas");
    Object &bike = group(screen, "BikeCanvas"), &helicopter = group(screen, "HeliCanvas");
    for (Object* layer : {&car, &bike, &helicopter}) layer->setActive(false);

    // Starts one margin past the minimap's right edge: a margin, the map, then another margin.
    const Place besideMap{anchor::topLeft, {2 * margin + minimapSize, -margin}, {slot::status.size.x, 184}};
    return {.onFoot = onFoot,
            .car = car,
            .bike = bike,
            .helicopter = helicopter,
            .footTools = addTools(onFoot),
            .carTools = addTools(car),
            .bikeTools = addTools(bike),
            .actions = stack(screen, "Actions", {anchor::bottomRight, {-52, actionsFromBottom}, {460, 140}}, 0, 20),
            .status = stack(screen, "Status", besideMap, 1, 8),
            .stars = group(screen, "Stars", {anchor::top, {0, -100}, {360, 44}}),
            .notices = stack(canvas("Notices", order::messages), "Lines", {anchor::top, {0, -160}, {880, 300}}, 1, 8),
            .subtitles = group(screen, "Subtitles", {anchor::bottom, {0, 190}, {800, 110}}),
            .panels = canvas("Panels", order::panels),
            .covers = canvas("Covers", order::loading)};
}

// The pill is made inactive and whoever owns the line must show it. A positive time adds the
// component that takes it away again; with zero or less, it stays until something else hides it.
// Half the height as corner radius makes the ends round.
Label& addNotice(const Hud& hud, std::string name, std::string text, float seconds) {
    Object& pill = shape(hud.notices, std::move(name), slot::notice, surface, slot::notice.size.y / 2).object();
    pill.setActive(false);
    if (seconds > 0) pill.add<Disableme_afterTime>(seconds);
    auto& line = pill.add<Label>();
    line.text = std::move(text);
    line.font = Font::Bold;
    line.size = 32;
    return line;
}

}  // namespace kerb::city
