/*
 * A visit to the stunt-jump scene picks a course and a car, spawns the car, and waits for the jump
 * to be decided. The car's trigger handler reads the tag of each volume it meets and reports a win
 * or a failure to the scene's handler through its static instance. The first report fixes the
 * outcome, sets the reward text and starts the delayed result panel. Turns and the next reward are
 * kept in saved data, so they carry over to later visits.
 */
#include "race/modes/stunt_jump.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/open_world_car.h"
#include "race/framework/level/track_tags.h"
#include "race/framework/manager/sound_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/race_tags.h"
#include "services/max_ads_manager.h"
#include "shell/data_handler.h"
#include "shell/leave_scene.h"

namespace kerb {
namespace {

using namespace Pelto;
namespace track = tags::track;

constexpr char rewardKey[] = "CurrentReward";
constexpr int firstReward = 200, highestReward = 10000, landingsGoal = 20;
constexpr float resultSeconds = 2, loadingSeconds = 5;
constexpr float shakeStrength = 0.015f, shakeSeconds = 0.5f;
constexpr Vec2 wideView{11.5f, 2};  // the car camera, in metres behind and above

/// The index whose turn it is; the next visit gets the one after.
int takeTurn(const SavedInt& turn, std::size_t count) {
    // A saved turn that no longer fits, such as 7 when there are 5 entries, starts again at 0.
    const int index = std::size_t(turn()) < count ? turn() : 0;
    // After index 4 of 5 the saved turn is 0 again. The count must not be zero, as the remainder
    // would then divide by it.
    turn.set((index + 1) % int(count));
    return index;
}

Routine interpolateFromNextFrame(Ref<RigidBody> body) {
    co_await nextFrame();
    body->interpolate = true;
}

void silence(bool silent) {
    if (DataHandler::Instance) SoundManager::silence(silent);
}

}  // namespace

void StuntModeHandler::onCreate() { claimInstance(instance, *this); }

void StuntModeHandler::onStart() {
    time::setScale(1);  // no pause left behind lasts into the jumps
    if (const Ref<DataHandler> handler = DataHandler::Instance) {
        const int course = takeTurn(handler->StuntsMissions, StuntMission.size());
        // The two turns advance separately: with 3 courses and 4 cars, the fourth visit has course
        // 0 with car 3, and a pairing returns after 12 visits.
        begin(course, takeTurn(handler->StuntsVehicles, Cars.size()));
    } else if (isDebugMode) {
        begin(stuntMissionForDebug, stuntMissionForDebug);
    }
    setLeftNitroButtonOnStart();
    show(objectivePanel);
    currentReward = prefs::getInt(rewardKey, firstReward);
}

void StuntModeHandler::begin(int course, int car) {
    // A course, start or car index outside its list throws, so CarsPos needs an entry for each
    // course.
    show(StuntMission.at(course));
    const Object& start = *CarsPos.at(course);
    Object& spawned = Cars.at(car).create(start.position(), start.rotation(), SpawnedPlayerCarParent);
    zavik_Camera->SetTarget(spawned);
    if (const Ref<RigidBody> body = spawned.get<RigidBody>()) run(interpolateFromNextFrame(body));
}

void StuntModeHandler::StuntResult(std::string_view result) {
    // Sets the flag and reads its old value at once, so a car that lands and then hits a crash
    // volume keeps its win and is paid once.
    if (std::exchange(decided_, true)) return;
    if (result == "win") {
        log::info("Stunt jump landed");
        JumpResultText->text = "Stunt Jump Completed Successfully!";
        GiveReward();
        if (DataHandler::Instance) DataHandler::Instance->SuccessinCrashStunts20Times.raise(landingsGoal);
    } else {
        log::info("Stunt jump failed");
        JumpResultText->text = "Alas! Stunt Jump Failed!";
        RewardText->text = "+0 Coins";
    }
    run(showResult());
}

void StuntModeHandler::GiveReward() {
    // The saved amount is capped on the way out as well, in case it is above the limit.
    const int paid = std::min(currentReward, highestReward);
    if (DataHandler::Instance) DataHandler::Instance->Currency.add(paid);
    RewardText->text = fmt::format("+{} Coins", paid);
    // Wins pay 200, 400, 800, 1600, 3200, 6400 and then 10000, where doubling would have given
    // 12800. A failure doesn't come through here, so it leaves the amount as it was.
    currentReward = std::min(2 * paid, highestReward);
    prefs::setInt(rewardKey, currentReward);
    prefs::save();
}

Routine StuntModeHandler::showResult() {
    co_await seconds(resultSeconds);
    if (MaxAdsManager::Instance) MaxAdsManager::Instance->ShowMaxInterstitialAd();
    // Comes after the request for the advertisement, and whether or not there is a manager to make
    // it.
    show(JumpResultPanel);
}

void StuntModeHandler::PauseGame(bool pause) {
    time::setScale(pause ? 0 : 1);
    silence(pause);
    show(PausePanel, pause);
}

void StuntModeHandler::BackToCitySceneLoad() { leaveFor("OpenWorld_Scene"); }
void StuntModeHandler::Restart() { leaveFor(scenes::activeName()); }

void StuntModeHandler::leaveFor(std::string scene) {
    // The player may leave from the pause panel. This starts the clock and the sound again and
    // closes that panel, so the loading wait doesn't begin with time at a standstill.
    PauseGame(false);
    hide({JumpResultPanel});
    run(leaveBehind(LoadingScreen, seconds(loadingSeconds), std::move(scene)));
}

void StuntModeHandler::ResetCar() {
    const Ref<Zavik_SceneManager> manager = Zavik_SceneManager::existing();
    if (manager && manager->activePlayerVehicle) manager->activePlayerVehicle->ResetCarCustom(true);
}

void StuntMissionHandler::onEnable() {
    show(missionTrack);
    const Ref<StuntModeHandler> scene = StuntModeHandler::instance;
    if (!scene) return;
    // A course that asks for the desert gets the city sky if the scene has no desert one. Exactly
    // one of the two is switched on, which also clears what the last course left.
    const bool desert = useDesertSkybox && scene->desertSkybox;
    show(scene->desertSkybox, desert);
    show(scene->citySkybox, !desert);
}

void StuntMissionHandler::onDisable() { hide({missionTrack}); }

void PointsCounter::onTriggerEnter(Collider& other) {
    // Switching off a volume that was dealt with is what makes it count once. Volumes with other
    // tags stay on for whoever else uses them.
    if (other.enabled() && meet(other.object())) other.setEnabled(false);
}

bool PointsCounter::meet(const Object& volume) {
    StuntModeHandler& scene = *StuntModeHandler::instance;
    if (volume.hasTag(track::point)) {
        ++pointsCollected;
        if (ShouldPlayCollectSound) scene.PointsCollectSound->play();
    } else if (volume.hasTag(track::shake)) {
        shakeCamera();
    } else if (volume.hasTag(track::safeLanding)) {
        // Has to be asked before StuntResult() below, which sets the flag and would silence every
        // win. A landing after a failure still shakes the camera, but without the sound.
        if (!scene.decided()) scene.WinSound->play();
        shakeCamera();
        scene.StuntResult("win");
    } else if (volume.hasTag(tags::crashTrigger)) {
        scene.StuntResult("fail");
    } else if (volume.hasTag(track::wideView)) {
        scene.zavik_Camera->TPSDistance = wideView.x;
        scene.zavik_Camera->TPSHeight = wideView.y;
    } else if (volume.hasTag(track::looseProp)) {
        // The tagged volume is a child of the prop, and the body sits on the parent. Until the car
        // arrives it is kinematic; from here on physics moves it.
        volume.parent()->get<RigidBody>()->setKinematic(false);
    } else {
        return false;
    }
    return true;
}

void PointsCounter::shakeCamera() {
    const Ref<Zavik_Camera> chase = Zavik_SceneManager::Instance()->activePlayerCamera;
    if (!chase) return;
    chase->thisCam->filters.shake = shakeStrength;
    // Holds on to the lens itself, so the shake ends on the camera that began it even if another
    // has become active by then.
    callAfter(shakeSeconds, [lens = chase->thisCam] { lens->filters.shake = 0; });
}

}  // namespace kerb
