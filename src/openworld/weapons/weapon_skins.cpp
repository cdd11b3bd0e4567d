/*
 * Stores the selected and unlocked skins in the preferences, puts them on the guns and runs the
 * window for choosing them. open() builds a tile for each skin and tries on the stored one;
 * tryOn() decides whether to offer selecting or buying. Selecting stores the skin before the
 * weapon panel applies it, while buying shows a rewarded ad that ends in grant(). The selection
 * camera works apart from this and only reads touches.
 */
#include "openworld/weapons/weapon_skins.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_system.h"
#include "openworld/managers/game_manager.h"
#include "openworld/weapons/weapon_panel.h"
#include "services/max_ads_manager.h"

namespace kerb {
namespace {

constexpr float reloadTime = 2, scopeSettles = 0.5f;                 // seconds
constexpr float fastestDrag = 2, idleDrag = 0.02f, orbitEasing = 3;  // pixels a frame; the same; per second

// Saved choices depend on these words, so changing one loses what players have stored. Weapon 1
// gives "sniperskin", and its skin 2 is unlocked under "sniperskinlocked2". An index outside the
// table throws.
std::string weapontype(int weapon) {
    constexpr std::array<const char*, gunCount> words{"rifle", "sniper", "shotgun", "rpg"};
    return fmt::format("{}skin", words.at(weapon));
}

/// The key of a gun's selected skin.
std::string currentSelectedMaterial(int weapon) { return "selected" + weapontype(weapon); }
/// Despite its name, 1 under this key means unlocked.
std::string unlockKey(int weapon, int skin) { return fmt::format("{}locked{}", weapontype(weapon), skin); }

/// The store may name a skin that the gun does not have.
int selectedAmong(int weapon, std::size_t count) {
    const int skin = GetPrefForWeaponSkin(weapon);
    // The cast turns a negative number into a huge one, so a single comparison rejects both -1 and
    // an index past the end. Either falls back to skin 0.
    return std::size_t(skin) < count ? skin : 0;
}

}  // namespace

int GetPrefForWeaponSkin(int weapon) {
    // Slots past the guns have no skins. Answering 0 here keeps them from reaching the table in
    // weapontype(), which would throw.
    return weapon < gunCount ? prefs::getInt(currentSelectedMaterial(weapon), 0) : 0;
}
bool isSkinUnlocked(int weapon, int skin) { return prefs::getInt(unlockKey(weapon, skin), 0) != 0; }
void unlockSkin(int weapon, int skin) { prefs::setInt(unlockKey(weapon, skin), 1); }

// On the guns

void WeaponMatChanger::ChangeMyMaterial(const MaterialPtr& material) {
    for (const Ref<MeshRenderer>& mesh : meshes) mesh->material = material;
}

void WeaponSkinChanger::onEnable() {
    instance = this;
    wearSelectedSkin();
}

void WeaponSkinChanger::wearSelectedSkin() {
    ChangeMyMaterial(materials.at(selectedAmong(weaponindex, materials.size())));
}

void WeaponSkinChanger::OnReload(int) {
    const Ref<Object> button = MyGameManager::instance->ShootButton;
    button->setActive(false);
    callAfter(reloadTime, [button] { button->setActive(true); });
}

void WeaponSkinChanger::OnSniperScopeOn(bool on) {
    const auto settle = [](bool scoped) {
        MyGameManager::instance->Player->get<Animator>()->speed = scoped ? 0 : 1;
        MyGameManager::instance->SniperAim(!scoped);
    };
    // A pending change must be dropped first. Otherwise, lowering the scope within half a second
    // of raising it would still freeze the animator afterwards.
    scopeDelay_.stop();
    if (on) {
        scopeDelay_ = callAfter(scopeSettles, [settle] { settle(true); });
    } else {
        settle(false);
    }
}

// The panel

void WeaponSkinSelHandler::onCreate() {
    SelectButton->clicked.add(*this, &WeaponSkinSelHandler::select);
    BuyButton->clicked.add(*this, &WeaponSkinSelHandler::buy);
}

int WeaponSkinSelHandler::selectedSkin(int weapon) const { return selectedAmong(weapon, skins.at(weapon).size()); }

void WeaponSkinSelHandler::open(int weapon) {
    // This comes first because addTile() and tryOn() read weapon_ rather than take it as an
    // argument.
    weapon_ = weapon;
    for (const auto& tile : std::exchange(SkinsPrefab, {})) tile->object().destroy();
    object().setActive(true);
    for (int i = 0; i < gunCount; ++i) WeaponModelsForDisplay[i]->object().setActive(i == weapon);
    for (int skin = 0; skin < std::ssize(skins.at(weapon)); ++skin) addTile(skin);
    tryOn(selectedSkin(weapon));
    weaponPanel->get<CanvasGroup>()->interactable = false;
}

void WeaponSkinSelHandler::addTile(int skin) {
    auto& tile = *WeaponSkinSelPrefab.createUnder(Content).get<WeaponSkinSelPrefabHandler>();
    tile.button->object().name = skins[weapon_][skin].SkinName;
    tile.Icon->sprite = skins[weapon_][skin].Icon;
    tile.Lock->setActive(!isSkinUnlocked(weapon_, skin));
    tile.button->clicked.add(*this, [this, skin] { tryOn(skin); });
    SkinsPrefab.push_back(tile);
}

void WeaponSkinSelHandler::tryOn(int skin) {
    // The selected skin counts as owned even without an unlock key, so the player can always go
    // back to it.
    const bool owned = isSkinUnlocked(weapon_, skin) || skin == selectedSkin(weapon_);
    materialindex = skin;
    SelectButton->object().setActive(owned);
    BuyButton->object().setActive(!owned);
    WeaponModelsForDisplay[weapon_]->ChangeMyMaterial(skins[weapon_][skin].Material);
    WeaponName->text = skins[weapon_][skin].SkinName;
    // Tiles are found by skin number, which holds because open() adds them in order from 0 to an
    // emptied list.
    for (const auto& tile : SkinsPrefab) tile->Highlight->setActive(tile == SkinsPrefab[skin]);
}

void WeaponSkinSelHandler::close() {
    object().setActive(false);
    weaponPanel->get<CanvasGroup>()->interactable = true;
    MyGameManager::instance->PlayerCanvas->setActive(true);
}

void WeaponSkinSelHandler::select() {
    prefs::setInt(weapontype(weapon_), materialindex);
    // The choice must be stored before OnSaveButton() is called, as the gun reads its skin back
    // from this key.
    prefs::setInt(currentSelectedMaterial(weapon_), materialindex);
    close();
    weaponPanel->OnSaveButton();
}

void WeaponSkinSelHandler::buy() {
    if (!MaxAdsManager::Instance) return;
    // Gun and skin are copied now, because the player may have moved on to others by the time the
    // reward comes.
    MaxAdsManager::Instance->ShowMaxRewardedAd(*this, [this, weapon = weapon_, skin = materialindex] {
        MyGameManager::instance->run(grant(weapon, skin));  // it is owed even if the panel has closed
    });
}

Routine WeaponSkinSelHandler::grant(int weapon, int skin) {
    co_await endOfFrame();
    unlockSkin(weapon, skin);
    // The unlock is already stored. Only the tiles are left, and they belong to another gun if the
    // window has been reopened for one.
    if (weapon != weapon_) co_return;
    SkinsPrefab.at(skin)->Lock->setActive(false);
    tryOn(skin);
}

void SelectionCameraRotation::onFrame() {
    const std::vector<Touch>& touches = input::touches();
    // Only a single moving finger that is clear of the interface turns the gun; with two fingers
    // the idle turn goes on.
    const bool dragging = touches.size() == 1 && touches[0].delta != Vec2(0) && !ui::controlAt(touches[0].position) &&
                          !ui::blocksTouchAt(touches[0].position);
    // A swipe of 50 pixels counts as 2, and without one the view keeps drifting slowly. At 60
    // frames a second the next line closes about 5% of the gap each frame, so the turn speeds up
    // and dies down softly.
    const float drag = dragging ? clamp(touches[0].delta.x, -fastestDrag, fastestDrag) : idleDrag;
    x = lerp(x, cameraRotateSpeed * drag, orbitEasing * time::delta());
    object().rotateAround(GunRootPos->position(), axis::up, x);
}

}  // namespace kerb
