// The highway's menu: the player's car stands on the coast road at sunset.
#include "content/scenes/highway/menu_scene.h"

#include "content/scenes/highway/levels.h"
#include "content/scenes/highway/panels.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "highway/menu.h"
#include "highway/options.h"
#include "kits/controls/actions.h"
#include "kits/layers.h"
#include "kits/tags.h"

namespace kerb::highway {
namespace {

using namespace theme;
using Menu = Mivo_MainMenuHandler;

// The setting is laid from one piece before this to five after it, 16 to 22, so there is road on
// both sides of the car.
constexpr int coastPiece = 17;
constexpr Vec3 parkingPlace{lanes[2], 0.05f, 30};
constexpr float cardWidth = 700;

/// Sways round the car, keeping it left of the middle whatever the screen's shape, clear of the panels.
class CarPortrait : public Component {
    void onLateFrame() override {
        constexpr float wideAspect = 16.f / 9, wideView = 36, aside = 11;  // degrees
        // The yaw swings 16 degrees either side of 38, from 22 to 54, and one full sway takes 2π /
        // 0.25, about 25 seconds.
        const Quat facing = euler(7, 38 + 16 * std::sin(time::sinceSceneLoad() * 0.25f), 0);
        // The camera stands 9 from a point 0.75 above the car's place. It is then turned 11
        // degrees further without being moved, which is what pushes the car aside.
        object().setPose({parkingPlace + axis::up * 0.75f + facing * axis::back * 9.f, euler(0, aside, 0) * facing});
        Camera& camera = *get<Camera>();
        // The view is 36 degrees high at 16:9 or wider. Narrower screens get a taller view so that
        // the sides aren't cut: at 4:3 it is 36 * 1.33 = 48.
        camera.fieldOfView = wideView * std::max(1.f, wideAspect / camera.aspect());
    }
};

void buildSetting() {
    for (int i = -1; i < 6; ++i)
        roadPiece(coastPiece + i, Weather::sunny, false).create(axis::forward * pieceLength * float(i));

    auto& air = Object::create("Atmosphere").add<Atmosphere>();
    air.sunAngles = {20, 5, 0};
    air.sunlight = rgb(0xffcf9a);
    air.skyAmbient = rgb(0x8e8fbc), air.groundAmbient = rgb(0x77605a);
    air.zenith = rgb(0x4a62b4), air.horizon = rgb(0xffc39a), air.clouds = rgb(0xffd9c4);
    air.shadowReach = 0.5f;

    Object& camera = Object::create("Main Camera");
    camera.tag = tags::mainCamera;
    camera.add<Camera>().sees = layers::visible;
    camera.add<Mivo_ImageEffects>();
    camera.add<CarPortrait>();
}

// Returns the empty value label for the menu to write into; the icon and the caption stay as they
// are.
Label& addFact(Object& facts, const std::string& caption, Sprite sign, float width) {
    Object& fact = shape(facts, caption, {.size = {width, 96}}, surfaceRaised, 16).object();
    picture(fact, "Icon", {anchor::left, {14, 0}, Vec2(46)}, std::move(sign));
    label(fact, caption, {anchor::topLeft, {72, -8}, {width - 80, 32}}, Text::Caption, anchor::left).size = 24;
    Label& value = label(fact, "", {anchor::bottomLeft, {72, 8}, {width - 80, 50}}, Text::Heading, anchor::left);
    value.size = 44;
    return value;
}

void addLevelCard(Object& page, Menu& menu) {
    constexpr float inner = cardWidth - 48;
    Object& card = panel(page, "Level Card", {anchor::right, {-margin, -20}, {cardWidth, 830}}).object();
    label(card, "Level", {anchor::top, {-90, -20}, {240, touchTarget}}, Text::Title, anchor::right);
    // The word is aligned right and ends at 30, and the number is aligned left and starts at 50.
    // They stay 20 apart however many digits the number has.
    menu.levelno = label(card, "", {anchor::top, {110, -20}, {120, touchTarget}}, Text::Title, anchor::left);
    menu.levelno->colour = accent;
    iconButton(card, "Previous Level", {anchor::topLeft, {24, -20}, Vec2(touchTarget)}, "chevron_left", Style::Plain,
               actions::previous)
        .clicked.add(menu, &Menu::PreviousLevelindex);
    iconButton(card, "Next Level", {anchor::topRight, {-24, -20}, Vec2(touchTarget)}, "chevron_right", Style::Plain,
               actions::next)
        .clicked.add(menu, &Menu::NextLevelindex);

    // The place is twice as wide as it is high, 652 by 326, like the 480 by 240 pictures from
    // roadPicture, so they aren't distorted. It ends at 132 + 326 = 458, just above the mission
    // text at 466.
    menu.EnvironmentImage = picture(card, "View", {anchor::top, {0, -132}, {inner, inner / 2}}, {});
    menu.EnvironmentImage->cornerRadius = 16;
    menu.MissionType = label(card, "", {anchor::top, {0, -466}, {inner, 92}});
    menu.MissionType->font = Font::Bold;

    // The three facts and two gaps fill the row exactly: 250 + 180 + 200 + 2 * 11 = 652. Widening
    // one means narrowing another.
    Object& facts = stack(card, "Facts", {anchor::bottom, {0, 164}, {inner, 96}}, 0, 11);
    menu.RaceType = addFact(facts, "Road", icon("add_road"), 250);
    menu.Trackname = addFact(facts, "Traffic", icon("directions_car"), 180);
    menu.Levelreward = addFact(facts, "Reward", coinSprite(), 200);

    // The Start button and the lock lie on the same spot, so the menu should show one or the
    // other. It is given both objects for that.
    constexpr Place foot{anchor::bottom, {0, 24}, {inner, 120}};
    Button& start = button(card, "Start", foot, Style::Primary, "play_arrow");
    start.shortcut = actions::confirm;
    start.clicked.add(menu, &Menu::onStartLevel_Mivo);
    menu.StartLevelbtn = start.object();

    menu.LockImage = shape(card, "Lock", foot, groove).object();
    picture(*menu.LockImage, "Icon", {anchor::left, {28, 0}, Vec2(60)}, icon("lock"), textMuted);
    label(*menu.LockImage, "Finish the level before", fill(), Text::Heading).colour = textMuted;
}

Object& addBestScores(Object& screen, Menu& menu) {
    const Dialog scores = dialog(screen, "Best Scores Menu", "Best Scores", {1200, 500});
    scores.addCloseButton();
    Object& cards = stack(scores.body, "Cards", fill(), 0);
    // Returns the empty label at the foot of the card, which the menu keeps for that mode's score.
    const auto add = [&](const std::string& mode, const char* sign) -> Label& {
        Object& card = shape(cards, mode, {.size = {266, 310}}, surfaceRaised).object();
        picture(card, "Icon", {anchor::top, {0, -24}, Vec2(88)}, icon(sign), accent);
        label(card, mode, {anchor::top, {0, -120}, {250, 60}}, Text::Heading).size = 48;
        return label(card, "", {anchor::bottom, {0, 22}, {250, 90}});
    };
    menu.bestScoreOneWay = add("One Way", "arrow_upward");
    menu.bestScoreTwoWay = add("Two Way", "swap_vert");
    menu.bestScoreTimeLeft = add("Time Trial", "timer");
    menu.bestScoreBomb = add("Bomb Mode", "local_fire_department");
    return scores.root;
}

/// A question about the chase, with a row of cards for answers.
struct ChaseChoice {
    // Must stay declared before cards: members are initialised in this order, and the row of cards
    // is built inside the sheet's body.
    Dialog sheet;
    Object& cards;

