// What explains the city to a newcomer: captions, a key to the map, first hints, and an arrow to the goal.
#include "content/scenes/city/hud/city_hud.h"
#include "engine/scene/find.h"
#include "engine/time/tween.h"
#include "kits/minimap/minimap.h"
#include "openworld/managers/followers.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/guidance.h"
#include "openworld/missions/mission_handler.h"
#include "openworld/phone/phone.h"

namespace kerb::city {
namespace {

using namespace theme;

/// By the button's name. Arrows, pedals and the pause sign speak for themselves.
const std::map<std::string, std::string> captions{{"Phone", "Phone"},
                                                  {"Weapons", "Weapons"},
                                                  {"Throw Ball", "Fetch"},
                                                  {"Drone", "Drone"},
                                                  {"Jump", "Jump"},
                                                  {"Sprint", "Sprint"},
                                                  {"Punch", "Punch"},
                                                  {"Aim", "Aim"},
                                                  {"Reload", "Reload"},
                                                  {"Get In", "Get in"},
                                                  {"Get Out", "Get out"},
                                                  {"Fly", "Fly"},
                                                  {"Drift Mode", "Drift"},
                                                  {"Steering", "Steering"},
                                                  {"Reset", "Reset"},
                                                  {"Window", "Lean out"},
                                                  {"Window Shoot", "Fire"},
                                                  {"Repair", "Repair"},
                                                  {"Camera", "View"},
                                                  {"Horn", "Horn"},
                                                  {"NOS", "Nitro"},
                                                  {"Super NOS", "Boost"},
                                                  {"Handbrake", "Handbrake"},
                                                  {"Stunt", "Ramp"},
                                                  {"Climb", "Climb"},
                                                  {"Descend", "Descend"},
                                                  {"Leave Helicopter", "Get out"}};

// Explains the interface to a newcomer with captions, a map key, a signpost to the goal, a hint
// line and a halo round the phone button. addGuidance builds them and hands all but the captions
// and the key to FirstSteps, which holds them from then on. It reads what the other builders have
// made, so it must run after them: a button or map mark added later gets no caption or entry.
// Captions are matched by object name, hidden buttons included, so renaming a button elsewhere
// silently loses its caption.
void addCaptions(Object& screen) {
    for (const Ref<Button>& button : screen.getAllInChildren<Button>(Search::All)) {
        if (captions.contains(button->object().name)) addCaption(*button, captions.at(button->object().name));
    }
}

/// Along the top of the large map.
void addMapKey(Object& fullMap) {
    // Keyed by meaning, so many marks of one kind give one entry, and the entries come out in
    // alphabetical order.
    std::map<std::string, Ref<MapIcon>> kinds;
    for (const Ref<MapIcon>& mark : findAll<MapIcon>(Search::All)) {
        // Marks without a meaning are left out. emplace keeps the first mark found, so that one
        // lends the entry its colour and sprite.
        if (!mark->meaning.empty()) kinds.emplace(mark->meaning, mark);
    }
    // Five entries of 270 take 1350 of the 1500 units, before any gaps; a sixth would need 1620
    // and no longer fit.
    Object& row = stack(fullMap, "Map Key", {anchor::top, {0, -20}, {1500, 52}}, 0);
    for (const auto& [meaning, mark] : kinds) {
        Object& entry = group(row, meaning, {.size = {270, 52}});
        Object& disc = shape(entry, "Disc", {anchor::left, {}, Vec2(46)}, mark->colour, fullyRound).object();
        picture(disc, "Icon", fill(7), mark->sprite, textOnAccent);
        // The label takes the right-hand 214 of the 270 units, which leaves a gap of 10 after the
        // disc of 46.
        label(entry, meaning, {anchor::right, {}, {214, 52}}, Text::Caption, anchor::left).colour = text;
    }
}

// Both components go on the screen and not on the plate, since the plate starts switched off and
// they have to work while it is hidden.
Signpost& addSignpost(Object& screen) {
    Object& plate = shape(screen, "Signpost", {anchor::top, {0, -246}, {220, 72}}, surfaceHud, fullyRound).object();
    plate.setActive(false);
    auto& arrow = screen.add<ScreenOffsetIndicator>();
    // On the plate of 220 the arrow spans 10 to 74 from the left and the distance 78 to 204, so
    // widening either makes them touch.
    arrow.indicatorImage = picture(plate, "Arrow", {.offset = {-68, 0}, .size = Vec2(64)}, icon("forward"), accent);
    arrow.distanceText = label(plate, "", {anchor::right, {-16, 0}, {126, 60}}, Text::Readout);
    arrow.distanceText->size = 34;

    auto& signpost = screen.add<Signpost>();
    signpost.plate = plate;
    signpost.arrow = arrow;
    // The mission handler must already be in the scene with its path drawer set, as it is
    // dereferenced here and the route is read just this once.
    signpost.route = findFirst<MissionHandler>()->PathDrawer;
    return signpost;
}

/// Where the first notice would be.
Label& addHint(Object& screen) {
    Object& pill = shape(screen, "Hint", {anchor::top, {0, -160}, slot::notice.size}, surface, fullyRound).object();
    pill.setActive(false);
    // The label sits on the pill's own object, so switching that object on or off shows or hides
    // text and background together.
    auto& line = pill.add<Label>();
    line.font = Font::Bold;
    line.size = 34;
    line.colour = accent;
    return line;
}

// Returns the ring switched off; showing it is a matter of activating it. As a child of the button
// it also vanishes whenever the button does.
Object& addHalo(Object& button) {
    // The negative inset makes the ring reach 4 units beyond the button on each side.
    Image& ring = shape(button, "Halo", fill(-4), accent, fullyRound);
    ring.outline = 7;
    ring.object().setActive(false);
    // First among the children, so the button's icon is drawn over the ring and not under it.
    ring.object().setSiblingIndex(0);
    auto& pulse = ring.object().add<TweenAnimation>();
    pulse.kind = TweenAnimation::Kind::Scale, pulse.amount = Vec3(0.22f), pulse.duration = 0.4f;
    // The pulse starts afresh each time the ring is activated and runs until it is switched off.
    pulse.playOnEnable = pulse.repeats = true;
    return ring.object();
}

}  // namespace

void addGuidance(const Context& city) {
    // The parent of the action buttons also holds the top bar, so a search from here finds the
    // phone button as well as the door buttons.
    Object& screen = *city.hud.actions.parent();
    addCaptions(screen);
    addMapKey(*city.hub.fullScreenMapBGImage);
    auto& steps = screen.add<FirstSteps>();
    steps.signpost = addSignpost(screen);
    steps.hint = addHint(screen);
    steps.notices = city.hud.notices;
    // Needs the phone's main button, which addTopBar sets, and dereferences it at once.
    steps.phoneHalo = addHalo(*city.phone.MobileMainbtn);
}

}  // namespace kerb::city
