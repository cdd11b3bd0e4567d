/*
 * Builds the menu's home panel: coin and gem counters, a toolbar, a left column of tiles and the
 * play buttons on the right. addHomePanel creates the group and passes it to one helper per
 * corner; the helpers bind clicks to the controller's methods. Labels that have to change later
 * are stored in the controller, the calendar or the garage card's handler. The callback for the
 * achievements is moved from function to function until its tile owns it. addCoinCounter is also
 * used by the showroom panel.
 */
#include "content/models/fleet.h"
#include "content/scenes/menu/menu_parts.h"
#include "engine/core/numbers.h"
#include "engine/render/picture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "kits/controls/actions.h"
#include "shell/rewards/daily_rewards_interface.h"
#include "shell/utilities/displays.h"

namespace kerb::menu {
namespace {

using namespace theme;
using Menu = MainMenuController;

constexpr float columnWidth = 400, coinCounterWidth = 340;

// Refers to elements owned by the scene and is meant for use while building. The caller gets the
// note as well as the button so that it can recolour it or hand it on.
struct Tile {
    Button& button;
    Label& note;
};

/// A row of the left column: an icon, a title and a smaller line.
Tile addTile(Object& column, const std::string& title, std::string note, std::string iconName) {
    Button& tile = blankButton(column, title, {.size = {columnWidth, 120}});
    tile.image->colour = surface;
    picture(tile.object(), "Icon", {anchor::left, {24, 0}, Vec2(68)}, icon(std::move(iconName)), accent);
    label(tile.object(), title, {anchor::left, {112, 20}, {270, 52}}, Text::Heading, anchor::left).size = 48;
    return {tile,
            label(tile.object(), std::move(note), {anchor::left, {112, -26}, {270, 34}}, Text::Caption, anchor::left)};
}

/// Tempts the player with a different vehicle each time.
Button& addGarageCard(Object& column) {
    Button& card = blankButton(column, "Garage", {.size = {columnWidth, 200}});
    card.image->colour = surface;
    label(card.object(), "Garage", {anchor::topLeft, {24, -14}, {200, 56}}, Text::Heading, anchor::left).size = 48;
    GarageButtonUIHandler& teaser = card.object().add<GarageButtonUIHandler>();
    // Has to match the size of the "Vehicle" picture below; changing just one would scale the
    // photograph.
    constexpr Shot cardPicture{.width = 236, .height = 148};  // shown at its own size
    // The picture and both labels start empty; their contents come from the three lists filled
    // below.
    teaser.carImage = picture(card.object(), "Vehicle", {anchor::right, {-14, 8}, {236, 148}}, {});
    teaser.carNameText =
        label(card.object(), "", {anchor::bottomLeft, {24, 14}, {190, 34}}, Text::Caption, anchor::left);
    teaser.timeText =
        label(card.object(), "", {anchor::bottomRight, {-24, 14}, {160, 34}}, Text::Caption, anchor::right);
    teaser.timeText->colour = accent;
    // The nine vehicles from the start of the second class, which the showroom must be long enough
    // to hold. Picture, name and time are added in the same pass, so one index means the same
    // vehicle in all three lists.
    for (const fleet::Vehicle& vehicle : fleet::showroom().subspan(Menu::classStarts[1], 9)) {
        // The picture is cached under the vehicle's name, so it isn't photographed again on a
        // later visit. Two vehicles with the same name would share one picture.
        teaser.carSprites.push_back({resources::cached(fmt::format("fleet/{}/card picture", vehicle.name), [&] {
            return photograph([vehicle](Object& root) { fleet::build(root, vehicle); }, cardPicture);
        })});
        teaser.carNames.push_back(vehicle.name);
        // Acceleration runs from 0, the slowest, to 1: 0 reads 9.0 s, 0.6 reads 5.1 s and 1 reads
        // 2.5 s.
        teaser.carTimes.push_back(fmt::format("0-100 {} s", fixed(lerp(9.f, 2.5f, vehicle.acceleration), 1)));
    }
    return card;
}

void addLeftColumn(Object& home, Menu& menu, std::function<void()> openAchievements) {
    Object& column = stack(home, "Tiles", {anchor::bottomLeft, {margin, 96}, {columnWidth, 0}});
    // Leads to the same place as the Play button.
    addGarageCard(column).clicked.add(menu, &Menu::VehicleSelectionScene);

    DailyRewardsInterface& calendar = findOrBuildCalendar(menu);
    const Tile daily = addTile(column, "Daily reward", "Ready", "card_giftcard");
    daily.note.colour = accent;
    daily.button.clicked.add(calendar, [&calendar] { calendar.canvas->setActive(true); });
    // The calendar can be left over from an earlier visit, when it was given a label of that menu.
    // It is pointed at the new one each time the column is built.
    calendar.textTimeDueMenuButton = daily.note;

    // The callback is moved into the button, so it must not be used again below.
    addTile(column, "Achievements", "Earn coins and gems", "emoji_events")
        .button.clicked.add(std::move(openAchievements));
    addTile(column, "Shop", "Free coins every day", "storefront").button.clicked.add(menu, &Menu::OpenShop);
}

void addToolbar(Object& home, Menu& menu) {
    Object& row = stack(home, "Toolbar", {anchor::topLeft, {margin, -margin}}, 0);
    // Each tool differs in its name, its icon and the controller method it calls. The button is
    // returned so that a shortcut can be added.
    const auto add = [&](std::string name, std::string iconName, void (Menu::*action)()) -> Button& {
        Button& tool = iconButton(row, std::move(name), {.size = Vec2(touchTarget)}, std::move(iconName));
        tool.clicked.add(menu, action);
        return tool;
    };
    // The back action on this panel asks whether to leave the game; no other tool here has a
    // shortcut.
    add("Exit", "power_settings_new", &Menu::ExitPannel).shortcut = actions::back;
    add("Settings", "settings", &Menu::Settings);
    add("Rate", "star", &Menu::RateUsPannel);
    add("More games", "sports_esports", &Menu::ShowMoreGamesPanel);
    add("Privacy", "privacy_tip", &Menu::PrivacyPannel);
}

void addPlayButtons(Object& home, Menu& menu) {
    Object& column = stack(home, "Modes", {anchor::bottomRight, {-margin, 96}, {columnWidth, 0}});
    const Tile highway = addTile(column, "Highway", "Weave through traffic", "speed");
    // Loads the other scene directly, without going through the controller.
    highway.button.clicked.add([] { scenes::load("HighwayMenu"); });

    Button& play = button(column, "Play", {.size = {columnWidth, 170}}, Style::Primary, "play_arrow");
    // The label and the icon are enlarged after the button is made. Both are used unchecked, so
    // the button must keep its caption and its icon name.
    play.getInChildren<Label>()->size = 110;
    play.object().find("Icon")->get<UiRect>()->size = Vec2(110);
    play.shortcut = actions::confirm;
    play.clicked.add(menu, &Menu::VehicleSelectionScene);
}

}  // namespace

Label& addCoinCounter(Object& panel, Menu& menu) {
    // The counter stops 108 short of the margin to leave room for the shop button in the corner.
    // The label is returned because each panel keeps its own in a different field of the
    // controller.
    Label& coins = counter(
        panel, "Coins", {anchor::topRight, {-margin - 108, -margin - 10}, {coinCounterWidth - 60, 76}}, coinSprite());
    iconButton(panel, "More coins", {anchor::topRight, Vec2(-margin), Vec2(touchTarget)}, "add", Style::Primary)
        .clicked.add(menu, &Menu::OpenShop);
    return coins;
}

void addHomePanel(Object& screen, Menu& menu, std::function<void()> openAchievements) {
    Object& home = group(screen, "MainPanel");
    menu.mainPanel = home;
    menu.playerCurrency = addCoinCounter(home, menu);
    // Placed from coinCounterWidth to clear the coins: their box ends 388 in from the margin, and
    // this one begins at 404, which leaves 16 between them.
    menu.playerDiamondsEarned = counter(
        home, "Gems", {anchor::topRight, {-margin - coinCounterWidth - 64, -margin - 10}, {200, 76}}, gemSprite());
    addToolbar(home, menu);
    addLeftColumn(home, menu, std::move(openAchievements));
    addPlayButtons(home, menu);
}

}  // namespace kerb::menu
