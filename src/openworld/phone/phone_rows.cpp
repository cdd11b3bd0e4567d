/*
 * Fills the rows of the phone's lists, acts on their buttons, and builds up the number on the
 * dialler. A row gets its entry through `PopulateMe` and copies what it needs, so a later click
 * works from the row alone. A vehicle row asks for clear space and then delivers at once or after
 * a rewarded video. A contact row either starts a mission in the city or stores the level's
 * settings and loads its scene.
 */
#include "openworld/phone/phone_rows.h"

#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "openworld/managers/game_manager.h"
#include "openworld/missions/mission_handler.h"
#include "openworld/vehicles/open_world_car_settings.h"
#include "services/max_ads_manager.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

constexpr SavedInt hadFreeVehicle{"FirstVehichleRewardOpen"};

}  // namespace

void AlphabetAppender::AppendAlphabet(const std::string& letter) {
    // An empty string or several characters at once are refused, so the number grows by one
    // character for each press.
    if (letter.size() != 1) return log::warning("Invalid input. Please input a single alphabet.");
    show(currentString + letter);
}

void AlphabetAppender::show(std::string dialled) {
    currentString = std::move(dialled);
    // The phone reads its own copy when it calls, so the copy and the text on screen are set
    // together with the string kept here.
    mobileHandlerMine->DialerScreenText->text = mobileHandlerMine->DialerString = currentString;
}

void VehicleSelectionPrefab::PopulateMe(const VehicleListing& listing, PlayerMobileHanlder& phone) {
    NameText->text = listing.VehichleName;
    Icon->sprite = listing.VehicleIcon;
    MyVehiclePrefab = listing.Prefab;
    MyHandler = phone;
    // Settled when the row is filled, so that the icon and the later click agree. Until a first
    // order has been saved, even a rewarded listing comes without a video.
    SpawnOnReward = listing.IsRewarded && hadFreeVehicle() != 0;
    AdIcon->setActive(SpawnOnReward);
}

void VehicleSelectionPrefab::onStart() { get<Button>()->clicked.add(*this, &VehicleSelectionPrefab::order); }

void VehicleSelectionPrefab::order() {
    // Asked before the video, so that nobody watches one for a vehicle that has no room to arrive.
    if (!MyHandler->IsCarCanSpawn()) return;
    // Any order that gets this far uses up the free vehicle, even for a listing that never costs a
    // video.
    hadFreeVehicle.set(1);
    if (!SpawnOnReward) return MyHandler->SpawnTheVehicle(MyVehiclePrefab);
    if (MaxAdsManager::Instance) MaxAdsManager::Instance->ShowMaxRewardedAd(*this, [this] { run(deliver()); });
}

Routine VehicleSelectionPrefab::deliver() {
    co_await endOfFrame();
    MyHandler->SpawnTheVehicle(MyVehiclePrefab);
}

void ContactMissionPrefab::PopulateMe(const EventContactList& entry) {
    MissionName->text = entry.MissionName;
    AvatarName->text = entry.AvatarName;
    AvatarIcon->sprite = entry.AvatarIcon;
    MissionIcon->sprite = entry.MissionIcon;

    MissionName_ = entry.MissionName, MissionFirebaseEventName_ = entry.MissionFirebaseEventName;
    ShowIntersitial = entry.ShowIntersitial;
    IsSceneMission = entry.IsSceneMission, SceneName = entry.SceneName;
    LevelIndex = entry.LevelIndex, EnvIndex = entry.EnvIndex, hasLevels_ = entry.hasLevels;
    IsDrifting = entry.IsDrifting, IsCircuitRace = entry.IsCircuitRace, IsFromulaCar = entry.IsFormulaCar;

    const MissionHandler& missions = *MissionHandler::instance;
    // A scene can hold several levels, so its missions are told apart by scene and level, and
    // those in the city by name.
    const bool played = IsSceneMission ? missions.isMissionAlreadyPlayed(SceneName, LevelIndex)
                                       : missions.isMissionAlreadyPlayed(MissionName_);
    // A mission in the city cannot be wound back, so none starts over another.
    DialButton->interactable = !played && (IsSceneMission || !missions.IsPlayingMission);
    AlreadyPlayed->setActive(played);
}

void ContactMissionPrefab::onStart() { DialButton->clicked.add(*this, &ContactMissionPrefab::OnClickMe); }

void ContactMissionPrefab::OnClickMe() {
    const Ref<MaxAdsManager> ads = MaxAdsManager::Instance;
    if (ads && ShowIntersitial) ads->ShowMaxInterstitialAd();
    if (IsSceneMission) {
        loadScene();
    } else {
        MissionHandler::instance->ActiveMission(MissionName_);
        // This removes the very row that was clicked, while the report below still reads its event
        // name. It relies on `destroy` not taking effect before the click has been handled.
        PlayerMobileHanlder::Instance->OnMissionSelected();
    }
    if (ads) ads->CallingFireBaseEvent(MissionFirebaseEventName_);
}

// The loaded scene takes its level from what is stored here, so all of it must be set before the
// loading starts.
void ContactMissionPrefab::loadScene() const {
    if (IsDrifting) Zavik_Settings_Original::Instance()->behaviorType = Zavik_Settings_Original::BehaviorType::Drift;
    if (IsCircuitRace && DataHandler::Instance) DataHandler::Instance->ModeCheck.set(0);
    // Written just for entries that use the saved level; the others leave the stored one as it is.
    if (hasLevels_ && DataHandler::Instance) DataHandler::Instance->CurrentLevel.set(LevelIndex);
    MissionDataHandler& data = *MissionHandler::instance->_MissionDataHandler;
    data.LevelToPlay = LevelIndex;
    data.IsFormulaCar = IsFromulaCar;
    data.EnvIndex = EnvIndex;
    MyGameManager::instance->StartSceneLoading(SceneName);
}

}  // namespace kerb
