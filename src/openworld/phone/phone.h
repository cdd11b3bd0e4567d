#pragma once

#include "engine/scene/template.h"
#include "engine/ui/graphics.h"

namespace kerb {

class RigidBody;

/// A line of one of the phone's vehicle lists.
struct VehicleListing {
    std::string VehichleName;
    Sprite VehicleIcon;
    Template Prefab;
    bool IsRewarded = true;  // after the very first vehicle, it costs a video
};
using CarList = VehicleListing;
using BikeList = VehicleListing;
using QuadBikeList = VehicleListing;
using HeliCopterList = VehicleListing;

/// A job from a contact.
struct MissionContactList {
    std::string MissionName;  // for a mission in the city, also the name of its object
    std::string MissionFirebaseEventName;
    std::string AvatarName;
    Sprite AvatarIcon, MissionIcon;
    bool IsSceneMission = false;  // it is played in `SceneName`
    std::string SceneName;
    int LevelIndex = 0;
    bool IsDrifting = false, IsCircuitRace = false;
    bool ShowIntersitial = true;
};

struct EventContactList : MissionContactList {
    bool IsFormulaCar = false;
    int EnvIndex = 0;
    /// The drag race and the stunt race share one saved level, so each begins by setting it to its `LevelIndex`.
    bool hasLevels = false;
};

/// The phone: the menu within play. Its first child is `MobileMain`.
class PlayerMobileHanlder : public Component {
public:
    static inline Ref<PlayerMobileHanlder> Instance;
    /// Indices into `MobileScreens`.
    static constexpr int homeScreen = 0, diallerScreen = 1, speedDialScreen = 2, callingScreen = 3, resultScreen = 4;

    // Screens, and the panels of the home screen
    Ref<Object> MobileMain, MobileMainbtn;
    std::vector<Ref<Object>> MobileScreens;
    Ref<Object> MenuPanel, VechileSelectionPanel, VechileListPanel, ContactMissionSelectionPanel, EmoteSelectionPanel;
    std::vector<Ref<Object>> vehiclesMobileButtons;  // hidden once a side mission runs

    // Vehicles
    std::vector<VehicleListing> Bike_list, Car_list, QuadBike_list, HeliCopter_list;
    Template VechileSelectPrefab;  // its root has a `VehicleSelectionPrefab`
    Ref<Object> VechicleSelContent;
    Ref<Object> rayOriginPoint;
    float spawnDistance = 10;  // metres that must be clear; the vehicle arrives half way
    LayerMask collisionLayer;
    std::vector<Ref<Object>> Spawned_Cars;

    // Calls
    std::string DialerString;
    Ref<Label> DialerScreenText, CheatSuccessFailString, CheatSuccessFailDescriptionString;
    std::vector<Template> CarsToSpawn;  // one for each code
    Ref<Object> PlayerHomeLocation, CurrentPlayerLocation;
    float spawnRadius = 10;
    bool CanSpawn = true;                                       // cleared indoors
    float CheatProcessingDelay = 3, CheatSuccessFailDelay = 3;  // seconds on the calling and result screens
    float CarRigidDelay = 1, CarActivateDelay = 1;              // seconds before and of a dialled car's settling
    Ref<Object> Car;                                            // the last one dialled

    // Contacts
    std::vector<MissionContactList> MissionContact_list;
    std::vector<EventContactList> EventContact_list;
    Template ContactMissionPrefab;  // its root has the component of that name
    Ref<Object> ContactMissionContent;

    // A marker ahead of the player
    Ref<Object> cylender, playerTransform;
    float moveDistance = 3;

    // phone.cpp
    void OnEnterMobilePanelButton();
    void OnExitMobile();
    /// Opens it, or closes it.
    void OpenMobile();
    void hideMobileScreen() { OpenMobile(); }
    void OpenMobileScreen(int index);
    /// Shows one panel of the home screen.
    void showPanel(Ref<Object> panel);
    void disableVehicleMobileButtons();
    void OnContactMissionSelection();
    void OnContactEventSelection();
    void OnMissionSelected();
    void PlayEmote(int index);
    void OnMapButton();
    void OnZombieSpawnButton();
    void OnPoliceSpawnButton();
    void MoveCylenderInFront();

    // phone_garage.cpp
    void OnVechileSelectionButton();
    /// 0 bikes, 1 cars, 2 quad bikes, 3 helicopters.
    void OnVechileTypeSelection(int type);
    bool IsCarCanSpawn();
    /// In place of the last one, unless the player is in that.
    void SpawnTheVehicle(const Template& vehicle);

    // phone_calls.cpp
    void MakeCall();
    void SPawnRandomCar(int index);
    void WatchVideoForCarSpawning() { run(call()); }
    void GiveReward() { run(call()); }
    void RespawnBackHome();
    void CancelCall();

private:
    void onCreate() override { Instance = this; }
    static void report(const std::string& event);
    static void clearRows(const Object& content);
    void setOpen(bool open);
    void listContacts(const std::vector<EventContactList>& entries, const std::string& event);
    bool mayCallWave(std::string unarmedMessage);
    bool refusedInVehicle();

    Routine call();
    Routine showCall();
    Routine goHome();
    Routine settle(Ref<Object> car);
    bool SpawnCar(int index);
    void showResult(bool succeeded);

    bool fromDialer = false;
    int carToSpawn = 0;
};

}  // namespace kerb
