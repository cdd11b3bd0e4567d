// The skins that guns wear, and what the store remembers of them. Weapons go by their slots.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics.h"

namespace kerb {

class Button;
class MeshRenderer;
class WeaponSelHandler;

inline constexpr int gunCount = 4;

struct WeaponSkin {
    std::string SkinName;
    Sprite Icon;
    MaterialPtr Material;
};

/// The selected skin of a gun; 0 for the fists.
int GetPrefForWeaponSkin(int weapon);
bool isSkinUnlocked(int weapon, int skin);
void unlockSkin(int weapon, int skin);

/// On a gun of the skin panel's display.
class WeaponMatChanger : public Component {
public:
    std::vector<Ref<MeshRenderer>> meshes;

    void ChangeMyMaterial(const MaterialPtr& material);
};

/// On a gun that the player carries. It dresses the gun, and sets the HUD for its reloads and its scope.
class WeaponSkinChanger : public WeaponMatChanger {
public:
    static inline Ref<WeaponSkinChanger> instance;  // the one last taken in hand

    int weaponindex = 0;
    std::vector<MaterialPtr> materials;  // by skin

    void wearSelectedSkin();
    void OnReload(int roundsLeft);
    void OnSniperScopeOn(bool on);

private:
    void onEnable() override;

    Job scopeDelay_;
};

/// A tile of the skin panel.
class WeaponSkinSelPrefabHandler : public Component {
public:
    Ref<Button> button;
    Ref<Image> Icon;
    Ref<Object> Highlight, Lock;
};

/// The panel in which a gun tries its skins on. A locked one costs a video.
class WeaponSkinSelHandler : public Component {
public:
    std::array<std::vector<WeaponSkin>, gunCount> skins;
    std::array<Ref<WeaponMatChanger>, gunCount> WeaponModelsForDisplay;
    Template WeaponSkinSelPrefab;
    Ref<Object> Content;  // holds the tiles
    Ref<Label> WeaponName;
    Ref<Button> SelectButton, BuyButton;
    Ref<WeaponSelHandler> weaponPanel;

    void open(int weapon);
    /// Goes back to the weapon panel, and leaves the gun as it was.
    void close();
    /// The icon of a gun's selected skin.
    Sprite GetCurrentWeaponRender(int weapon) const { return skins.at(weapon).at(selectedSkin(weapon)).Icon; }

private:
    void onCreate() override;
    int selectedSkin(int weapon) const;
    void addTile(int skin);
    void tryOn(int skin);
    void select();
    void buy();
    Routine grant(int weapon, int skin);

    std::vector<Ref<WeaponSkinSelPrefabHandler>> SkinsPrefab;
    int weapon_ = 0, materialindex = 0;
};

/// Circles the displayed gun slowly, and as fast as a finger drags it.
class SelectionCameraRotation : public Component {
public:
    Ref<Object> GunRootPos;
    float cameraRotateSpeed = 5;

private:
    void onFrame() override;

    float x = 0;  // degrees a frame
};

}  // namespace kerb
