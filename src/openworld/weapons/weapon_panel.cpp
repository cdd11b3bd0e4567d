/*
 * Runs the weapon panel in two modes: picking a weapon to carry, or picking a gun to dress. A pick
 * in the first mode sets the shoot and punch buttons and closes the panel; in the second,
 * OnModifyButton() opens the skin window, and saving puts the stored skin on and closes the panel.
 * Closing it always ends the second mode.
 */
#include "openworld/weapons/weapon_panel.h"

#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "kits/character/arsenal.h"
#include "openworld/managers/game_manager.h"
#include "shell/data_handler.h"

namespace kerb {

void WeaponSelHandler::onEnable() {
    for (int weapon = 0; weapon < gunCount; ++weapon)
        icons[weapon]->sprite = WeaponSkinSelhandler->GetCurrentWeaponRender(weapon);
}

void WeaponSelHandler::onStart() {
    CutomizeButton->clicked.add(*this, &WeaponSelHandler::OnCustomizeButton);
    SaveButton->clicked.add(*this, &WeaponSelHandler::OnSaveButton);
    // Skin 0 of each gun is free. Writing it again at a later start changes nothing.
    for (int weapon = 0; weapon < gunCount; ++weapon) unlockSkin(weapon, 0);
    OnWeaponSelect(slots::fists);
}

void WeaponSelHandler::onDisable() { setCustomising(false); }

void WeaponSelHandler::OnWeaponSelectionButton() {
    object().setActive(true);
    MyGameManager::instance->ShootButton->setActive(true);
}

void WeaponSelHandler::ShowSpecWeapon(int weapon) {
    object().setActive(true);
    // The hidden buttons return when the panel closes, since onDisable() shows them all through
    // setCustomising().
    for (const Ref<Object>& button : WeaponsButton) button->setActive(button == WeaponsButton.at(weapon));
    CutomizeButton->object().setActive(false);
}

void WeaponSelHandler::highlight(int weapon) {
    for (const Ref<Object>& mark : HighLight) mark->setActive(mark == HighLight.at(weapon));
}

void WeaponSelHandler::OnWeaponSelect(int weapon) {
    highlight(weapon);
    // The first call, normally the one from onStart(), only sets the highlight and closes the
    // panel. The exchange yields false then, so the buttons and IsArmed stay untouched until a
    // later choice.
    if (std::exchange(hasWeaponBeenSelected, true)) {
        const bool armed = weapon != slots::fists;
        ShootBtn->setActive(armed);
        PunchBtn->setActive(!armed);
        if (DataHandler::Instance) DataHandler::Instance->IsArmed.set(armed);
    }
    if (!isCustomizationOn) object().setActive(false);
}

void WeaponSelHandler::setCustomising(bool on) {
    isCustomizationOn = on;
    for (const Ref<Object>& light : ModifyLight) light->setActive(on);
    for (const Ref<Object>& button : WeaponsButton) button->setActive(!on);
    SaveButton->object().setActive(on);
    CutomizeButton->object().setActive(!on);
}

void WeaponSelHandler::OnModifyButton(int weapon) {
    MyGameManager::instance->PlayerCanvas->setActive(false);
    WeaponSkinSelhandler->open(weapon);
}

void WeaponSelHandler::OnSaveButton() {
    setCustomising(false);
    if (WeaponSkinChanger::instance) {
        WeaponSkinChanger::instance->wearSelectedSkin();
    } else {
        log::info("weapon skin changer not find");
    }
    object().setActive(false);
}

}  // namespace kerb
