#pragma once

#include "engine/anim/animation.h"
#include "engine/ui/graphics.h"
#include "shell/cash_manager.h"

namespace kerb {

class Arsenal;
class BallThrower;
class Button;
class Camera;
class CameraRig;
class HelicopterController;
class Minimap;
class MobileAiSpawner;
class PersonAi;
class TweenAnimation;

/// The hub of the city: it holds what every other part of it needs, and offers the services of the whole scene.
class MyGameManager : public CashHub {
public:
    static inline Ref<MyGameManager> instance;
    static constexpr int cornerMapOrder = 2, fullMapOrder = 5;  // of the map's canvas

    // The character
    Ref<Object> Player;
    Ref<Object> CharacterTransform;  // what the minimap follows
    Ref<Object> PathFollwer;         // what the route marker follows
    Ref<Object> PlayerCamera;
    Ref<TweenAnimation> PlayerCameraAnim;
    Ref<Arsenal> InventoryInput;
    int currentWeaponIndex = 0;  // the slot to take up again after a drive
    bool IsInsideHouse = false, isSniperZoomed = false;

    // The HUD on foot
    Ref<Object> PlayerCanvas;
    std::vector<Ref<CanvasGroup>> PlayerButtonsAll;  // hidden during an emote
    Ref<Object> WeaponSkinSelectionCanvas, WeaponSelectionPanel, ShootButton;
    std::vector<Ref<Object>> SniperAimButtonsToDeactivate;
    Ref<Object> CashPngTarget_Vehicle, CashPngTarget_Bike;
    Ref<Object> bombBtn, stuntbtn;

    // Covers and messages
    Ref<Object> LoadingPanel, PlayerDeadBlackScreen, ZombieLoading;
    Ref<Label> PopUpText;
    Ref<Object> PopUpTextParent;
    bool isShowPopMessage = false;

    // The map
    Ref<Minimap> MiniMap;
    Ref<Camera> minimapCamera;
    Ref<Object> FullScreenMiniMapBackButton, mapHighlighter, mapOuterhighL, fullScreenMapBGImage, pauseButton;

    // People and what they leave behind
    std::vector<Template> aiPrefabs, DriverPrefabs, ZombiePrefabs, PolicePrefabs;
    std::vector<AnimatorControllerPtr> ZombieAnimators;
    Template CashBundle, SmokeParticle, DestroyedCar;
    Ref<PersonAi> MeleeAi;
    LayerMask EnemyLayer;
    Ref<MobileAiSpawner> mobileAiSpawner;
    Template SpawnerHelicopter;
    bool IsAiWaveActive = false;

    // The helicopter
    Ref<HelicopterController> CurrentHeli;
    Ref<Object> HeliCam, HeliCanvas;
    Ref<CameraRig> HeliVirtualCam;
    Ref<Button> HeliEnterButton, HeliExitButton;

    // The dog and the drone
    Ref<Object> DogObject, DroneObject;
    Ref<BallThrower> ballThrower;
    Ref<Button> dogbtn;
    Ref<Object> droneBtn;
    Sprite droneToHumanSprite, humanToDroneSprite;

    // game_manager.cpp
    /// For a moment; a message that arrives meanwhile is dropped.
    void ShowPopUpMessage(std::string msg);
    void GiveMessage(const std::string& msg);
    void StartSceneLoading(std::string sceneName);
    void LoadSceneWithLoading(std::string sceneName) { StartSceneLoading(std::move(sceneName)); }
    void loadLevel(const std::string& sceneName);
    /// True only for the first to ask: a mission ends once, whether it is won or lost.
    bool claimOutcome() { return !std::exchange(decided_, true); }
    /// Slow motion under a dark cover, and then the failed panel.
    void StartMissionFailed();
    void MissionFailed() { StartMissionFailed(); }
    /// `name` is a trigger of the character's animator.
    void DoEmote(std::string name);
    void ChangeWeapon(int index);
    void RefilPlayerHealth();
    /// For a mission tried again after the player died in it: alive again, and the next outcome counts.
    void RevivePlayer();
    void PlayCameraShake();
    void SetLayerDetection();
    /// Locked, the mouse turns the camera. The pointer comes back for any panel, and with the end of the scene.
    void ToggleCursor() { mouseLook_ = !mouseLook_; }

    // game_manager_controls.cpp
    void SetActivethisCanvasGroup(CanvasGroup& group, bool active);
    void SetActivePlayerButtons(bool active);
    /// The scope passes false as it opens.
    void SniperAim(bool isOn);
    void BombsUIWithTruck();
    void OpenAndCloseMap();
    void OnEnterHeli();
    void OnExitHeli();
    void MoveUp(bool held);
    void MoveDown(bool held);
    void StuntRampAction();
    void DogBtn();
    void ToggleDroneMode();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onApplicationPause(bool paused) override;
    void onDisable() override;

    Routine popUp(std::string msg);
    Routine emote(std::string name);
    Routine failSlowly();

    void dressMap(bool fullScreen);
    void setFlying(bool flying);
    bool refusedIndoors();
    void lockFor(Button& button, float seconds);

    bool decided_ = false;
    bool mouseLook_ = false;
};

}  // namespace kerb
