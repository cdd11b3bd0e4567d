// What a driver has besides the pedals, and the helicopter's controls.
#include "content/scenes/city/hud/city_hud.h"
#include "content/templates/helicopter.h"
#include "content/templates/map.h"
#include "kits/controls/actions.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/vehicles/helicopter.h"
#include "openworld/vehicles/open_world_controls.h"

namespace kerb::city {
namespace {

using namespace theme;

/// A second sign for a button that has two states.
Object& addOtherSign(Button& button, std::string sign, Colour colour = text) {
    // The sign is stretched to 58% of the button, so it follows the button's size. The object is
    // returned so that the manager can swap it with the first sign.
    return picture(button.object(), "Other Icon", {.stretch = Vec2(0.58f)}, icon(std::move(sign)), colour).object();
}

// Each button with two states gives the manager both of its signs as objects. For drift they are
// the same sign in two colours; for steering they are two different signs. Reset has one state and
// needs nothing more.
void addCarTools(const Hud& hud, MyOpenWorldManager& manager) {
    Button& drift = iconButton(hud.carTools, "Drift Mode", slot::tool, "gesture", Style::Hud, actions::drift);
    drift.clicked.add(manager, &MyOpenWorldManager::toggleVehicleBehaviour);
    manager.driftOffImage = drift.image->object();
    manager.driftOnImage = addOtherSign(drift, "gesture", accent);

    Button& steering = iconButton(hud.carTools, "Steering", slot::tool, "motion_photos_on");
    steering.clicked.add(manager, &MyOpenWorldManager::ControlChanger);
    manager.steer = steering.image->object();
    manager.leftright = addOtherSign(steering, "code");

    iconButton(hud.carTools, "Reset", slot::tool, "restart_alt", Style::Hud, actions::respawn)
        .clicked.add(manager, &MyOpenWorldManager::ResetCar);
}

/// Where the character's own health is on foot.
void addCarHealth(const Hud& hud, MyOpenWorldManager& manager) {
    Object& plate = shape(hud.car, "Car Health", {anchor::top, {0, -margin}, {200, 56}}, surfaceHud).object();
    picture(plate, "Icon", {anchor::left, {16, 0}, Vec2(38)}, icon("directions_car"), good);
    // Shows full health until the manager writes a value of its own.
    manager.CarHealthText = label(plate, "100%", {anchor::right, {-20, 0}, {120, 52}}, Text::Readout, anchor::right);
    manager.CarHealthText->size = 36;

    manager.CarReapirButtonAD =
        iconButton(hud.car, "Repair", {anchor::top, {240, -margin}, Vec2(touchTarget)}, "build");
    Object& badge = shape(manager.CarReapirButtonAD->object(), "Video", {anchor::bottomRight, {6, -6}, Vec2(44)},
                          accent, fullyRound)
                        .object();
    picture(badge, "Icon", fill(6), icon("play_arrow"), textOnAccent);
    // The repair button is built complete with its video badge and then hidden, leaving the
    // manager to offer it when it is wanted.
    manager.CarReapirButtonAD->object().setActive(false);
}

/// Under the minimap, out of the way of the road and the notices.
void moveFeats(const Zavik_MobileButtons& controls) {
    // The map ends one margin and its own height below the top. This goes down by another margin
    // less 16, so the first line starts margin − 16 below the map.
    float y = -2 * margin - minimapSize + 16;
    for (const Ref<Label>& feat : {controls.DriftText, controls.InAirText}) {
        // Moves the label's parent, which carries the text along, so each label must sit in an
        // object with a rect of its own.
        UiRect& rect = *feat->object().parent()->get<UiRect>();
        // With both anchors and the pivot in one corner, the position is measured from the top
        // left and the size is the plain size, whatever the rect was set to before.
        rect.anchorMin = rect.anchorMax = rect.pivot = anchor::topLeft;
        rect.anchoredPosition = {margin, y};
        rect.size = {440, 56};
        feat->size = 42;
        // Each line is 56 high with a gap of 6, so the second one lies 62 below the first.
        y -= rect.size.y + 6;
    }
}

void addFlightControls(const Hud& hud, MyGameManager& hub) {
    const HelicopterControls controls = addHelicopterControls(hud.helicopter);
    // The hub holds the helicopter flown now, which may be one the phone has just sent.
    const auto wire = [&hub](Button& button, void (MyGameManager::*move)(bool), void (HelicopterController::*stop)()) {
        button.pressed.add(hub, [&hub, move](const PointerEvent&) { (hub.*move)(true); });
        button.released.add(hub, [&hub, stop](const PointerEvent&) {
            if (hub.CurrentHeli) ((*hub.CurrentHeli).*stop)();
        });
    };
    wire(controls.climb, &MyGameManager::MoveUp, &HelicopterController::UpCancel);
    wire(controls.descend, &MyGameManager::MoveDown, &HelicopterController::DownCancel);
    hub.HeliCanvas = hud.helicopter;
}

}  // namespace

// The car's own controls have to be built before this, since moveFeats shifts labels that already
// exist in them.
void addVehicleHud(const Context& city) {
    addCarTools(city.hud, city.manager);
    addCarHealth(city.hud, city.manager);
    moveFeats(city.carControls);
    addFlightControls(city.hud, city.hub);
}

}  // namespace kerb::city
