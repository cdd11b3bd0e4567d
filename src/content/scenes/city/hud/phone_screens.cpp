// The phone: its case, and each of its screens.
#include "content/models/fleet.h"
#include "content/scenes/city/hud/city_hud.h"
#include "content/scenes/city/hud/phone_parts.h"
#include "engine/time/tween.h"
#include "kits/controls/actions.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/phone/phone_rows.h"

namespace kerb::city {
namespace {

using namespace theme;
using Phone = PlayerMobileHanlder;

constexpr Colour green = rgb(0x2fb861), red = rgb(0xe5483c), blue = rgb(0x2f8cf0), orange = rgb(0xf08a1c);
constexpr Colour purple = rgb(0x9a5cf0), teal = rgb(0x17b0b8), pink = rgb(0xe8508f), olive = rgb(0x6f9a2c);
constexpr float largeTile = 1.45f;  // times the menu's

/// Returns the display.
Object& addCase(Object& root) {
    // Under the balance and the pause button, which stay in sight.
    Image& body = panel(root, "Case", {anchor::bottomRight, {-margin - 24, margin}, phoneSize}, rgb(0x080a0f));
    body.cornerRadius = 68;
    // The negative inset puts the outline 3 units outside the case, hence a radius slightly above
    // the case's 68.
    shape(body.object(), "Edge", fill(-3), rgb(0x8d97a8), 70).outline = 5;
    shape(body.object(), "Side Key", {anchor::right, {9, 200}, {7, 120}}, rgb(0x8d97a8), 3);
    // Inset by 16, so its corners are tighter than those of the case to keep the rim even.
    Image& display = shape(body.object(), "Display", fill(16), rgb(0x2c3f7c), 54);
    display.lowerTint = rgb(0xb05868);

    Object& glass = display.object();
    shape(glass, "Lens", {anchor::top, {0, -14}, {130, 34}}, rgb(0x080a0f), fullyRound);
    label(glass, "Kerbtel", {anchor::topLeft, {40, -12}, {140, 38}}, Text::Caption, anchor::left).colour = text;
    picture(glass, "Signal", {anchor::topRight, {-80, -16}, Vec2(30)}, icon("signal_cellular_alt"));
    picture(glass, "Battery", {anchor::topRight, {-42, -16}, Vec2(30)}, icon("battery_full"));

    // It slides in from below each time it is taken out.
    UiRect& rect = *body.get<UiRect>();
    // Hangs on the root, which is what gets switched on, and moves only the case. The position is
    // put back to 260 below its resting place first, so every opening starts from the same spot,
    // even if the last slide was cut short.
    root.add<MyEvents>().whenEnabled.add(rect, [&rect] {
        rect.anchoredPosition.y = margin - 260;
        tween::moveAnchored(rect, {rect.anchoredPosition.x, margin}, 0.18f).realTime();
    });
    return glass;
}

// Pages start hidden; buildPhone and addMenu switch on the two that are seen first, Home and its
// menu. An empty title adds no label. With a title, the top 84 units are taken, and addTiles and
// addRows start below that.
Object& addPage(Object& parent, std::string name, std::string title = {}) {
    Object& page = group(parent, std::move(name));
    page.setActive(false);
    if (!title.empty()) label(page, std::move(title), {anchor::top, {}, {460, 84}}, Text::Heading);
    return page;
}

// The width of 480 fits three tiles of the normal size: 3 × 150 + 2 × 12 = 474. Large tiles are
// about 206 wide, so they go two to a line.
Object& addTiles(Object& page, int columns) {
    return stack(page, "Tiles", {anchor::top, {0, -96}, {480, 600}}, columns, 12);
}

// The height stretches with the page less 88 units, which keeps the list clear of the title.
// Returns the scrolling content, since rows belong in there and not in the list's own frame.
Object& addRows(Object& page) {
    return list(page, "Rows", {anchor::bottom, {}, {phoneRowWidth, -88}, {0, 1}}).content->object();
}

// Must leave MenuPanel active: it is the panel Home opens with, and the Back button tests it to
// decide whether to leave the phone.
void addMenu(Phone& phone, Object& home) {
    phone.MenuPanel = addPage(home, "Menu", "Kerbside");
    phone.MenuPanel->setActive(true);
    Object& tiles = addTiles(*phone.MenuPanel, 3);
    // The helper itself is used only in here, but the actions stay on the buttons and hold the
    // phone by reference, so the phone has to outlive them.
    const auto add = [&](std::string name, std::string sign, Colour colour, std::function<void()> action) {
        addAppTile(tiles, std::move(name), icon(std::move(sign)), colour).clicked.add(phone, std::move(action));
    };
    add("Vehicles", "directions_car", blue, [&phone] { phone.OnVechileSelectionButton(); });
    add("Missions", "contacts", orange, [&phone] { phone.OnContactMissionSelection(); });
    add("Events", "emoji_events", purple, [&phone] { phone.OnContactEventSelection(); });
    add("Dial", "call", green, [&phone] { phone.OpenMobileScreen(Phone::diallerScreen); });
    add("City Map", "map", teal, [&phone] { phone.OnMapButton(); });
    // Reads the panel when pressed, not now, which is why the menu can be built before addEmotes
    // has made it.
    add("Emotes", "emoji_people", pink, [&phone] { phone.showPanel(phone.EmoteSelectionPanel); });
    add("Zombies", "coronavirus", olive, [&phone] { phone.OnZombieSpawnButton(); });
    add("Police", "local_police", red, [&phone] { phone.OnPoliceSpawnButton(); });
    add("Go Home", "home", rgb(0x64748b), [&phone] { phone.RespawnBackHome(); });
}

void addVehiclePanels(Phone& phone, Object& home) {
    phone.VechileSelectionPanel = addPage(home, "Vehicle Kinds", "Vehicles");
    Object& kinds = addTiles(*phone.VechileSelectionPanel, 2);
    // The position in the list below is the type number the phone receives: 0 for bikes, 1 for
    // cars, 2 for quads, 3 for helicopters. Reordering the tiles changes what they ask for.
    int type = 0;
    for (const auto& [name, emblem, colour] : {std::tuple{"Bikes", &fleet::showroom()[10], red},
                                               {"Cars", &fleet::showroom()[0], orange},
                                               {"Quads", &fleet::special(fleet::Special::Quad), olive},
                                               {"Helicopters", &fleet::special(fleet::Special::Helicopter), teal}}) {
        Button& tile = addAppTile(kinds, name, {fleet::picture(*emblem)}, colour, largeTile);
        // The number is captured by value, because the counter moves on and is gone once the
        // function returns.
        tile.clicked.add(phone, [&phone, type] { phone.OnVechileTypeSelection(type); });
        ++type;
    }
    phone.VechileListPanel = addPage(home, "Vehicle List", "Send me a...");
    // The list stays empty here. The phone is given the place for rows and the template to make
    // them from.
    phone.VechicleSelContent = addRows(*phone.VechileListPanel);
    phone.VechileSelectPrefab = vehicleRow();
}

void addEmotes(Phone& phone, Object& home) {
    phone.EmoteSelectionPanel = addPage(home, "Emote List", "Emotes");
    Object& tiles = addTiles(*phone.EmoteSelectionPanel, 2);
    // Emotes count from 1, unlike the vehicle types: Dance is 1, Cheer 2 and Twist 3.
    int index = 1;
    for (const auto& [name, sign, colour] : {std::tuple{"Dance", "music_note", pink},
                                             {"Cheer", "celebration", orange},
                                             {"Twist", "directions_run", teal}}) {
        Button& tile = addAppTile(tiles, name, icon(sign), colour, largeTile);
        tile.clicked.add(phone, [&phone, index] { phone.PlayEmote(index); });
        ++index;
    }
}

Button& addRoundKey(Object& parent, std::string name, const Place& place, std::string sign, Colour colour) {
    Button& key = iconButton(parent, std::move(name), place, std::move(sign), Style::Plain);
    key.get<Image>()->colour = colour;
    return key;
}

// Sets up the number display, the component that collects digits and the grid of keys. The keypad
// needs its phone set here, since the digit keys talk to the keypad and not to the phone.
Object& addDialler(Phone& phone, Object& content) {
    constexpr Place keyPlace{.size = {140, 104}};
    Object& page = addPage(content, "Dialler");
    phone.DialerScreenText = label(page, "", {anchor::top, {0, -8}, {440, 100}}, Text::Title);
    // Keeps the number on a single line however many digits are typed.
    phone.DialerScreenText->wraps = false;
    label(page, "Cars on call: 124 to 128", {anchor::top, {0, -112}, {440, 50}}, Text::Caption).colour =
        text.withAlpha(0.7f);
    auto& keypad = page.add<AlphabetAppender>();
    keypad.mobileHandlerMine = phone;

    Object& keys = stack(page, "Keys", {anchor::bottom, {0, 30}, {460, 480}}, 3, 16);
    // Each digit is copied into its own listener and also picks the key's shortcut, so a press and
    // the shortcut lead to the same append.
    const auto addDigit = [&](char digit) {
        Button& key = button(keys, {digit}, keyPlace);
        key.image->colour = text.withAlpha(0.14f);
        key.shortcut = actions::digit(digit);
        key.clicked.add(keypad, [&keypad, digit] { keypad.AppendAlphabet({digit}); });
    };
    // The order of adding is the order in the grid of three columns: 1 to 9 fill three lines, then
    // speed dial, 0 and call make the fourth. Twelve keys need 3 × 140 + 2 × 16 = 452 by 4 × 104 +
    // 3 × 16 = 464 units, which fits the 460 × 480 stack.
    for (char digit = '1'; digit <= '9'; ++digit) addDigit(digit);
    addRoundKey(keys, "Speed Dial", keyPlace, "star", orange).clicked.add(phone, [&phone] {
        phone.OpenMobileScreen(Phone::speedDialScreen);
    });
    addDigit('0');
    Button& call = addRoundKey(keys, "Call", keyPlace, "call", green);
    call.shortcut = actions::call;
    call.clicked.add(phone, &Phone::MakeCall);
    return page;
}

Object& addCalling(Phone& phone, Object& content) {
    Object& page = addPage(content, "Calling");
    Object& halo =
        shape(page, "Halo", {.offset = {0, 150}, .size = Vec2(230)}, text.withAlpha(0.14f), fullyRound).object();
    // The pulse sits on the halo alone, so the sign, which is a child of the page, keeps its size.
    // It starts again each time the page is shown.
    auto& pulse = halo.add<TweenAnimation>();
    pulse.kind = TweenAnimation::Kind::Scale, pulse.amount = Vec3(0.2f), pulse.duration = 0.5f;
    pulse.playOnEnable = pulse.repeats = true;
    picture(page, "Sign", {.offset = {0, 150}, .size = Vec2(130)}, icon("phone_in_talk"));
    label(page, "Calling...", {.offset = {0, -50}, .size = {440, 90}}, Text::Title);
    addRoundKey(page, "Hang Up", {anchor::bottom, {0, 50}, Vec2(130)}, "call_end", red).clicked.add(phone, [&phone] {
        // The call is cancelled before the screen changes, so that the home screen is opened with
        // no call pending.
        phone.CancelCall();
        phone.OpenMobileScreen(Phone::homeScreen);
    });
    return page;
}

// Both labels are empty until a call ends; the phone keeps them to write the outcome and its
// description.
Object& addResult(Phone& phone, Object& content) {
    Object& page = addPage(content, "Call Result");
    picture(page, "Sign", {.offset = {0, 170}, .size = Vec2(150)}, icon("sms"), accent);
    phone.CheatSuccessFailString = label(page, "", {.offset = {0, 10}, .size = {460, 90}}, Text::Heading);
    phone.CheatSuccessFailDescriptionString = label(page, "", {.offset = {0, -100}, .size = {420, 120}});
    return page;
}

void addNavigation(Phone& phone, Object& display) {
    // Two steps, because the menu is a panel within the home screen: the screen has to be changed
    // first and then the panel.
    const auto toMenu = [&phone] {
        phone.OpenMobileScreen(Phone::homeScreen);
        phone.showPanel(phone.MenuPanel);
    };
    Object& bar = stack(display, "Navigation", {anchor::bottom, {0, 12}, {400, touchTarget}}, 0, 110);
    Button& back = addRoundKey(bar, "Back", slot::tool, "arrow_back", text.withAlpha(0.14f));
    back.shortcut = actions::back;
    // With the menu active, Back leaves the phone; otherwise it goes to the menu, and leaving
    // takes a second press. The listener holds its own copy of toMenu, which is a local of this
    // function.
    back.clicked.add(phone, [&phone, toMenu] { phone.MenuPanel->active() ? phone.OnExitMobile() : toMenu(); });
    Button& away = addRoundKey(bar, "Put Away", slot::tool, "close", text.withAlpha(0.14f));
    away.shortcut = actions::putAway;
    away.clicked.add(phone, &Phone::hideMobileScreen);
    // A second listener on the same button, so that the phone is back at its menu the next time it
    // is taken out.
    away.clicked.add(phone, toMenu);
}

}  // namespace

// Creates all the objects and hands them to the phone, which stockPhone then relies on for its
// lists and events. Everything hangs from MobileMain, so switching that one object shows or hides
// the whole phone. It starts hidden.
void buildPhone(PlayerMobileHanlder& phone) {
    // The whole screen is the phone's while it is out, which frees the gamepad to pick its buttons.
    Image& shade = shape(phone.object(), "Phone in Hand", fill(), colours::black.withAlpha(0.18f), 0);
    // Keeps touches around the phone from reaching the controls underneath.
    shade.blocksTouches = true;
    Object& root = *(phone.MobileMain = shade.object());
    root.setActive(false);
    // Created before the case, so the case lies over it and only presses outside the phone land
    // here.
    group(root, "Beside the Phone").add<Control>().pressed.add(phone, [&phone](const PointerEvent&) {
        phone.OnExitMobile();
    });

    Object& display = addCase(root);
    // Stretches over the display less 176 in height: 58 are left free at the top for the status
    // icons and the other 118 at the bottom for the navigation bar.
    Object& content = group(display, "Screens", {anchor::top, {0, -58}, {0, -176}, {1, 1}});
    Object& home = addPage(content, "Home");
    home.setActive(true);
    addMenu(phone, home);
    addVehiclePanels(phone, home);
    addEmotes(phone, home);
    phone.ContactMissionSelectionPanel = addPage(home, "Contacts", "Pick one");
    phone.ContactMissionContent = addRows(*phone.ContactMissionSelectionPanel);
    phone.ContactMissionPrefab = contactRow();

    Object& speedDial = addPage(content, "Speed Dials", "Speed dial");
    // The returned content is not kept; listCarsOnCall finds it again through the page's
    // ScrollView.
    addRows(speedDial);
    // A screen's place in this list is its number, so the order must agree with the constants in
    // Phone such as homeScreen and speedDialScreen, which are used to open a screen and to look
    // one up.
    phone.MobileScreens = {home, addDialler(phone, content), speedDial, addCalling(phone, content),
                           addResult(phone, content)};
    addNavigation(phone, display);
}

}  // namespace kerb::city
