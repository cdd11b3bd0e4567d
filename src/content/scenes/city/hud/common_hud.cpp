// What the city's HUD shows however the player gets about.
#include "content/scenes/city/hud/city_hud.h"
#include "kits/controls/actions.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/managers/sound_manager.h"
#include "openworld/phone/phone.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/driver_system.h"

namespace kerb::city {
namespace {

using namespace theme;

// Builds the part of the HUD that is there on foot and in vehicles alike: cash, phone, pause, door
// buttons and notices. addCommonHud first fills the hub's list of button groups and adds GameUI,
// because addTopBar appends to that list and addDoorButtons looks GameUI up. The widgets are then
// handed to the hub, the manager, the phone and the driver system, which keep them. The coin here
// is a recipe, not an object: the hub gets it to make flying coins from.
Template flyingCoin() {
    return {"Coin", [](Object& root) {
                root.add<UiRect>().size = Vec2(72);
                root.add<Image>().sprite = coinSprite();
            }};
}

void addCash(const Context& city, Object& bar) {
    Label& balance = counter(bar, "Cash", {.size = {250, 72}}, coinSprite());
    MyGameManager& hub = city.hub;
    // All three ways of getting about send coins to the same icon. It is found by name beside the
    // balance, so it depends on the name that counter gives its picture.
    hub.CashPngTarget_TPS = hub.CashPngTarget_Vehicle = hub.CashPngTarget_Bike =
        balance.object().parent()->find("Icon");
    hub.CashPng = flyingCoin();
    // A sibling of the bar and not a child, because the bar is a stack and would give the group a
    // place in its row.
    hub.rampCashSpawnParent = group(*bar.parent(), "Flying Cash");

    auto& cash = Object::create("CashManager").add<CashManager>();
    cash.CashTextList = {balance};
    cash.iconLaunched.add([] { SoundManagerSk::instance->PlaySound(SoundManagerSk::PickCash); });
    // Repairs and mission rewards go straight to the store.
    cash.callEvery(0, 0.25f, [&cash] { cash.UpdateCashUI(); });
}

void addTopBar(const Context& city) {
    Object& bar =
        stack(*city.hud.actions.parent(), "Top Bar", {anchor::topRight, Vec2(-margin), {480, touchTarget}}, 0);
    // The stack places its children in the order they are added: cash, phone, pause.
    addCash(city, bar);

    // The pocket carries the CanvasGroup, so the hub can fade the phone's place while the phone
    // switches the button itself on and off.
    Object& pocket = group(bar, "Pocket", slot::tool);
    Button& phone = iconButton(pocket, "Phone", fill(), "smartphone", Style::Hud, actions::phone);
    phone.clicked.add(city.phone, &PlayerMobileHanlder::OnEnterMobilePanelButton);
    city.phone.MobileMainbtn = phone.object();
    city.phone.vehiclesMobileButtons = {phone.object()};
    // Appends to the list that addCommonHud assigns; run before that assignment, this entry would
    // be lost.
    city.hub.PlayerButtonsAll.push_back(pocket.add<CanvasGroup>());

    Button& pause = iconButton(bar, "Pause", slot::tool, "pause", Style::Hud, actions::pause);
    pause.clicked.add(city.manager, [&manager = city.manager] { manager.PauseGame(true); });
    city.hub.pauseButton = pause.object();
}

// The four door buttons share one slot and one shortcut and start hidden, so no two of them should
// be shown at once.
Button& addDoorButton(const Hud& hud, std::string name, std::string sign, Style style) {
    Button& button = iconButton(hud.actions, std::move(name), slot::action, std::move(sign), style, actions::vehicle);
    button.object().setActive(false);
    return button;
}

void showWith(Button& button, std::vector<Ref<Object>> layers) {
    // The link sits on the parent because the button itself is switched off, and has to be
    // switched on from outside.
    auto& link = button.object().parent()->add<ShownWithAny>();
    link.leaders = std::move(layers);
    link.follower = button.object();
}

void addDoorButtons(const Context& city) {
    const Hud& hud = city.hud;
    auto& system = city.manager.object().add<GameControlDriverSystem>();
    system.controlModeDriverSystem = ControlModeDriverSystem::touch;
    system.zavik_Camera = city.carCamera;
    system.getInCarSprite = icon("directions_car");
    system.getInQuadBikeSprite = icon("agriculture");
    system.getInBikeSprite = icon("two_wheeler");
    system.getOutCarSprite = icon("logout");
    system.getOutQuadBikeSprite = icon("directions_walk");

    Button& getIn = addDoorButton(hud, "Get In", "directions_car", Style::Primary);
    getIn.clicked.add(system, &GameControlDriverSystem::GetInVehicle);
    // Needs the GameUI that addCommonHud adds to the hub before it calls this.
    getIn.clicked.add(*city.hub.get<GameUI>(), &GameUI::ShowVehicleUI);
    system.getInVehicle = getIn.object();
    Button& getOut = addDoorButton(hud, "Get Out", "logout", Style::Hud);
    getOut.clicked.add(system, &GameControlDriverSystem::GetOutVehicle);
    system.getOutVehicle = getOut.object();
    // Getting out is offered while either the car's or the bike's layer is up. Get In has no such
    // link and is left to the driver system.
    showWith(getOut, {hud.car, hud.bike});

    city.hub.HeliEnterButton = addDoorButton(hud, "Fly", "flight_takeoff", Style::Primary);
    city.hub.HeliExitButton = addDoorButton(hud, "Leave Helicopter", "logout", Style::Hud);
    showWith(*city.hub.HeliExitButton, {hud.helicopter});
}

void addNotices(const Context& city) {
    // Some holders take the label, to change its words, and others the object, only to show it;
    // the pop-up is kept as both.
    city.hub.PopUpText = addNotice(city.hud, "Pop-up");
    city.hub.PopUpTextParent = city.hub.PopUpText->object();
    city.manager.GetACarText = addNotice(city.hud, "Get A Car", {}, 3);
    city.manager.carLowHealthNotification = addNotice(city.hud, "Low Health", "Your car is badly damaged").object();
    city.manager.VehicleRepairedPanel = addNotice(city.hud, "Repaired", "Vehicle repaired", 2).object();

    Label& police = addNotice(city.hud, "Police Message", {}, 4);
    police.get<UiRect>()->size.y = 112;
    police.get<Image>()->colour = rgb(0x8c1710, 0.9f);
    city.manager.GnericMessageText = police;
}

}  // namespace

void addCommonHud(const Context& city) {
    MyGameManager& hub = city.hub;
    Object& buttons = city.onFootControls.buttons;
    hub.PlayerCanvas = city.hud.onFoot;
    hub.PlayerControlButtons = buttons;
    // Assigns the whole list, so it has to come before addTopBar adds the phone's group.
    hub.PlayerButtonsAll = {buttons.add<CanvasGroup>(), city.hud.footTools.add<CanvasGroup>()};
    // The phone stands over the tools' corner, so they make way for it with the buttons.
    city.hud.footTools.setParent(buttons, Keep::LocalPose);
    hub.ShootButton = city.onFootControls.shoot.object();
    // The camera may still be turned while the buttons are away.
    Object& look = *buttons.find("Look");
    look.setParent(city.onFootControls.root, Keep::LocalPose);
    look.setSiblingIndex(0);

    city.manager.PlayerCanvas = city.hud.onFoot.add<CanvasGroup>();
    city.manager.ZavikCanvas = city.hud.car;
    hub.object().add<GameUI>().panels = {city.hud.car, city.hud.bike, city.manager.PlayerCanvas};

    addTopBar(city);
    addDoorButtons(city);
    addNotices(city);
}

}  // namespace kerb::city
