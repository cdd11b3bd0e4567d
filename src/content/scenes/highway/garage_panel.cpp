// The layout of the highway's garage: the cars on the left, and what can be bought for one on the right.
#include "content/models/fleet.h"
#include "content/scenes/highway/panels.h"
#include "content/templates/driving_controls.h"
#include "engine/render/picture.h"
#include "engine/scene/resources.h"
#include "highway/assets.h"
#include "highway/menu.h"
#include "highway/mod_applier.h"
#include "highway/mod_shop.h"
#include "kits/controls/actions.h"
#include "vehicle/customization_menu.h"

namespace kerb::highway {
namespace {

using namespace theme;
using Menu = Mivo_MainMenuHandler;
using Shop = Mivo_ModHandler;

// The card is 700 wide with 24 clear on either side, so inner is 700 - 48 = 652. Shelves, tabs,
// tiles and the Tuning button all take their widths from it.
constexpr float shopWidth = 700, inner = shopWidth - 48, gap = 12;

// All three shelves get the same place on the card, 140 below its top, so at most one may be
// active at a time. They start hidden, and the tabs made in addShop hand the chosen one to
// ChooseClass.
Object& addShelf(Object& shop, std::string name, int columns) {
    Object& shelf = stack(shop, std::move(name), {anchor::top, {0, -140}, {inner, 0}}, columns, gap);
    shelf.setActive(false);
    return shelf;
}

/// A tile with its price along the foot.
template <class Ware> Ware& addWare(Object& shelf, Shop& shop, std::string name, float height) {
    const int columns = shelf.get<Stack>()->columns;
    // Reads the column count back from the shelf, so that tiles and gaps fill the width exactly.
    // Three columns give (652 - 24) / 3, about 209, and four give (652 - 36) / 4 = 154. The count
    // divides here, so a shelf for wares needs at least one column.
    const float width = (inner - gap * float(columns - 1)) / float(columns);
    Button& tile = blankButton(shelf, std::move(name), {.size = {width, height}});
    // Ware can be any component that has handler, priceLabel, priceImage and OnClick. What is
    // particular to a kind of ware, such as its price, is filled in by the caller through the
    // returned reference.
    auto& ware = tile.object().add<Ware>();
    ware.handler = shop;
    ware.priceLabel = label(tile.object(), "", {anchor::bottom, {0, 8}, {width - 16, 44}}, Text::Heading);
    ware.priceLabel->size = 36;
    ware.priceImage = picture(tile.object(), "Coin", {anchor::bottom, {-52, 16}, Vec2(30)}, coinSprite()).object();
    tile.clicked.add(ware, &Ware::OnClick);
    return ware;
}

Object& addUpgrades(Object& panel, Shop& shop) {
    using enum Mivo_ModificationUpgrade::UpgradeClass;
    Object& shelf = addShelf(panel, "Upgrade Shelf", 3);
    // Returns the empty readout under the name, not the tile. The shop keeps it as that upgrade's
    // level label, so the text can change later without a search for the tile.
    const auto add = [&](auto kind, const std::string& name, const char* sign, int price) -> Label& {
        // Six tiles in three columns make two rows: 2 * 262 + 12 = 536. Starting 140 down, they
        // end at 676 on a card 830 high, which clears the 132 that the buttons at the foot need. A
        // third row would not fit.
        auto& upgrade = addWare<Mivo_ModificationUpgrade>(shelf, shop, name, 262);
        upgrade.upgradeClass = kind;
        upgrade.upgradePrice = price;
        picture(upgrade.object(), "Icon", {anchor::top, {0, -18}, Vec2(76)}, icon(sign), accent);
        label(upgrade.object(), name, {anchor::top, {0, -98}, {190, 52}}, Text::Heading).size = 46;
        return label(upgrade.object(), "", {anchor::top, {0, -152}, {190, 48}}, Text::Readout);
    };
    shop.fittedColour = good, shop.unfittedColour = textMuted;
    shop.speedUpgradeLevel = add(Speed, "Speed", "speed", 500);
    shop.handlingUpgradeLevel = add(Handling, "Handling", "alt_route", 400);
    shop.brakeUpgradeLevel = add(Brake, "Brakes", "album", 300);
    shop.sirenUpgradeLevel = add(Siren, "Siren", "local_police", 1000);
    shop.nosUpgradeLevel = add(NOS, "NOS", "local_fire_department", 2000);
    shop.turboUpgradeLevel = add(Turbo, "Turbo", "air", 1500);
    return shelf;
}

Object& addPaints(Object& panel, Shop& shop) {
    Object& shelf = addShelf(panel, "Paint Shelf", 4);
    for (const auto& paint : Mivo_ModificationColor::palette) {
        auto& ware = addWare<Mivo_ModificationColor>(shelf, shop, paint.name, 170);
        ware._pickedColor = paint;
        // addWare has already put this tile on the shelf, so the count is 1 for the first paint.
        // That one is free and the rest cost 200, which makes the order of the palette matter.
        ware.colorPrice = shelf.childCount() == 1 ? 0 : 200;
        // The swatch is drawn opaque whatever alpha the palette's colour carries. The ware itself
        // keeps the paint unchanged.
        shape(ware.object(), "Swatch", {anchor::top, {0, -18}, Vec2(92)}, paint.colour.withAlpha(1), fullyRound)
            .lowerTint = colours::white.shaded(0.65f);
    }
    return shelf;
}

Object& addWheels(Object& panel, Shop& shop) {
    Object& shelf = addShelf(panel, "Wheel Shelf", 3);
    // The tiles are made once, from the wheels registered by this time, so the wheels have to be
    // registered before the garage is built.
    for (const Mivo_Wheels::Wheels& entry : Mivo_Wheels::Instance().wheels) {
        auto& ware = addWare<Mivo_ModificationWheel>(shelf, shop, entry.wheel.name(), 170);
        // The new tile is already counted, so this is the wheel's zero-based place in the list:
        // the first tile gets 1 - 1 = 0. It holds as long as the shelf has no children but wheel
        // tiles, in the list's order.
        ware.wheelIndex = shelf.childCount() - 1;
        // The picture is kept under the wheel's name, so the names must differ or two wheels would
        // share a view.
        const TexturePtr view = resources::cached("Highway/" + entry.wheel.name(), [&] {
            return photograph([wheel = entry.wheel](Object& root) { wheel.createUnder(root); },
                              {.width = 128, .height = 128, .angles = {8, 250, 0}});
        });
        picture(ware.object(), "View", {anchor::top, {0, -8}, Vec2(112)}, {view});
    }
    return shelf;
}

/// Returns the button that leads to the tuning menu.
Button& addShop(Object& page, Menu& menu, Shop& shop) {
    // The card is built from the top down: a row of tabs, the three shelves under it, then the
    // siren switch and the Tuning button at the foot.
    Object& card = panel(page, "Shop", {anchor::right, {-margin, -20}, {shopWidth, 830}}).object();
    menu.modCarPanel = card;
    Object& tabs = stack(card, "Tabs", {anchor::top, {0, -24}, {inner, touchTarget}}, 0, gap);
    const auto addTab = [&](std::string name, Object& shelf) -> Button& {
        // Three tabs and two gaps fill the row: (652 - 24) / 3 is about 209. A fourth tab would
        // need this divisor and the gap count changed.
        Button& tab = button(tabs, std::move(name), {.size = {(inner - 2 * gap) / 3, touchTarget}});
        // The captures refer to objects of the scene rather than to locals of this function, so
        // they stay valid after addShop has returned.
        tab.clicked.add(shop, [&shop, &shelf, &tab] {
            shop.ChooseClass(shelf);
            shop.CheckButtonColors(tab);
        });
        return tab;
    };
    // The assignment inside the call does two jobs: the shop remembers the shelf, and the tab gets
    // the same one to open. The shelf has to be built first, because the tab's handler refers to
    // it.
    shop.upgradeButton = addTab("Upgrades", *(shop.upgradesClass = addUpgrades(card, shop)));
    shop.bodyPaintButton = addTab("Paint", *(shop.colorClass = addPaints(card, shop)));
    shop.rimButton = addTab("Rims", *(shop.wheelClass = addWheels(card, shop)));
    shop.orgButtonColor = surfaceRaised;
    shop.chosenButtonColor = accent.shaded(0.75f);
    // Presses the first tab from code, so the shop opens with Upgrades showing. It has to come
    // after the tabs, the shelves and both button colours are set, since the handler runs at once.
    shop.upgradeButton->clicked();

    // A bought siren is switched on and off here; the NOS and the turbo are always fitted once bought.
    constexpr float switchWidth = 108;
    // The applier is looked up at each press rather than now, so the switch acts on whichever car
    // is current by then.
    iconButton(card, "Siren Switch", {anchor::bottomRight, {-24, 24}, Vec2(switchWidth)}, "campaign", Style::Plain)
        .clicked.add(shop, [&shop] { shop.currentApplier()->ToggleSiren(); });
    // The width is what the siren switch leaves: 652 - 108 - 12 = 532. With 24 at both edges, 24 +
    // 532 + 12 + 108 + 24 makes up the card's 700.
    return button(card, "Tuning", {anchor::bottomLeft, {24, 24}, {inner - switchWidth - gap, 108}}, Style::Plain,
                  "tune");
}

// The card connects two components: the arrows and the Buy and Select buttons call the menu, while
// the bars are handed to the shop. It must be built before addGarage adds its own handler to
// menu.selectCarButton.
void addCarCard(Object& page, Menu& menu, Shop& shop) {
    Object& card = panel(page, "Car Card", {anchor::bottomLeft, {margin, 105}, {1120, 190}}).object();
    iconButton(card, "Previous Car", {anchor::left, {20, 0}, Vec2(112)}, "chevron_left", Style::Plain,
               actions::previous)
        .clicked.add(menu, &Menu::NegativeCarIndex);
    iconButton(card, "Next Car", {anchor::right, {-20, 0}, Vec2(112)}, "chevron_right", Style::Plain, actions::next)
        .clicked.add(menu, &Menu::PositiveCarIndex);

    // The last two parameters are fields of the shop, filled in by reference.
    const auto addStat = [&](const std::string& name, float y, Ref<Image>& now, Ref<Image>& best) {
        label(card, name, {anchor::left, {156, y}, {150, 40}}, Text::Caption, anchor::left);
        best = bar(card, name + " Bar", {anchor::left, {300, y}, {360, 18}}, text.withAlpha(0.3f));
        // Goes into the same track as the pale bar and fills the same area, so equal amounts end
        // at the same point and the two can be compared directly.
        now = shape(*best->object().parent(), "Now", fill(), accent, fullyRound);
        now->fillAmount = best->fillAmount = 0;
    };
    addStat("Speed", 50, shop.speedBar, shop.maxSpeedBar);
    addStat("Handling", 0, shop.handlingBar, shop.maxHandlingBar);
    addStat("Braking", -50, shop.brakeBar, shop.maxBrakeBar);

    // Buy and Select take the same spot and the same confirm shortcut, so just one of them should
    // be active at a time. The menu is given both objects for that purpose.
    constexpr Place action{anchor::right, {-152, 0}, {280, 140}};
    Button& buy = button(card, "Buy", action, Style::Primary);
    buy.getInChildren<Label>()->size = 54;
    buy.clicked.add(menu, &Menu::BuyCar);
    Button& select = button(card, "Select", action, Style::Primary, "check");
    select.clicked.add(menu, &Menu::SelectCar);
    buy.shortcut = select.shortcut = actions::confirm;
    menu.buyCarButton = buy.object();
    menu.selectCarButton = select.object();
}

/// A line under a number's name that says which upgrade opens it.
Object& addLock(const InputField& field, const std::string& upgrade) {
    // The words go on the row around the field, so the field must already have a parent.
    Object& row = *field.object().parent();
    // With "Speed" this reads "Opens at Speed 5". The 5 is part of the text and sets no limit, so
    // it has to be kept in step with the level that really opens the number.
    Label& words =
        label(row, "Opens at " + upgrade + " 5", {anchor::bottomLeft, {24, 2}, {240, 28}}, Text::Caption, anchor::left);
    words.size = 22;
    words.colour = accent;
    return words.object();
}

Button& addBackButton(Object& page) {
    return iconButton(page, "Back", {anchor::topLeft, {margin, -margin}, Vec2(touchTarget)}, "arrow_back", Style::Plain,
                      actions::back);
}

}  // namespace

// Holds two pages, Showroom and Workshop, of which one is active at a time. The page itself starts
// inactive and is left so; the caller shows it, and leave is called when the player goes back or
// selects a car.
Object& addGarage(Object& screen, Menu& menu, std::function<void()> leave) {
    Object& garage = group(screen, "Garage Page");
    garage.setActive(false);
    auto& shop = garage.add<Shop>();
    shop.menuHandler = menu;
    menu.carName =
        label(garage, "", {anchor::topLeft, {margin + 120, -margin}, {800, touchTarget}}, Text::Title, anchor::left);

    Object& showroom = group(garage, "Showroom");
    addCarCard(showroom, menu, shop);
    // Takes leave by value, because the parameter is gone by the time a button is pressed. The
    // garage is hidden first, so leave can put its own page up in its place.
    const auto close = [&garage, leave] {
        garage.setActive(false);
        leave();
    };
    addBackButton(showroom).clicked.add(garage, close);
    // The button already calls SelectCar, connected in addCarCard. This second handler closes the
    // page, and leave goes on to show the selected car, so the choice should be made first.
    menu.selectCarButton->get<Button>()->clicked.add(garage, close);

    Object& workshop = group(garage, "Workshop");
    workshop.setActive(false);
    Zavik_CustomizerExample_Mivo& tuning = addCustomizationMenu(workshop);
    auto& bay = tuning.object().add<TuningBay>();
    bay.handler = shop;
    bay.tuning = tuning;
    // The bay keeps the lines of text themselves, so that they can be shown or hidden. Top speed
    // and torque both name the Speed upgrade.
    bay.speedLock = addLock(*tuning.maxSpeed, "Speed");
    bay.torqueLock = addLock(*tuning.maxTorque, "Speed");
    bay.brakeLock = addLock(*tuning.maxBrake, "Brakes");
    // Sets both pages from one flag, so they can't both be on screen. The handlers below take
    // copies of it, because this local ends with the function.
    const auto showWorkshop = [&showroom, &workshop](bool shown) {
        showroom.setActive(!shown);
        workshop.setActive(shown);
    };
    addShop(showroom, menu, shop).clicked.add(garage, [showWorkshop] { showWorkshop(true); });
    addBackButton(workshop).clicked.add(garage, [showWorkshop] { showWorkshop(false); });
    return garage;
}

}  // namespace kerb::highway
