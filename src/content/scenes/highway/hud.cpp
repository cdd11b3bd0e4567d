// The layout of what is on screen while driving. The middle is left to the road.
#include "content/scenes/highway/panels.h"
#include "content/templates/driving_controls.h"
#include "content/theme/touch_theme.h"
#include "engine/time/tween.h"
#include "highway/game_flow.h"
#include "highway/options.h"
#include "highway/player.h"
#include "highway/scene_parts.h"
#include "highway/score_display.h"
#include "kits/controls/actions.h"
#include "vehicle/dashboard.h"
#include "vehicle/touch_controls.h"

namespace kerb::highway {
namespace {

using namespace theme;
using Flow = Mivo_GamePlayHandler;

constexpr float columnWidth = 430, gap = 10;
constexpr Colour backing = surface.withAlpha(0.72f);
constexpr float gaugeTop = -196;  // below the mirror
// Used for the plate that states the task; the text is set 48 narrower, so a line has 452 to fit
// in.
constexpr float taskWidth = 500;

/// States the task, and counts down the seconds until the player has the car.
class Briefing : public Component {
public:
    // Must be set before the first beat, 1.25 seconds after the start. addBriefing sets it
    // straight after adding the component.
    Ref<Label> count;

private:
    void onStart() override { run(countDown()); }

