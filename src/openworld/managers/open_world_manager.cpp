// The start of play in the city, the pause, and the ways out.
#include "openworld/managers/open_world_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "openworld/managers/followers.h"
#include "openworld/managers/game_manager.h"
#include "services/ad_pacing.h"
#include "services/max_ads_manager.h"
#include "shell/data_handler.h"
#include "shell/leave_scene.h"

namespace kerb {
namespace {

constexpr int spareCar = 0, firstBike = 9, spareBike = 10;  // showroom indices
constexpr float minimapDelay = 0.5f;                        // seconds

/// The volume is left as it is unless the player keeps it full.
bool fullVolume() { return DataHandler::Instance && DataHandler::Instance->MasterVolume() == 1.0f; }

}  // namespace

void MyOpenWorldManager::onCreate() {
    // The environment is switched on only by the component whose claim to `Instance` succeeds; one
    // that is turned away leaves it alone.
    if (claimInstance(Instance, *this) && environment) environment->setActive(true);
}

// The player is looked up before `spawn`, which moves it, and `MyGameManager::instance` has to be
// set by then. Without a `DataHandler` no vehicle is made and the player stays where the scene put
// it.
void MyOpenWorldManager::onStart() {
    player = MyGameManager::instance->Player;
    CharacterTransform = MyGameManager::instance->CharacterTransform;
    if (DataHandler::Instance) spawn();
    showControlChoices();
    if (TimerChecker::instance) allowedFreeOpenWorldCars = TimerChecker::instance->openWorldRewardedCarRemoteValue;
    reportStart();
    callAfter(minimapDelay, [this] { SetMinimapTarget(); });
}

/// The chosen vehicle, and one of the other kind beside it.
void MyOpenWorldManager::spawn() {
    const int chosen = DataHandler::Instance->SelectedVehicleForOpenWorld.indexBelow(vehiclePrefabs.size());
    // Bikes are known by index alone: 9 gives bike 9 with car 0, 10 gives bike 10 with car 0, and
    // 3 gives car 3 with bike 10. A chosen car thus needs at least eleven prefabs, since `at`
    // throws beyond the end.
    const bool choseBike = chosen == firstBike || chosen == spareBike;
    const auto create = [&](int index, const Object& point) -> Object& {
        return vehiclePrefabs.at(index).create(point.position(), point.rotation(), spawnedVehicleParent);
    };
    Object& car = create(choseBike ? spareCar : chosen, *carsSpawnPoints.at(0));
    Object& bike = create(choseBike ? chosen : spareBike, *bikesSpawnPoints.at(0));
    currentVehicleInstance = choseBike ? bike : car;
    // The car is settled even when it is the spare beside a chosen bike.
    run(settle(car));
    player->setPose(playerSpawnPoints.at(0)->pose());
}

/// Lets the car sink onto its springs and then holds it, unless the player has taken it by then.
Routine MyOpenWorldManager::settle(Ref<Object> car) {
    const Ref<RigidBody> body = car->get<RigidBody>();
    if (!body) co_return;
    const bool interpolated = std::exchange(body->interpolate, false);
    co_await seconds(1);
    // `body` is tested again after each wait, as the car may be gone by then.
    if (body) body->setKinematic(false);
    co_await realSeconds(2);
    if (!body) co_return;
    body->interpolate = interpolated;
    if (!player->isWithin(*car)) body->setKinematic(true);
}

void MyOpenWorldManager::reportStart() {
    const Ref<MaxAdsManager> ads = MaxAdsManager::Instance;
    if (!ads) return;
    ads->CallingFireBaseEvent("gameplay_started");
    // The session flag is only touched once sending is allowed, so a session in which it is off
    // does not use up the one event.
    if (ads->shouldSendTrackCustomIAPEvent && !std::exchange(ads->customIAPEventSentThisSession, true)) {
        ads->TrackCustomIAPEvent("remove_ads", "Remove Ads, Boost Your Journey", "USD", 2.87, "", 100);
    }
}

void MyOpenWorldManager::SetMinimapTarget() { MiniMap->player = CharacterTransform; }

void MyOpenWorldManager::PauseGame(bool paused) {
    if (!paused) return resume();
    if (MaxAdsManager::Instance) MaxAdsManager::Instance->ShowMaxInterstitialAd();
    time::setScale(0);
    // Only a full volume is muted, because `resume` puts back exactly 1: a saved 0.6 would
    // otherwise come back too loud.
    if (fullVolume()) audio::setListenerVolume(0);
    (isInMission ? PausePanelInMission : PausePanel)->setActive(true);
    MiniMapCanvas->setActive(false);
}

void MyOpenWorldManager::resume() {
    time::setScale(1);
    if (fullVolume()) audio::setListenerVolume(1);
    (isInMission ? PausePanelInMission : PausePanel)->setActive(false);
    MiniMapCanvas->setActive(true);
}

void MyOpenWorldManager::toCityorMainmenu(std::string sceneName) {
    if (sceneName != cityScene && sceneName != menuScene)
        return log::warning("The city has no way out to {}", sceneName);
    MissionCompletePanel->setActive(false);
    MissionFailedPanel->setActive(false);
    run(leaveFor(std::move(sceneName), true));
}

// The name is taken by value so that it lives in the routine across the wait; a reference could
// dangle. The mission flag falls only after the loading time.
Routine MyOpenWorldManager::leaveFor(std::string sceneName, bool endsMission) {
    LoadingScreen->setActive(true);
    co_await seconds(loadingTime);
    if (endsMission) isInMission = false;
    co_await loadWhenReady(std::move(sceneName));
}

void MyOpenWorldManager::MainMenuSceneLoad() {
    // The clock is set going before `leaveFor` starts to count its seconds.
    time::setScale(1);
    if (fullVolume()) audio::setListenerVolume(1);
    run(leaveFor(menuScene, false));
}

void MyOpenWorldManager::ResetScene() {
    time::setScale(1);
    run(leaveFor(scenes::activeName(), false));
}

}  // namespace kerb
