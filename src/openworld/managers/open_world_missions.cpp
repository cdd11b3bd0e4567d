// A side mission from its offer to its result.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/phone/phone.h"
#include "openworld/population/police_chase.h"
#include "services/max_ads_manager.h"
#include "shell/data_handler.h"
#include "shell/leave_scene.h"

namespace kerb {
namespace {

constexpr float stuntLoadingTime = 7, restartSettlingTime = 1;  // seconds
constexpr int missionsForAchievement = 10;
constexpr int leastConsolation = 5, mostConsolation = 19;  // coins

/// The index of the next mission of a kind.
const SavedInt& counterOf(MissionType type) {
    // The result refers into the `DataHandler`, which must exist; the stunt crash falls to the
    // default.
    const DataHandler& data = *DataHandler::Instance;
    switch (type) {
        case MissionType::ParkingTrigger: return data.ParkingMissions;
        case MissionType::TrialChallengeTrigger: return data.TrialMissions;
        case MissionType::TimeAttackTrigger: return data.TimeAttackMissions;
        default: return data.StuntsMissions;
    }
}

}  // namespace

/// None for the stunt crash, which has a scene of its own.
std::vector<Ref<Object>> MyOpenWorldManager::missionsOfKind() const {
    switch (_missionType) {
        case MissionType::ParkingTrigger: return ParkingMissions;
        case MissionType::TrialChallengeTrigger: return TrialChallengeMissions;
        case MissionType::TimeAttackTrigger: return TimeAttackMissions;
        default: return {};
    }
}

void MyOpenWorldManager::showMission(bool shown) {
    // The stunt crash is left out because its list is empty and `at` would throw.
    if (_missionType != MissionType::StuntCrashTrigger) missionsOfKind().at(currentMission)->setActive(shown);
}

void MyOpenWorldManager::ShowMissionPanel(Collider& trigger) {
    currentCollider = trigger;
    // Titles and pictures are found by the enum's number, from 0 for parking to 3 for time attack,
    // so a new kind needs its place in both lists.
    const std::vector<Sprite>& pictures = mission_sprites.at(int(_missionType)).Mission_Sprites;
    // The bound is the number of pictures, while `showMission` uses the index on the mission
    // objects. Six pictures for five missions could yield index 5, on which `at` throws.
    currentMission = counterOf(_missionType).indexBelow(pictures.size());
    MainMissionName->text = Main_Mission_Names.at(int(_missionType));
    MissionImage->sprite = pictures.at(currentMission);
    MissionsPanel->setActive(true);
    log::info("Offered: {}", MainMissionName->text);
}

void MyOpenWorldManager::LeavingTriggerForMissions() {
    MissionsPanel->setActive(false);
    GetACarText->object().setActive(false);
}

void MyOpenWorldManager::AcceptMission() { run(beginMission()); }

Routine MyOpenWorldManager::beginMission() {
    // `AcceptMission` comes back with the panel still up; the changes follow at the end of the
    // frame.
    co_await endOfFrame();
    time::setScale(1);
    for (const Ref<Object>& button : ButtonsToActivateOrClose) button->setActive(false);
    if (PlayerMobileHanlder::Instance) PlayerMobileHanlder::Instance->disableVehicleMobileButtons();
    AllMissionsParent->setActive(false);
    MissionsPanel->setActive(false);
    Fader->setActive(true);
    // From here on `PauseGame` opens the mission's own pause panel.
    isInMission = true;
    showMission(true);
    if (_missionType == MissionType::StuntCrashTrigger) {
        MiniMapCanvas->setActive(false);
        DataHandler::Instance->ModeCheck.set(0);
        // The departure is a routine of its own and is not awaited, so the count below is still
        // reached.
        run(leaveBehind(LoadingScreen, seconds(stuntLoadingTime), "StuntOnHighWay_Scene"));
    }
    if (DataHandler::Instance) DataHandler::Instance->PlayOpenWorldMissions10Times.raise(missionsForAchievement);
}

void MyOpenWorldManager::RejectMission() {
    time::setScale(1);
    MissionsPanel->setActive(false);
    if (MaxAdsManager::Instance) MaxAdsManager::Instance->ShowMaxInterstitialAd();
    if (!currentCollider) return;
    Collider& trigger = *currentCollider;
    // The trigger is off for a while, so that a player who still stands in it is not offered the
    // same mission at once.
    trigger.setEnabled(false);
    trigger.callAfter(TimeToReactiveCollider, [&trigger] { trigger.setEnabled(true); });
}

void MyOpenWorldManager::MissionComplete() {
    if (_missionType != MissionType::StuntCrashTrigger) {
        const SavedInt& counter = counterOf(_missionType);
        // Of five missions, 3 leads to 4 and 4 back to 0. `std::ssize` is signed, so an empty list
        // gives -1 and the counter goes to 0.
        counter.set(counter() < std::ssize(missionsOfKind()) - 1 ? counter() + 1 : 0);
    }
    const int drawn = dice().integer(0, int(MissionCompleteRewards.size()) - 1);  // never the last
    payResult(*MissionCompletePanel, *MissionCompleteRewardText, MissionCompleteRewards.at(drawn));
}

void MyOpenWorldManager::MissionFailed() {
    // The upper bound is left out of the draw, hence the added one: 5 to 19 coins.
    payResult(*MissionFailedPanel, *MissionFailRewardText, dice().integer(leastConsolation, mostConsolation + 1));
}

void MyOpenWorldManager::payResult(Object& panel, Label& text, int coins) {
    MiniMapCanvas->setActive(false);
    panel.setActive(true);
    text.text = std::to_string(coins);
    DataHandler::Instance->Currency.add(coins);
}

void MyOpenWorldManager::RestartlevelInOpenWorld() { run(restartMission()); }

Routine MyOpenWorldManager::restartMission() {
    // The mission's objects go off here and on again after the loading time, and the loading
    // screen stays a second longer to cover their start.
    showMission(false);
    // Out of the pause with its sound and map, or a retry after a failure, whose player comes back.
    resume();
    LoadingScreen->setActive(true);
    PausePanel->setActive(false);
    MyGameManager::instance->RevivePlayer();
    MissionFailedPanel->setActive(false);
    co_await seconds(loadingTime);
    showMission(true);
    co_await seconds(restartSettlingTime);
    LoadingScreen->setActive(false);
}

}  // namespace kerb
