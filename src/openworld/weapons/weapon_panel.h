#pragma once

#include "openworld/weapons/weapon_skins.h"

namespace kerb {

/// The panel in which the player picks a weapon, or a gun to dress. Leave it showing in the scene: it closes as it
/// starts.
class WeaponSelHandler : public Component {
public:
    std::vector<Ref<Object>> WeaponsButton, HighLight, ModifyLight;  // by slot
    std::array<Ref<Image>, gunCount> icons;
    Ref<Object> ShootBtn, PunchBtn;
    Ref<Button> CutomizeButton, SaveButton;
    Ref<WeaponSkinSelHandler> WeaponSkinSelhandler;

    void OnWeaponSelectionButton();
    /// Opens it with just that weapon to choose.
    void ShowSpecWeapon(int weapon);
    void OnWeaponSelect(int weapon);
    void highlight(int weapon);
    void OnCustomizeButton() { setCustomising(true); }
    void OnModifyButton(int weapon);
    void OnSaveButton();

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void setCustomising(bool on);

    bool isCustomizationOn = false, hasWeaponBeenSelected = false;
};

}  // namespace kerb
