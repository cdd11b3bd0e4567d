// The city's dialogs and covers.
#include "content/scenes/city/hud/city_hud.h"
#include "content/sounds/interface_sounds.h"
#include "engine/time/tween.h"
#include "kits/controls/actions.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/managers/scene_triggers.h"
#include "services/ad_hooks.h"
#include "shell/utilities/switches.h"

namespace kerb::city {
namespace {

using namespace theme;
using Manager = MyOpenWorldManager;

// Builds the city's dialogs and full-screen covers and hands each one to the manager or the hub,
// which hold them from then on. Buttons are described as Choice values whose actions take the
// manager as an argument, so that a member function or a lambda will do; addChoices and addPause
// bind them to this scene's manager. addPanels runs the builders, and has to give the notices a
// CanvasGroup before it builds a pause panel. The covers go on a layer of their own, apart from
// the panels.
constexpr float rowHeight = 110, rowGap = 18, titleRoom = 170;  // canvas units

// One button of a dialog. In addChoices the action may be left empty, for a button that the caller
// wires up itself; addPause calls it unchecked, so there it must be set.
struct Choice {
    std::string text, sign;
    std::function<void(Manager&)> action;
    std::string shortcut;
};

/// Buttons side by side along the bottom of a dialog; the last is the one that it suggests.
std::vector<Ref<Button>> addChoices(const Dialog& card, Manager& manager, float width, std::vector<Choice> choices) {
    // The width is per button, and the caller has to make the row fit: two of 405 and the gap of
    // 18 come to 828, the width of the mission offer's picture.
    Object& row = stack(card.body, "Choices", {anchor::bottom, {}, {0, rowHeight}, {1, 0}}, 0, rowGap);
    std::vector<Ref<Button>> buttons;
    for (const Choice& choice : choices) {
        // Comparing addresses works only because the loop takes each choice by reference; a copy
        // would never match the last element.
        const Style style = &choice == &choices.back() ? Style::Primary : Style::Plain;
        Button& added = button(row, choice.text, {.size = {width, rowHeight}}, style, choice.sign);
        added.shortcut = choice.shortcut;
        // The action is copied into the listener because the list of choices is gone once this
        // returns. The manager is held by reference and must outlive the click.
        if (choice.action) added.clicked.add(manager, [&manager, action = choice.action] { action(manager); });
        buttons.push_back(added);
    }
    return buttons;
}

// Adds Resume before the given choices and Main Menu after them, so an empty list still gives a
// usable panel.
Object& addPause(const Context& city, std::string name, std::vector<Choice> choices) {
    choices.insert(choices.begin(),
                   {"Resume", "play_arrow", [](Manager& manager) { manager.PauseGame(false); }, actions::pause});
    choices.push_back({"Main Menu", "home", &Manager::MainMenuSceneLoad});
    // Has to follow both insertions, since it counts the rows: two choices give 170 + 2 * 128 =
    // 426 units, the mission's four give 682.
    const float height = titleRoom + float(choices.size()) * (rowHeight + rowGap);
    const Dialog pause = dialog(city.hud.panels, std::move(name), "Paused", {640, height});
    pause.root.add<NativeBannerAdSCript>();
    // What the notices say can wait, rather than lie across the panel's title.
    CanvasGroup& notices = *city.hud.notices.get<CanvasGroup>();
    // Tied to the panel's own enabling and disabling, so the notices come back whichever way it is
    // closed. The listeners capture the hub itself and not the context, which need not live as
    // long.
    MyEvents& shown = pause.root.add<MyEvents>();
    shown.whenEnabled.add(city.hub, [&hub = city.hub, &notices] { hub.SetActivethisCanvasGroup(notices, false); });
    shown.whenDisabled.add(city.hub, [&hub = city.hub, &notices] { hub.SetActivethisCanvasGroup(notices, true); });
    Object& column = stack(pause.body, "Choices", fill(), 1, rowGap);
    for (const Choice& choice : choices) {
        // Here the first choice, Resume, is the highlighted one, unlike in addChoices, where it is
        // the last.
        const Style style = &choice == &choices.front() ? Style::Primary : Style::Plain;
        Button& added = button(column, choice.text, {.size = {560, rowHeight}}, style, choice.sign);
        added.shortcut = choice.shortcut;
        added.clicked.add(city.manager, [&manager = city.manager, action = choice.action] { action(manager); });
    }
    return pause.root;
}

void addMissionOffer(const Context& city) {
    Manager& manager = city.manager;
    const Dialog offer = dialog(city.hud.panels, "Mission Offer", "", {900, 800});
    // The pedals stay within reach, for whoever would rather drive on.
    offer.root.get<Image>()->colour = colours::clear;
    // Making the image clear only hides it; this is what lets touches through to the controls
    // behind.
    offer.root.get<Image>()->blocksTouches = false;
    offer.body.parent()->get<UiRect>()->anchoredPosition.y = 46;  // clear of the speed
    manager.MissionsPanel = offer.root;
    manager.MainMissionName = offer.title;
    manager.MissionImage = picture(offer.body, "Picture", {anchor::top, {}, {828, 490}}, {});
    manager.MissionImage->fit = Image::Fit::Cover;
    manager.MissionImage->cornerRadius = cornerRadius;
    // Accept comes last because addChoices highlights the last button.
    addChoices(offer, manager, 405,
               {{"Reject", "close", &Manager::RejectMission, actions::back},
                {"Accept", "flag", &Manager::AcceptMission, actions::confirm}});
}

/// Returns the reward's label.
Label& addResult(const Context& city, Ref<Object>& panel, std::string title, Colour colour, ClipPtr jingle) {
    // The title serves as both the object's name and the heading. The panel goes out through the
    // reference parameter, since the return value is taken by the label.
    const Dialog result = dialog(city.hud.panels, title, title, {1090, 560});
    panel = result.root;
    result.title.colour = colour;
    // Starts the jingle each time the panel is enabled, so whoever shows the panel need not play
    // it.
    result.root.add<AudioSource>(std::move(jingle), 0.8f).playOnEnable = true;
    // Makes an action for a given scene. Only the pointer is kept, so the name must be a string
    // that lasts as long as the panel, as the manager's constants do.
    const auto leaveFor = [](const char* scene) {
        return [scene](Manager& manager) { manager.toCityorMainmenu(scene); };
    };
    addChoices(result, city.manager, 327,
               {{"Main Menu", "home", leaveFor(Manager::menuScene)},
                {"City", "location_city", leaveFor(Manager::cityScene), actions::confirm}});

    label(result.body, "Reward", {anchor::top, {0, -6}, {400, 50}}, Text::Caption);
    picture(result.body, "Coin", {anchor::top, {-130, -76}, Vec2(130)}, coinSprite());
    Label& reward = label(result.body, "", {anchor::top, {140, -66}, {360, 150}}, Text::Title, anchor::left);
    reward.size = 140;
    reward.colour = accent;
    return reward;
}

// A dialog with a message and a close button but no other choice; the title also names the object.
Object& addApology(const Context& city, std::string title, std::string text) {
    const Dialog apology = dialog(city.hud.panels, title, title, {760, 380});
    label(apology.body, std::move(text), fill());
    apology.addCloseButton();
    return apology.root;
}

/// The driven car listens to the two ways of paying.
void addRepair(const Context& city) {
    Manager& manager = city.manager;
    const Dialog repair = dialog(city.hud.panels, "Repair Panel", "Car wrecked", {1000, 600});
    manager.CarReapirPanel = repair.root;
    picture(repair.body, "Sign", {anchor::top, {0, -10}, Vec2(170)}, icon("build"), accent);
    label(repair.body, "That was one knock too many. Repair it?", {anchor::top, {0, -200}, {900, 70}});
    // Neither choice has an action, as both buttons are handed over below. The price is mere
    // wording here and appears again in the low-cash text, so the two have to be changed together.
    const auto buttons = addChoices(repair, manager, 455,
                                    {{"Pay 1,000", "toll"}, {"Watch a video", "smart_display", {}, actions::confirm}});
    // Front and back follow the order of the choices above; swapping those would swap the two ways
    // of paying.
    manager.CarReapirButtonCoinPanel = buttons.front();
    manager.CarReapirButtonADPanel = buttons.back();
    // Closing the panel without paying also sets the time scale back to 1, so the game does not
    // stay frozen or slowed behind it.
    repair.addCloseButton().clicked.add([] { time::setScale(1); });

    manager.LowCashPanel = addApology(city, "Not enough coins", "A repair costs 1,000 coins.");
    manager.InternetReachabilityPanel = addApology(city, "No connection", "A video needs the internet.");
}

/// A card rather than a dialog, so that the player can simply walk on.
void addCarUnlock(const Context& city) {
    Object& card = panel(city.hud.panels, "Locked Car", {anchor::bottomRight, {-margin, 540}, {480, 250}}).object();
    card.setActive(false);
    picture(card, "Lock", {anchor::topLeft, {24, -28}, Vec2(72)}, icon("lock"), accent);
    label(card, "This car is locked. One video opens it.", {anchor::topRight, {-20, -16}, {350, 96}}, Text::Body,
          anchor::left);
    Button& watch = button(card, "Unlock", {anchor::bottom, {0, 20}, {440, 104}}, Style::Primary, "smart_display");
    // The same shortcut as the door buttons have, so one key serves for getting in and for
    // unlocking.
    watch.shortcut = actions::vehicle;
    watch.clicked.add(city.manager, &Manager::PlayVideo);
    city.manager.WatchVideoToUnlockCar = card;
}

/// A plain colour over the whole screen, which fades each time it is shown.
Object& addFade(const Hud& hud, std::string name, Colour from, float toAlpha, float seconds) {
    // The cover starts inactive, and switching it on is all that a caller does to run the fade.
    Image& cover = shape(hud.covers, std::move(name), fill(), from, 0);
    cover.object().setActive(false);
    cover.object().add<MyEvents>().whenEnabled.add(cover, [=, &cover] {
        // The last run left the colour at its final alpha, so it is reset before each fade. Real
        // time keeps the fade going while the game's time is stopped.
        cover.colour = from;
        tween::fade(cover, toAlpha, seconds).ease(Ease::InQuad).realTime();
    });
    return cover.object();
}

void addCovers(const Context& city) {
    constexpr float fadeTime = 1.2f;  // seconds
    city.manager.Fader = addFade(city.hud, "Fader", colours::black, 0, fadeTime);
    // Switches the cover off when the fade is over, so that the next activation counts as enabling
    // and runs it again.
    city.manager.Fader->add<Disableme_afterTime>(fadeTime);

    // Darkens from 0.3 to 0.92 and then stays, as nothing here switches it off. The easing starts
    // slowly: halfway through, a quarter of the change is done, an alpha of about 0.46.
    Object& failed = addFade(city.hud, "Failed Cover", rgb(0x1c0402, 0.3f), 0.92f, 4.5f);
    // Stops touches from the first moment, while the cover is still mostly see-through.
    failed.get<Image>()->blocksTouches = true;
    Label& verdict = label(failed, "Game over", {.size = {1200, 240}}, Text::Title);
    verdict.size = 200;
    verdict.colour = bad;
    city.hub.PlayerDeadBlackScreen = failed;

    // One loading panel serves both holders, so hiding it through either hides it for the other.
    city.hub.LoadingPanel = city.manager.LoadingScreen = loadingPanel(city.hud.covers);
}

}  // namespace

void addPanels(const Context& city) {
    Manager& manager = city.manager;
    addCarUnlock(city);
    addMissionOffer(city);
    addRepair(city);
    manager.MissionCompleteRewardText =
        addResult(city, manager.MissionCompletePanel, "Mission complete", good, sounds::victory());
    manager.MissionFailRewardText =
        addResult(city, manager.MissionFailedPanel, "Mission failed", bad, sounds::defeat());
    // Must come before the two pause panels, which look this group up and dereference it at once.
    city.hud.notices.add<CanvasGroup>();
    manager.PausePanel = addPause(city, "Pause Panel", {});
    manager.PausePanelInMission = addPause(city, "Mission Pause Panel",
                                           {{"Restart", "replay", &Manager::RestartlevelInOpenWorld},
                                            {"Leave Mission", "location_city", &Manager::ResetScene}});
    addCovers(city);
}

}  // namespace kerb::city