    ChaseChoice(Object& screen, std::string name, std::string question)
        : sheet(dialog(screen, std::move(name), "Police Chase", {1480, 590})),
          cards(stack(sheet.body, "Cards", {anchor::bottom, {}, {1400, 340}}, 0)) {
        sheet.addCloseButton();
        label(sheet.body, std::move(question), {anchor::top, {}, {1300, 56}});
    }

    /// Return picks the first.
    Button& addCard(const std::string& name) const {
        // Three cards take 3 * 456 = 1368 of the row's 1400, so a fourth answer would need
        // narrower ones.
        Button& card = blankButton(cards, name, {.size = {456, 340}});
        // The new card is already counted, so 1 means that it is the first.
        if (cards.childCount() == 1) card.shortcut = actions::confirm;
        label(card.object(), name, {anchor::bottom, {0, 16}, {400, 80}}, Text::Heading);
        return card;
    }
};

Object& addChaseModes(Object& screen, Menu& menu) {
    const ChaseChoice choice(screen, "Mode Menu", "Drop below 80 km/h and they have you. How thick is the traffic?");
    for (int mode = 0; mode < std::ssize(chases); ++mode) {
        Button& card = choice.addCard(chases[mode].name);
        for (int car = 0; car <= mode; ++car) {
            // Draws one car more than the mode's number, centred on the card. Mode 1 puts them at
            // -62 and 62, and mode 2 at -124, 0 and 124; at 124 wide, they stand edge to edge.
            const Place place{anchor::top, {float(2 * car - mode) * 62, -44}, Vec2(124)};
            picture(card.object(), "Car", place, icon("directions_car"), accent);
        }
        label(card.object(), chases[mode].promise, {anchor::top, {0, -184}, {420, 48}}, Text::Caption);
        // The mode is copied, since the loop moves on. It is an index into chases, the list that
        // the driving scene picks from too, so reordering that list changes what a saved number
        // means.
        card.clicked.add(menu, [&menu, mode] { menu.SelectMode(mode); });
    }
    return choice.sheet.root;
}

Object& addChaseRoads(Object& screen, Menu& menu) {
    const ChaseChoice choice(screen, "Road Menu", "Pick your road. How far can you get?");
    const std::vector<std::string> names = scenes::names();
    const auto add = [&](const std::string& name, Weather weather, int piece) {
        Button& card = choice.addCard(name);
        picture(card.object(), "View", {anchor::top, {0, -14}, {428, 214}}, roadPicture(piece, weather)).cornerRadius =
            14;
        // The menu takes a scene by its number, so the number is looked up by name and doesn't
        // depend on the order of registration. The scenes must be registered by now: for a missing
        // name this gives names.size(), one past the last.
        const int index = int(std::ranges::find(names, highwayScenes[int(weather)]) - names.begin());
        card.clicked.add(menu, [&menu, index] { menu.SelectScene(index); });
    };
    add("Sunny", Weather::sunny, 16);
    add("Rainy", Weather::rain, 24);
    add("Night", Weather::night, 8);
    return choice.sheet.root;
}

}  // namespace

// The level table goes first, so that it exists before the menu component is added. The pages,
// dialogs and buttons follow, and fill in the menu's fields as they are built.
void buildMenu() {
    addLevelTable();
    buildSetting();
    auto& menu = Object::create("Highway Menu").add<Menu>();
    // Turned round, so that the front of the car is on the side where the camera sways.
    menu.carSpawnLocation = {parkingPlace, euler(0, 180, 0)};

    Object& screen = canvas("Menu");
    Object& home = group(screen, "Levels");
    // home has to be made first, because this handler brings it back when the garage closes. The
    // selected car is put up before that, as the player may have been looking through others.
    Object& garage = addGarage(screen, menu, [&menu, &home] {
        menu.showSelectedCar();
        home.setActive(true);
    });
    // Belongs to the screen and not to either page, so the coins stay in view both among the
    // levels and in the garage.
    menu.currency = counter(screen, "Coins", {anchor::topRight, {-margin, -margin}, {300, 80}}, coinSprite());

    // Dialogs get a canvas of their own, with its own order, so they don't depend on which page is
    // active beneath them.
    Object& dialogs = canvas("Dialogs", order::panels);
    menu.modsSelectionMenu = addBestScores(dialogs, menu);
    menu.modeSelectionMainMenu = addChaseModes(dialogs, menu);
    menu.sceneSelectionMenu = addChaseRoads(dialogs, menu);
    const Dialog options = addOptions(dialogs);
    options.addCloseButton();
    // Goes on the frame around the body rather than in it, so it stays out of the way of the
    // options themselves.
    iconButton(*options.body.parent(), "Quit", {anchor::topLeft, {16, -14}, Vec2(touchTarget)}, "power_settings_new",
               Style::Plain)
        .clicked.add(menu, &Menu::QuitGame);
    menu.loadingScreen = loadingPanel(dialogs);

    iconButton(home, "Back", {anchor::topLeft, {margin, -margin}, Vec2(touchTarget)}, "arrow_back", Style::Plain,
               actions::back)
        .clicked.add(menu, [&menu] { menu.LoadScene_Mivo("MainMenu_Scene"); });
    label(home, "Highway", {anchor::topLeft, {margin + 120, -margin}, {500, touchTarget}}, Text::Title, anchor::left);
    addLevelCard(home, menu);

    Object& row = stack(home, "Choices", {anchor::bottomLeft, {margin, 105}, {1100, 112}}, 0);
    Button& toGarage = button(row, "Garage", {.size = {270, 112}}, Style::Plain, "build");
    toGarage.shortcut = actions::vehicle;
    // Swaps the two pages. The way back is the function given to addGarage above, so a change to
    // one usually needs the same change in the other.
    toGarage.clicked.add(menu, [&home, &garage] {
        home.setActive(false);
        garage.setActive(true);
    });
    Button& chase = button(row, "Police Chase", {.size = {390, 112}}, Style::Plain, "local_police");
    chase.shortcut = actions::reload;
    chase.clicked.add(menu, [&menu] { menu.EnableMenu(*menu.modeSelectionMainMenu); });
    iconButton(row, "Best Scores", {.size = Vec2(112)}, "emoji_events", Style::Plain).clicked.add(menu, [&menu] {
        menu.EnableMenu(*menu.modsSelectionMenu);
    });
    // The handler binds to the sheet's root object and not to options, a local that is gone by the
    // time the button is pressed.
    iconButton(row, "Options", {.size = Vec2(112)}, "settings", Style::Plain)
        .clicked.add(menu, [&menu, &shown = options.root] { menu.EnableMenu(shown); });
}

}  // namespace kerb::highway
