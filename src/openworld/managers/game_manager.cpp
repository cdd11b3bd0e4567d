/*
 * Runs the scene-wide services: the weapon slot, the pointer, pop-ups, scene loading, emotes and
 * the failing of a mission. onCreate publishes the instance, onStart connects the buttons, map and
 * inventory to their handlers, and onFrame settles the pointer anew. Work that takes time is a
 * Routine started through run. Two flags guard against repeats: isShowPopMessage drops a second
 * pop-up, and decided_ lets one outcome through until RevivePlayer clears it.
 */
#include "openworld/managers/game_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "engine/ui/ui_system.h"
#include "kits/character/arsenal.h"
#include "kits/character/person_ai.h"
#include "kits/minimap/minimap.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/managers/sound_manager.h"
#include "openworld/vehicles/open_world_car_settings.h"
#include "shell/leave_scene.h"

namespace kerb {
namespace {

constexpr float popUpTime = 1.5f, loadingTime = 5, failingTime = 5;  // seconds
constexpr float failingTimeScale = 0.5f;

float emoteLength(const std::string& name) {
    // Seconds for which the player's buttons stay hidden after each trigger; a name not listed
    // here gets 10.
    return name == "Emote_1" ? 15.33f : name == "Emote_2" ? 8.23f : name == "Emote_3" ? 12.1f : 10;
}

void lockCursor(bool locked) {
    // onFrame asks every frame, so the device is told only when the state has to change.
    if (device().cursorLocked() != locked) device().lockCursor(locked);
}

}  // namespace

void MyGameManager::onCreate() {
    instance = this;
    applySavedVolume();
}

void MyGameManager::onStart() {
    lockCursor(false);
    if (HeliEnterButton) HeliEnterButton->clicked.add(*this, &MyGameManager::OnEnterHeli);
    if (HeliExitButton) HeliExitButton->clicked.add(*this, &MyGameManager::OnExitHeli);
    if (MiniMap) MiniMap->sizeChanged.add(*this, &MyGameManager::dressMap);
    if (const auto settings = Zavik_Settings_Original::Instance()) {
        settings->behaviorType = Zavik_Settings_Original::BehaviorType::Custom;
    }

    // Sets the index by hand as well: the handler below isn't added yet, and it would ignore the
    // fists anyway.
    ChangeWeapon(currentWeaponIndex = slots::fists);
    if (!InventoryInput) return;
    InventoryInput->equipped.add(*this, [this](int slot) {
        // An emote switches to fists through ChangeWeapon; skipping that slot keeps the weapon
        // held before it as the one remembered.
        if (slot != slots::fists) currentWeaponIndex = slot;
    });
}

void MyGameManager::onFrame() {
    if (input::pressed(Key::Escape) && !ui::tookKey(Key::Escape)) ToggleCursor();
    // Whatever covers the pause button is a panel, and those need the pointer.
    lockCursor(mouseLook_ && (!pauseButton || ui::reachable(*pauseButton->get<Control>())));
}

void MyGameManager::onApplicationPause(bool paused) {
    if (paused) lockCursor(false);
}

void MyGameManager::onDisable() { lockCursor(false); }

void MyGameManager::ShowPopUpMessage(std::string msg) {
    // The exchange tests and raises the flag in one go; popUp lowers it once the text is hidden.
    if (!std::exchange(isShowPopMessage, true)) run(popUp(std::move(msg)));
}

Routine MyGameManager::popUp(std::string msg) {
    PopUpText->text = std::move(msg);
    PopUpTextParent->setActive(true);
    co_await seconds(popUpTime);
    PopUpTextParent->setActive(false);
    isShowPopMessage = false;
}

void MyGameManager::GiveMessage(const std::string& msg) { log::error("{}", msg); }

void MyGameManager::StartSceneLoading(std::string sceneName) {
    run(leaveBehind(LoadingPanel, seconds(loadingTime), std::move(sceneName)));
}

void MyGameManager::loadLevel(const std::string& sceneName) { scenes::load(sceneName); }

void MyGameManager::StartMissionFailed() {
    // Shares its claim with whatever else calls claimOutcome, so a mission already decided can't
    // fail as well.
    if (claimOutcome()) run(failSlowly());
}

Routine MyGameManager::failSlowly() {
    const time::BorrowedScale slowly(failingTimeScale);  // a mission's scene that loads meanwhile starts at full speed
    PlayerDeadBlackScreen->setActive(true);
    // Real seconds, because at half speed five scaled seconds would last ten.
    co_await realSeconds(failingTime);
    // The borrowed scale lives until the routine ends, so full speed is set by hand before
    // MissionFailed is called.
    time::setScale(1);
    PlayerDeadBlackScreen->setActive(false);
    MyOpenWorldManager::Instance->MissionFailed();
}

void MyGameManager::DoEmote(std::string name) { run(emote(std::move(name))); }

Routine MyGameManager::emote(std::string name) {
    ChangeWeapon(slots::fists);
    Player->get<Animator>()->setTrigger(name);
    SetActivePlayerButtons(false);
    co_await seconds(emoteLength(name));
    SetActivePlayerButtons(true);
}

void MyGameManager::ChangeWeapon(int index) {
    if (InventoryInput) InventoryInput->changeWeapon(index);
}

void MyGameManager::RefilPlayerHealth() { Player->get<Health>()->refill(); }

void MyGameManager::RevivePlayer() {
    Health& health = *Player->get<Health>();
    // For a living player this returns early and leaves decided_ alone, so an outcome already
    // claimed stays claimed.
    if (!health.isDead) return;
    health.revive();
    decided_ = false;
}

void MyGameManager::PlayCameraShake() { PlayerCameraAnim->restart(); }

void MyGameManager::SetLayerDetection() { MeleeAi->detects = EnemyLayer; }

}  // namespace kerb
