#pragma once

#include "engine/scene/template.h"
#include "engine/ui/graphics.h"
#include "openworld/player_type.h"

namespace kerb {

class AICarController;
class AudioSource;
class BikeCamera;
class Button;
class MinimapController;
class OpenWorldCustomNitro;
class PlayerHealthPickupTrigger;
class Zavik_SceneManager;

enum class MissionType { ParkingTrigger, StuntCrashTrigger, TrialChallengeTrigger, TimeAttackTrigger };

struct MissionSprites {
    std::string name;
    std::vector<Sprite> Mission_Sprites;  // one for each mission of the kind
};

/// The flow of play in the city: it sets the player and two vehicles down, and then owns the panels.
class MyOpenWorldManager : public Component {
public:
    static inline Ref<MyOpenWorldManager> Instance;
    static constexpr char cityScene[] = "OpenWorld_Scene", menuScene[] = "MainMenu_Scene";

    // The start. Only the first point of each list is used.
    Ref<Object> environment;
    std::vector<Template> vehiclePrefabs;  // by the showroom's index
    std::vector<Ref<Object>> playerSpawnPoints, carsSpawnPoints, bikesSpawnPoints;
    Ref<Object> spawnedVehicleParent, currentVehicleInstance;
    Ref<Object> player, CharacterTransform;

    // Vehicles
    Ref<Zavik_SceneManager> sceneManager;
    Ref<BikeCamera> bikeCamera;
    Ref<OpenWorldCustomNitro> openWorldCustomNitro;
    bool isDrivingCar = false;  // the last vehicle taken was no bike
    bool IsAvailableForVehicle = true;
    int currentAllowedOpenWorldCarPick = 0, allowedFreeOpenWorldCars = 0;  // parked cars taken, and how many are free
    Ref<Object> WatchVideoToUnlockCar;

    // The HUD
    Ref<CanvasGroup> PlayerCanvas;
    Ref<Object> ZavikCanvas;
    Ref<MinimapController> MiniMap;
    Ref<Object> MiniMapCanvas;
    Ref<Label> GetACarText, GnericMessageText;  // each is shown by its own object
    Ref<Label> SpeedTextCar, SpeedTextBike;
    Ref<Object> SpeedEffectCar, SpeedEffectBike;
    Ref<Object> LoadingScreen, PausePanel, PausePanelInMission;

    // Ways to drive
    bool controlsteering = true;   // by the wheel rather than the arrows
    Ref<Object> steer, leftright;  // each shows while it is the one to change to
    Ref<Object> nitroButtonLeft;
    std::vector<Ref<Object>> nitroButtons;
    bool isDriftMode = false;
    Ref<Object> driftOffImage, driftOnImage;

    // Repairs, which the driven car sees to
    Ref<Object> CarReapirPanel, InternetReachabilityPanel, LowCashPanel, VehicleRepairedPanel, carLowHealthNotification;
    Ref<Button> CarReapirButtonAD, CarReapirButtonCoinPanel, CarReapirButtonADPanel;
    Ref<Label> CarHealthText;

    // Side missions. The titles and pictures go by `MissionType`.
    Ref<Object> AllMissionsParent;
    Ref<Object> allMissionTriggers;  // shown only while driving
    std::vector<Ref<Object>> ParkingMissions, TrialChallengeMissions, TimeAttackMissions;
    std::vector<std::string> Main_Mission_Names;
    std::vector<MissionSprites> mission_sprites;
    std::vector<int> MissionCompleteRewards;
    std::vector<Ref<Object>> ButtonsToActivateOrClose;  // hidden once a mission runs
    Ref<Object> MissionsPanel, Fader, MissionCompletePanel, MissionFailedPanel;
    Ref<Image> MissionImage;
    Ref<Label> MainMissionName, MissionCompleteRewardText, MissionFailRewardText;
    float TimeToReactiveCollider = 3;  // seconds for which a rejected trigger stays off
    Ref<Collider> currentCollider;
    MissionType _missionType = MissionType::ParkingTrigger;
    int currentMission = 0;
    bool isInMission = false;

    // Pickups
    Ref<Object> playerHealthTriggers;  // shown only on foot
    std::vector<Ref<PlayerHealthPickupTrigger>> playerHealthPickupTriggers;
    Ref<Object> playerHealthPickupParticles;
    int currentPickupHealthCount = 0;
    Ref<AudioSource> poleBreakingAundioSource;

    // The police
    Ref<Object> PoliceCar;
    Ref<AICarController> PoliceCarAIController;
    int NPCHitCount = 0;

    // open_world_manager.cpp
    void PauseGame(bool paused);
    /// Refuses any other scene.
    void toCityorMainmenu(std::string sceneName);
    void MainMenuSceneLoad();
    void ResetScene();

    // open_world_driving.cpp
    void ControlChanger();
    void toggleVehicleBehaviour();
    void disableNitroButtons();
    void ResetCar();
    void ShowOpenWorldCarPanel(bool shown);
    void PlayVideo();
    void showLowCarHealthNotification();
    void ShowSpeedText(PlayerTypeEnum type);
    void HideSpeedText(PlayerTypeEnum type);
    void countPlayerHealthPickup();
    void PlayPoleBreakSound();
    void RegisterNPCHit();
    void PoliceComingAfterYou();
    void PoliceInvesting();
    void PoliceHyperActive();
    void RelocateCarToPlayer();

    // open_world_missions.cpp
    /// Offers the next mission of `_missionType`.
    void ShowMissionPanel(Collider& trigger);
    void LeavingTriggerForMissions();
    void AcceptMission();
    void OnAcceptMission() { AcceptMission(); }
    void RejectMission();
    void MissionComplete();
    void MissionFailed();
    void RestartlevelInOpenWorld();
    void EnableAllMission(bool shown) { AllMissionsParent->setActive(shown); }

private:
    static constexpr float loadingTime = 5;  // seconds

    void onCreate() override;
    void onStart() override;
    void spawn();
    Routine settle(Ref<Object> car);
    void reportStart();
    void SetMinimapTarget();
    void resume();
    Routine leaveFor(std::string sceneName, bool endsMission);

    void showControlChoices();
    void showPoliceMessage(std::string message);
    Routine GiveReward();
    Routine flashLowHealth();

    std::vector<Ref<Object>> missionsOfKind() const;
    void showMission(bool shown);
    Routine beginMission();
    Routine restartMission();
    void payResult(Object& panel, Label& text, int coins);
};

}  // namespace kerb
