/*
 * Builds the panel where a vehicle is chosen: class tabs over a shelf of cards, a card of stats on
 * the left and the offers on the right. addShowroomPanel creates it hidden and lets one helper
 * fill each area. The helpers attach clicks to the controller and store their elements in its
 * fields and lists, with texts and bars left empty for it to fill. Its lists are matched by
 * position, so the order in which tabs and cards are added matters.
 */
#include "content/models/fleet.h"
#include "content/scenes/menu/menu_parts.h"
#include "kits/controls/actions.h"
#include "services/ad_hooks.h"

namespace kerb::menu {
namespace {

using namespace theme;
using Menu = MainMenuController;

constexpr float shelfBottom = 84, shelfHeight = 150, gap = 10;
// Comes to 250. The tabs and the offers both stand on this line, so they rise with the shelf when
// it grows.
constexpr float aboveShelf = shelfBottom + shelfHeight + 16;
constexpr float shelfWidth = Canvas::referenceSize.x - 2 * margin, sideWidth = 380;

// The index counts through the whole showroom, not within a class. Cards must be added in that
// order, because the lock and highlight lists grow by one per card and their positions have to
// agree with it.
void addCard(Object& shelf, Menu& menu, int index, float width) {
    const fleet::Vehicle& vehicle = fleet::showroom()[index];
    Button& card = blankButton(shelf, vehicle.name, {.size = {width, shelfHeight}});
    card.sound = {};  // the showroom has its own
    // The index is captured by value, since the parameter is gone by the time of the click.
    card.clicked.add(menu, [&menu, index] { menu.SelectVehicleNewWay(index); });
    picture(card.object(), "Picture", {anchor::top, {0, -4}, {width - 8, 104}}, {fleet::picture(vehicle)});
    label(card.object(), vehicle.name, {anchor::bottom, {0, 8}, {width - 20, 36}}, Text::Heading).size = 32;

    Image& lock = shape(card.object(), "Lock", {anchor::topRight, Vec2(-8), Vec2(40)}, surface, fullyRound);
    picture(lock.object(), "Icon", fill(8), icon("lock"), textMuted);
    menu.MenuVehiclesLockIcon.push_back(lock.object());
    Image& highlight = shape(card.object(), "Highlight", fill(), accent);
    // Makes the shape a frame 5 wide, so that it doesn't cover the card.
    highlight.outline = 5;
    menu.CarsbtnHighlighters.push_back(highlight.object());
}

void addClasses(Object& panel, Menu& menu) {
    Object& column = group(panel, "Classes", {anchor::bottom, {}, {shelfWidth, 0}});
    Object& tabs = stack(column, "Tabs", {anchor::bottomLeft, {0, aboveShelf}}, 0, gap);
    // Each pass adds one entry to each of the four class lists, so a tab, its mark, its page and
    // its shelf share an index.
    for (int tab = 0; tab < int(Menu::classStarts.size()); ++tab) {
        const std::string name = fmt::format("Class {}", char('A' + tab));
        Button& tabButton = button(tabs, name, {.size = {170, touchTarget}});
        tabButton.image->colour = surface;
        menu.vehicleClassSelection_Btns.push_back(tabButton);
        menu.vehicleClassSelection_SelectedImage.push_back(
            shape(tabButton.object(), "Selected", {anchor::bottom, {0, 10}, {110, 7}}, accent, fullyRound).object());

        const int first = Menu::classStarts[tab];
        // A class ends where the next one starts, and the last one ends with the showroom. The
        // starts must therefore be in ascending order.
        const int end = tab + 1 < int(Menu::classStarts.size()) ? Menu::classStarts[tab + 1] : fleet::showroomSize;
        // Makes the cards fill the shelf exactly: n cards and n - 1 gaps add up to shelfWidth.
        // With 9 cards on a shelf of 1800, (1800 + 10) / 9 - 10 gives about 191 each, and 8 gaps
        // take the other 80. The count is the divisor, so a class must not be empty.
        const float width = (shelfWidth + gap) / float(end - first) - gap;
        // A child of the panel and not of the column with the tabs, so a class can be hidden while
        // the tabs stay.
        Object& page = group(panel, name + " vehicles");
        Object& shelf = stack(page, "Shelf", {anchor::bottom, {0, shelfBottom}}, 0, gap);
        for (int index = first; index < end; ++index) addCard(shelf, menu, index, width);
        menu.vehicleClasses.push_back(page);
        menu.vehicleClassSelectButtonsParents.push_back(shelf);
    }
}

void addStats(Object& panel, Menu& menu) {
    constexpr float padding = 28, inner = sideWidth - 2 * padding;
    Object& card = theme::panel(panel, "Stats", {anchor::left, {margin, 110}, {sideWidth, 420}}).object();
    menu.vehicleName = label(card, "", {anchor::top, {0, -18}, {inner, 84}}, Text::Title, anchor::left);
    menu.vehicleName->size = 68;
    menu.Vehiclespeed = label(card, "", {anchor::top, {0, -102}, {inner, 50}}, Text::Readout, anchor::left);
    menu.Vehiclespeed->colour = accent;

    float y = -170;
    // Each caption is paired with the address of the controller's field, and the new bar is stored
    // through it. Another stat needs just another pair.
    for (const auto& [name, field] :
         {std::pair("Speed", &menu.speed), {"Handling", &menu.handling}, {"Braking", &menu.braking}}) {
        label(card, name, {anchor::top, {0, y}, {inner, 36}}, Text::Caption, anchor::left);
        *field = bar(card, name, {anchor::top, {0, y - 42}, {inner, 16}});
        (*field)->fillAmount = 0;
        // The rows start at -170, -248 and -326. The last bar ends at -384, within the card's 420,
        // which leaves no room for a fourth.
        y -= 78;
    }
}

void addOffers(Object& panel, Menu& menu) {
    Object& column = stack(panel, "Offers", {anchor::bottomRight, {-margin, aboveShelf}, {sideWidth, 0}}, 1, 12);
    menu.itemPrice = counter(column, "Price", {.size = {sideWidth, 80}}, coinSprite());
    menu.itemPrice->alignment = anchor::centre;

    menu.BuyVehicleOnAD =
        button(column, "Unlock by video", {.size = {sideWidth, touchTarget}}, Style::Plain, "ondemand_video");
    menu.BuyVehicleOnAD->clicked.add(menu, &Menu::BuyVehicleOnAd);
    auto& blinker = menu.BuyVehicleOnAD->object().add<RewardedBuyButtonSpritesHandler>();
    // Finds the icon that the button made from its icon name; without that name there would be
    // nothing to find.
    blinker.rewardedBuyButtonImage = blinker.object().find("Icon")->get<Image>();
    blinker.rewardedBuyButtonSprites = {icon("ondemand_video"), icon("lock_open")};
    blinker.waitTimeToChangeSprite = 0.8f;
    menu.buyVehicleButton = button(column, "Buy", {.size = {sideWidth, 130}}, Style::Primary, "shopping_cart");
    menu.buyVehicleButton->clicked.add(menu, &Menu::Buy);
    menu.selectVehicleButton = button(column, "Select", {.size = {sideWidth, 130}}, Style::Primary, "check");
    menu.selectVehicleButton->clicked.add(menu, &Menu::NexttoVehicleSelection);
    // Both answer to the confirm key, so it has a clear meaning as long as one of the two is
    // showing.
    menu.buyVehicleButton->shortcut = menu.selectVehicleButton->shortcut = actions::confirm;

    // As tall as Buy and Select, so it can take their place in the column without shifting the
    // rest.
    menu.wreckedNote = shape(column, "Wrecked", {.size = {sideWidth, 130}}, surface).object();
    picture(*menu.wreckedNote, "Icon", {anchor::left, {24, 0}, Vec2(64)}, icon("car_crash"), bad);
    const char* advice = "Wrecked. Phone for it in the city, and have it repaired there.";
    // The text is 268 wide and 12 in from the right, so it starts at 100, clear of the icon that
    // ends at 88.
    label(*menu.wreckedNote, advice, {anchor::right, {-12, 0}, {268, 116}}, Text::Body, anchor::left).size = 27;
}

}  // namespace

void addShowroomPanel(Object& screen, Menu& menu) {
    Object& panel = group(screen, "VehicleSelectPanel");
    // Starts hidden, since the menu opens on the home panel.
    panel.setActive(false);
    menu.vehicleSelectPanel = panel;
    iconButton(panel, "Back", {anchor::topLeft, {margin, -margin}, Vec2(touchTarget)}, "arrow_back", Style::Hud,
               actions::back)
        .clicked.add(menu, &Menu::BackFromVehicleSelectionScene);
    label(panel, "Choose your ride", {anchor::topLeft, {margin + 120, -margin}, {600, touchTarget}}, Text::Title,
          anchor::left)
        .size = 72;
    // A separate label from the home panel's counter, so a change of balance has to be written to
    // both.
    menu.playerCurrencyVehicleSelection = addCoinCounter(panel, menu);
    addStats(panel, menu);
    addClasses(panel, menu);
    addOffers(panel, menu);
}

}  // namespace kerb::menu