    // Waits 1.25 seconds and then shows four beats of a second each, so the briefing hides itself
    // after 5.25 seconds. It is only a display: the car is not handed over from here, so the
    // length has to match whatever does that.
    Routine countDown() {
        co_await seconds(1.25f);
        for (const char* beat : {"3", "2", "1", "GO!"}) {
            count->text = beat;
            // Each beat jumps to 1.6 times its size and shrinks back within 0.25 seconds, well
            // before the next one a second later.
            count->object().setLocalScale(Vec3(1.6f));
            tween::scale(count->object(), Vec3(1), 0.25f);
            co_await seconds(1);
        }
        object().setActive(false);
    }
};

void addBriefing(Object& hud, const std::string& task) {
    Object& root = group(hud, "Briefing");
    Label& count = label(root, "", {anchor::centre, {0, 70}, {400, 200}}, Text::Title);
    count.size = 190;
    count.colour = accent;
    root.add<Briefing>().count = count;
    // Narrow enough to clear the drawer of switches on the left, so it may take two lines.
    Object& plate = shape(root, "Task", {anchor::centre, {0, 236}, {taskWidth, 116}}, surface, 40).object();
    // With full stretch the size is an inset, so the text gets 500 - 48 = 452 by 116 - 12 = 104.
    label(plate, task, {.size = {-48, -12}, .stretch = {1, 1}}).font = Font::Bold;
}

// Builds a row for every kind of target, all of them hidden, and leaves their parts in the flow's
// fields. The rows a level needs can then be switched on without building anything during the
// drive.
void addObjectives(Object& hud, Flow& flow) {
    Object& list = stack(hud, "Objectives", {anchor::topLeft, {margin, -margin}, {columnWidth, 0}}, 1, gap);
    // The last three parameters are fields of the flow, filled in by reference. The order of the
    // calls below is the order of the rows.
    const auto add = [&](const char* sign, Ref<Object>& row, Ref<Label>& words, Ref<Image>& progress) {
        row = shape(list, "Objective", {.size = {columnWidth, 76}}, backing).object();
        row->setActive(false);
        picture(*row, "Icon", {anchor::left, {14, 0}, Vec2(48)}, icon(sign), accent);
        words = label(*row, "", {anchor::topLeft, {74, -6}, {columnWidth - 90, 42}}, Text::Readout, anchor::left);
        words->size = 30;
        words->wraps = false;
        progress = bar(*row, "Progress", {anchor::bottomLeft, {74, 14}, {columnWidth - 94, 9}});
        progress->fillAmount = 0;
    };
    add("flag", flow.Drive_Km_Img, flow.Drive_Km_Txt, flow.Drive_Km_Fill);
    add("gps_fixed", flow.ShootCarsImg, flow.ShootCarsTxt, flow.ShootCars_Fill);
    add("compare_arrows", flow.NearMissImg, flow.NearMiss_Txt, flow.NearMiss_Fill);
    add("speed", flow.SpeedImg, flow.SpeedTxt, flow.Speed_Fill);
    add("timer", flow.Drive_mint_Img, flow.DriveTime_Txt, flow.DriveTime_Fill);
    add("schedule", flow.DriveMint_withoutSpeed_Img, flow.DriveMint_WSP_Txt, flow.DriveMint_WSP_Fill);
    add("bolt", flow.Drive_Km_withSpeed_Img, flow.Drive_Km_WithSpeed_Txt, flow.Drive_Km_WithSpeed_Fill);
    // Has to follow the call above, which creates this label with empty text.
    flow.Drive_Km_WithSpeed_Txt->text = "High speed earns coins";
}

/// A plate with a word on its left and a number on its right. Returns the number.
Label& addReading(Object& parent, const std::string& caption, const Place& place, Colour colour = text) {
    Object& plate = shape(parent, caption, place, backing).object();
    // Both text sizes follow the plate's height, so plates of different heights keep their
    // proportions: at 64 the word is about 36 and the number about 40.
    const float height = place.size.y;
    Label& word =
        label(plate, caption, {anchor::left, {20, 0}, {place.size.x * 0.55f, height}}, Text::Heading, anchor::left);
    word.size = height * 0.56f;
    Label& number =
        label(plate, "0", {anchor::right, {-20, 0}, {place.size.x * 0.5f, height}}, Text::Readout, anchor::right);
    number.size = height * 0.62f;
    number.wraps = word.wraps = false;
    number.colour = colour;
    return number;
}

// A slider used purely as a meter: the player can't drag it, and it starts hidden and full.
Slider& addGauge(Object& hud, const std::string& name, const char* sign, Colour colour) {
    Object& plate = shape(hud, name, {anchor::top, {0, gaugeTop}, {560, 56}}, backing, fullyRound).object();
    plate.setActive(false);
    picture(plate, "Icon", {anchor::left, {18, 0}, Vec2(40)}, icon(sign), colour);
    label(plate, name, {anchor::left, {66, 0}, {96, 50}}, Text::Heading, anchor::left).size = 38;
    auto& gauge = plate.add<Slider>();
    gauge.interactable = false;
    gauge.fill = bar(plate, "Level", {anchor::right, {-22, 0}, {370, 20}}, colour);
    // Comes after fill is assigned, so that there is a bar for the value to move.
    gauge.setValue(1);
    return gauge;
}

void addReadouts(Object& hud) {
    auto& display = hud.add<Zavik_UIDashboardDisplay_Mivo>();
    // Takes distances inwards from the top right corner, so a larger x is further left and a
    // larger y is further down. The margin is added here, unlike in left below, where y is the
    // whole distance.
    const auto right = [](float y, float width, float height, float x = 0) {
        return Place{anchor::topRight, {-margin - x, -margin - y}, {width, height}};
    };
    // buttons is the room taken by the Pause and Camera buttons, which the score has to stay clear
    // of. half is (430 - 10) / 2 = 210, so two plates and their gap fill one column.
    constexpr float buttons = 2 * (touchTarget + gap), half = (columnWidth - gap) / 2;
    display.score = addReading(hud, "Score", right(0, 290, touchTarget - 20, buttons), accent);
    // Speed is shifted left by 210 + 10 = 220 to stand beside the distance, which keeps the outer
    // place.
    display.speed = addReading(hud, "km/h", right(106, half, 64, half + gap));
    display.distance = addReading(hud, "km", right(106, half, 64));
    display.highSpeed = addReading(hud, "High speed", right(180, 320, 60), good);
    display.trafficCombo = addReading(hud, "Hits in a row", right(250, 320, 60), accent);

    const auto left = [](float y) { return Place{anchor::topLeft, {margin, -y}, {320, 60}}; };
    display.combo = addReading(hud, "Combo", left(296), accent);
    display.oppositeDirection = addReading(hud, "Wrong way", left(366), bad);

    // The clock and the two gauges share one place under the mirror and all start hidden, so no
    // more than one of them should be shown in a drive.
    display.timeLeft = addReading(hud, "Time", {anchor::top, {0, gaugeTop}, {260, 68}}, accent);
    // The number sits on its plate, so its parent is what must be hidden; otherwise an empty plate
    // would stay behind.
    display.timeLeft->object().parent()->setActive(false);
    display.bombSlider = addGauge(hud, "Bomb", "local_fire_department", bad);
    display.CoolDownFactor = addGauge(hud, "Lead", "local_police", gem);
}

void addPopUps(Object& hud) {
    Object& points = group(hud, "Points");
    points.add<Mivo_DynamicScoreDisplayer>();
    Label& pattern = label(points, "", {anchor::centre, {0, 170}, {260, 90}}, Text::Title);
    pattern.size = 72;
    pattern.colour = accent;

    // A word beside the car, on the side where it was close.
    for (const int side : {Mivo_PlayerHandler::left, Mivo_PlayerHandler::right}) {
        Object& marker = group(hud, "Side Marker", {});
        marker.add<Mivo_Viewport>().leftSide = side == Mivo_PlayerHandler::left;
        const float outward = side == Mivo_PlayerHandler::left ? -1 : 1;
        Label& word = label(marker, "Close!", {anchor::centre, {outward * 130, 130}, {200, 70}}, Text::Title);
        word.size = 56;
        word.colour.a = 0;
        // Both words hear about every near miss, so each one ignores those on the other side.
        Mivo_PlayerHandler::OnNearMiss->add(word, [&word, side](auto&, int, int missedOn) {
            if (missedOn != side) return;
            // Stops the fade left over from an earlier miss. Without this, a second miss within
            // 0.6 seconds would have its word dimmed by the old fade. The word then stays for 0.3
            // seconds and fades over another 0.3.
            tween::killAll(word);
            word.colour.a = 1;
            tween::fade(word, 0, 0.3f).delay(0.3f);
        });
    }
}

// Firing lasts as long as the button is held: pressing turns it on and releasing turns it off. The
// button starts hidden, and its object is returned so that the flow can show it.
Object& addFireButton(Object& hud, Flow& flow, std::string name, const Place& place, std::string shortcut = {}) {
    Button& trigger = holdButton(hud, std::move(name), place, "gps_fixed", std::move(shortcut));
    trigger.pressed.add(flow, [&flow](auto&) { flow.fire(true); });
    trigger.released.add(flow, [&flow](auto&) { flow.fire(false); });
    trigger.object().setActive(false);
    return trigger.object();
}

}  // namespace

// Builds the whole canvas for driving and leaves the parts that change in the flow. The controls
// come first, because the gear lever is hidden and wired up below, and they are returned for the
// pause menu.
Zavik_MobileButtons_Mivo& addHud(Flow& flow, Mivo_OptionsHandler& options, const std::string& briefing) {
    Object& hud = canvas("Gameplay");
    flow.gameplayCanvas = hud.get<Canvas>();
    Zavik_MobileButtons_Mivo& controls = addHighwayControls(hud);
    addObjectives(hud, flow);
    addReadouts(hud);
    // The gear lever is seldom wanted on a highway, so it comes out with the drawer of switches.
    controls.gearButton->setActive(false);
    // Finds the button by the name "Dashboard" and uses it unchecked, so the two names must stay
    // the same. The lever is copied into the handler and switches to the opposite state at each
    // press.
    addDashboard(hud).object().find("Dashboard")->get<Button>()->clicked.add([lever = controls.gearButton] {
        lever->setActive(!lever->activeSelf());
    });
    addPopUps(hud);
    addBriefing(hud, briefing);

    flow.shootbtn = addFireButton(hud, flow, "Fire", {anchor::bottomLeft, {320, 300}, Vec2(170)}, actions::fire);
    flow.shootbtn1 = addFireButton(hud, flow, "Fire Right", {anchor::bottomRight, {-236, 400}, Vec2(136)});

    // Slot 0 is the outermost, and each further slot moves one button and a gap to the left.
    // addReadouts leaves room for two slots, so a third would run into the score.
    const auto corner = [](int slot) {
        return Place{anchor::topRight, {-margin - float(slot) * (touchTarget + gap), gap - margin}, Vec2(touchTarget)};
    };
    iconButton(hud, "Pause", corner(0), "pause", Style::Hud, actions::pause).clicked.add(flow, &Flow::Paused);
    Button& camera = iconButton(hud, "Camera", corner(1), "videocam", Style::Hud, actions::camera);
    camera.clicked.add(options, &Mivo_OptionsHandler::ChangeCamera);
    flow.camerachangebtn = camera.object();
    return controls;
}

}  // namespace kerb::highway
