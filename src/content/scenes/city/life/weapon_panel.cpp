// The player's weapons: the panel that picks one, the hooks on them, and shooting from a car.
#include "openworld/weapons/weapon_panel.h"

#include "content/models/people/weapons.h"
#include "content/scenes/city/life/city_life.h"
#include "content/templates/townsfolk.h"
#include "content/theme/touch_theme.h"
#include "kits/controls/actions.h"
#include "kits/layers.h"
#include "openworld/managers/game_manager.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/drive_vehicle.h"
#include "openworld/weapons/combat.h"

namespace kerb::city {
namespace {

using namespace theme;

constexpr Vec2 cardSize{290, 270};
// The skin in which the rifle is pictured on the button that opens the panel.
constexpr int whiteSkin = 1;

// Call this in the order of the weapons, with the fists last: the handler's lists grow by one
// entry per card, and only so does a position in them match the weapon's number. The fists add
// nothing to `ModifyLight`, which holds guns alone.
void addCard(const Context& city, WeaponSelHandler& handler, Object& row, int weapon) {
    const bool gun = weapon < weapons::count;
    const std::string name = gun ? weapons::nameOf(weapon) : "Fists";
    Object& card = shape(row, name + " Card", {.size = cardSize}, surfaceRaised).object();
    Button& choose = blankButton(card, name, fill());
    choose.clicked.add(handler, [&handler, &hub = city.hub, weapon] {
        // The index is stored before `ChangeWeapon` runs, so whatever that reads from the hub is
        // already the new weapon.
        hub.ChangeWeapon(hub.currentWeaponIndex = weapon);
        handler.OnWeaponSelect(weapon);
    });
    handler.WeaponsButton.push_back(choose.object());

    if (gun) {
        // Covers the whole card and comes after the button that chooses it, so while it is shown a
        // tap leads to the skins instead.
        Button& modify = blankButton(card, "Modify " + name, fill());
        modify.clicked.add(handler, [&handler, weapon] { handler.OnModifyButton(weapon); });
        picture(modify.object(), "Brush", {anchor::topRight, Vec2(-14), Vec2(44)}, icon("brush"), accent);
        handler.ModifyLight.push_back(modify.object());
        handler.icons.at(weapon) = picture(card, "Picture", {anchor::top, {0, -30}, {280, 150}}, {});
    } else {
        picture(card, "Picture", {anchor::top, {0, -44}, Vec2(124)}, icon("sports_mma"));
    }
    label(card, name, {anchor::bottom, {0, 14}, {cardSize.x, 60}}, Text::Heading);
    Image& rim = shape(card, "Highlight", fill(), accent);
    rim.outline = 6;
    handler.HighLight.push_back(rim.object());
}

void addWeaponPanel(const Context& city) {
    MyGameManager& hub = city.hub;
    const Dialog sheet = dialog(city.hud.panels, "Weapon Panel", "Weapons", {1620, 590});
    sheet.addCloseButton();
    sheet.root.setActive(true);
    // The skin panel fades this panel through its CanvasGroup and fetches it without a check, so
    // it has to be here.
    sheet.root.add<CanvasGroup>();
    auto& handler = sheet.root.add<WeaponSelHandler>();
    Object& row = stack(sheet.body, "Cards", {anchor::top, {}, {0, cardSize.y}, {1, 0}}, 0, 20);
    // Includes the fists, hence `<=`.
    for (int weapon = 0; weapon <= slots::fists; ++weapon) addCard(city, handler, row, weapon);

    // One place for both buttons, as in the skin panel, so they have to take turns.
    constexpr Place below{anchor::bottom, {}, {380, 110}};
    handler.CutomizeButton = button(sheet.body, "Customize", below, Style::Plain, "brush");
    handler.SaveButton = button(sheet.body, "Save", below, Style::Primary, "check");
    handler.ShootBtn = city.onFootControls.shoot.object();
    handler.PunchBtn = city.onFootControls.punch.object();
    // The highlight follows the weapon that is in hand, even when it was changed by other means
    // than a card.
    city.player.arsenal.equipped.add(handler, &WeaponSelHandler::highlight);

    hub.WeaponSelectionPanel = sheet.root;
    // The handler switches the button itself and the hub switches the sleeve round it, so neither
    // can show what the other has hidden.
    hub.ShootButton = sleeve(*handler.ShootBtn);
    Button& open = iconButton(city.hud.footTools, "Weapons", slot::tool, "backpack", Style::Hud, actions::weapons);
    open.image->sprite = {weapons::picture(slots::rifle, whiteSkin)};
    open.image->object().setLocalScale(Vec3(1.9f));
    open.image->object().setLocalAngles({0, 0, 30});
    open.clicked.add(handler, &WeaponSelHandler::OnWeaponSelectionButton);
}

// Each gun gets its own changer, whose materials are in the order of `weapons::skins`. The skin
// panel lists them in that order too, so one index means the same skin in both.
void hookGuns(const Context& city) {
    for (int weapon = 0; weapon < weapons::count; ++weapon) {
        Gun& gun = *city.player.arsenal.guns.at(weapon);
        auto& changer = gun.object().add<WeaponSkinChanger>();
        changer.weaponindex = weapon;
        changer.meshes = {gun.get<MeshRenderer>()};
        for (const weapons::Skin& skin : weapons::skins(weapon)) changer.materials.push_back(skin.material);
        gun.reloadStarted.add(changer, &WeaponSkinChanger::OnReload);
        gun.scopeChanged.add(changer, &WeaponSkinChanger::OnSniperScopeOn);
    }
    // Runs when the readout shows a gun's ammunition, and speaks up only for an empty one that
    // uses sniper rounds.
    city.onFootControls.readouts.ammunitionShown.add(city.hub, [&hub = city.hub](Gun& gun) {
        if (gun.ammunitionId == Arsenal::sniperAmmunitionId && gun.empty())
            hub.ShowPopUpMessage("Reload Your Sniper Gun!!!");
    });
}

void addWindowSeat(const Context& city) {
    auto& aim = city.carCamera.object().add<ZavikShooterCamera>();
    // Off until the player takes the seat at the window.
    aim.setEnabled(false);
    aim.cam = city.carCamera;
    aim.rayLength = 70;
    // Scenery is part of the mask, so that a wall stops the ray before it gets to someone behind
    // it.
    aim.SelectEnemyLayer = layers::scenery | LayerMask{layers::people, layers::aimWall};
    aim.Cross = icon("close"), aim.CrossHair = icon("gps_fixed");
    aim.CrosshairImage = picture(city.hud.car, "Window Crosshair", {.size = Vec2(56)}, aim.CrossHair);

    Button& fire = holdButton(city.hud.actions, "Window Shoot", slot::action, "flare", actions::fire);
    city.player.seatedAim.shootButton = fire;
    // One object serves both, so the aim and the vehicle cannot disagree about the target.
    city.player.seatedAim.target = city.driveVehicle.TargetLocked = Object::create("TargetLocked");

    // Shares its action with the button that opens the weapon panel. That one belongs to the tools
    // on foot and this one to those in a car.
    Button& lean = iconButton(city.hud.carTools, "Window", slot::tool, "gps_fixed", Style::Hud, actions::weapons);
    lean.clicked.add(city.driveVehicle, &DriveVehicle::SitOnWindow);

    auto& sights = city.hub.object().add<WindowSights>();
    sights.aim = aim;
    sights.offer = lean.object();
    sights.shown = {aim.CrosshairImage->object(), fire.object()};
}

}  // namespace

// The weapon panel has to come before the skin panel, which looks it up through the hub.
void addWeapons(const Context& city) {
    addWeaponPanel(city);
    addSkinPanel(city);
    hookGuns(city);
    addWindowSeat(city);
    city.player.health.died.add(city.hub, [&hub = city.hub] {
        // Or the weapon panel would stay locked for good.
        if (hub.WeaponSkinSelectionCanvas->active())
            hub.WeaponSkinSelectionCanvas->get<WeaponSkinSelHandler>()->close();
        // Comes after the skin panel has been closed, since closing that makes this panel opaque
        // again for the next time it is opened.
        hub.WeaponSelectionPanel->setActive(false);
    });
    townsfolk::addLunge(city.player.object);
    // The CombatAbility is dereferenced at once, so this has to follow `addLunge`.
    city.player.health.died.add(*city.player.object.get<CombatAbility>(), &CombatAbility::OnDead);
}

}  // namespace kerb::city
