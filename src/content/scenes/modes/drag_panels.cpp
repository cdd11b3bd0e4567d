/*
 * Builds the drag race's interface and wires it up. The widgets are created here, many of them
 * blank, and references to them are stored in the race's UI and in the comparison manager, through
 * which they are filled, shown and hidden later. Buttons call the game manager or the UI directly.
 * The race panel must exist before the readouts and the top speeds are added, since both hang from
 * it.
 */
#include "content/scenes/modes/drag_panels.h"

#include "content/models/fleet.h"
#include "content/scenes/modes/mode_parts.h"
#include "kits/controls/actions.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/modes/drag_tables.h"

namespace kerb {
namespace {

using namespace theme;

// The parts of a card that depend on the car. The heading and the captions are fixed, so no
// reference to them is kept.
struct CarCard {
    Ref<Image> picture, speed, brake, control;
    Ref<Label> name;
};

// `side` serves as the anchor and also picks the sign of the margin: an x of 0 is the left edge,
// where the card moves right, and otherwise it moves left, so both cards keep the same distance
// from their edge.
CarCard addCarCard(Object& parent, std::string heading, Vec2 side, Colour colour) {
    Object& card = panel(parent, heading, {side, {side.x == 0 ? margin : -margin, 0}, {440, 590}}).object();
    // The panel above took a copy of the heading, so this last use may move it away. `rating` does
    // the same with its name: first the caption, then the bar.
    label(card, std::move(heading), {anchor::top, {0, -18}, {380, 40}}, Text::Caption).colour = colour;
    const auto rating = [&](std::string name, float y) -> Image& {
        label(card, name, {anchor::topLeft, {30, y}, {130, 40}}, Text::Caption, anchor::left);
        // The 18-high bar is centred on the 40-high caption: (40 - 18) / 2 = 11.
        return bar(card, std::move(name), {anchor::topRight, {-30, y - 11}, {240, 18}}, colour);
    };
    // These follow the order of CarCard's fields. The four images share a type, so a swap would
    // still compile and fill the wrong bar.
    return {picture(card, "Picture", {anchor::top, {0, -130}, {410, 256}}, {}), rating("Speed", -408),
            rating("Brake", -462), rating("Control", -516),
            label(card, "", {anchor::top, {0, -56}, {390, 76}}, Text::Heading)};
}

// The speed is cut to whole km/h, not rounded: 251.9 reads as 251.
Object& addTopSpeed(Object& parent, float x, std::string whose, float speed, Colour colour) {
    Object& plate =
        shape(parent, whose + " Top Speed", {anchor::bottom, {x, 120}, {400, 76}}, surface, fullyRound).object();
    label(plate, fmt::format("{}  {} km/h", whose, int(speed)), fill(8), Text::Heading).colour = colour;
    return plate;
}

Object& addGiftPanel(const RaceScene& scene, const fleet::Vehicle& gift) {
    constexpr Vec2 choice{360, 104};
    const Dialog won = dialog(scene.panels, gift.name + " Unlocked", "New car unlocked!", {880, 740});
    picture(won.body, "Picture", {anchor::top, {}, {600, 360}}, {fleet::picture(gift)});
    label(won.body, gift.name, {anchor::top, {0, -360}, {700, 80}}, Text::Heading).colour = accent;
    Object& choices = stack(won.body, "Choices", {anchor::bottom, {}, {780, choice.y}}, 0);
    button(choices, "Showroom", {.size = choice}, Style::Plain, "garage")
        .clicked.add(scene.level, &GameManager::UnlockCarClaim);
    Button& close = button(choices, "Race on", {.size = choice}, Style::Primary, "chevron_right");
    close.shortcut = actions::confirm;
    // The capture binds to the dialog's root object itself, not to the local `won`, so it still
    // holds when the button is clicked.
    close.clicked.add(won.root, [&shown = won.root] { shown.setActive(false); });
    return won.root;
}

}  // namespace

void addComparisonPanel(const RaceScene& scene, DrageRace_Manager& comparison, float playerSpeed, float rivalSpeed) {
    Object& root = group(scene.panels, "Comparison");
    root.setActive(false);
    scene.ui.startingGridPanel = root;
    const CarCard own = addCarCard(root, "You", anchor::left, accent),
                  rival = addCarCard(root, "Rival", anchor::right, bad);
    comparison.PlayerCarimg = own.picture;
    comparison.Playercar_Name = own.name;
    comparison.P_Speed_fill = own.speed;
    comparison.P_Brake_fill = own.brake;
    comparison.P_Control_fill = own.control;
    comparison.OponentCarimg = rival.picture;
    comparison.Oponentcar_Name = rival.name;
    comparison.Opo_Speed_fill = rival.speed;
    comparison.Opo__Brake_fill = rival.brake;
    comparison.Opo__Control_fill = rival.control;

    Object& title = shape(root, "Title", {anchor::top, {0, -margin}, {860, 160}}, surface).object();
    label(title, "Drag Race", {anchor::top, {0, -8}, {800, 96}}, Text::Title);
    label(title, "Hold the nitro, and steer through the bottles to refill it", {anchor::bottom, {0, 14}, {820, 44}},
          Text::Caption);
    Button& start =
        button(root, "Start", {anchor::bottom, {0, bannerStrip.y + 24}, {460, 120}}, Style::Primary, "flag");
    start.shortcut = actions::confirm;
    start.clicked.add(scene.ui, [&ui = scene.ui] { ui.StartCountDown(0); });

    // The first shot faces the cars, so the player's is on the right.
    scene.ui.maxspeedplayercar = addTopSpeed(*scene.ui.racePanel, 300, "You", playerSpeed, accent);
    scene.ui.mxspeedRival = addTopSpeed(*scene.ui.racePanel, -300, "Rival", rivalSpeed, bad);
}

void addDragReadouts(const RaceScene& scene) {
    Pelto::RacingUI& racing = scene.ui.racingUI;
    Object& plate = panel(*scene.ui.racePanel, "Placing", {anchor::top, {0, -margin}, {620, 92}}, surfaceHud).object();
    racing.rank = label(plate, "", {anchor::left, {16, 0}, {220, 84}}, Text::Heading);
    racing.rank->size = 66;
    racing.rank->colour = accent;
    // Placed at the right but set from the left, so that the clock's first digits keep still while
    // the last ones change.
    racing.totalTime = label(plate, "", {anchor::right, {-10, 0}, {350, 84}}, Text::Readout, anchor::left);
    racing.totalTime->size = 44;
    addLevelBanner(scene);
}

void addDragResults(const RaceScene& scene) {
    constexpr Vec2 choice{300, 104};
    Pelto::RaceUI& ui = scene.ui;
    // This has to come first, as the lines below reach into the reward text, the hint and the row
    // of choices.
    addResultPanels(scene);
    ui.Rewardheading = ui.winrewardtext->object().parent();
    ui.upgrade_inner->get<Label>()->text = "Hold the nitro from the start, and catch both bottles.";

    Object& choices = *ui.raceCompletePanel->findBelow("Choices");
    ui.restartbtn = choices.find("Retry");
    // Confirm goes to Retry alone. City gives up its shortcut, so that one press can't set off
    // both.
    choices.find("City")->get<Button>()->shortcut.clear();
    ui.restartbtn->get<Button>()->shortcut = actions::confirm;
    ui.nextbtn = addNextLevelButton(scene, choices, choice).object();
    Button& garage = button(choices, "Showroom", {.size = choice}, Style::Plain, "garage");
    garage.clicked.add(scene.level, &GameManager::Garage);
    // Hidden until the UI shows it through the reference kept below.
    garage.object().setActive(false);
    ui.UpgradeCarbtn = garage.object();

    // The gifts are picked by row, so the showroom needs at least three vehicles, and reordering
    // it changes what is given. Row 0 is the one the menu unlocks from the start.
    ui.UnlockNewcArpanel = addGiftPanel(scene, fleet::showroom()[1]);
    ui.UnlockAudiGTPanel = addGiftPanel(scene, fleet::showroom()[2]);
}

}  // namespace kerb
