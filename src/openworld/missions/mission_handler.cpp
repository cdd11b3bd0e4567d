/*
 * Switches mission objects on, runs the fades and the cutscene mode that they share, and closes a
 * mission that has been passed. Showing a mission's object wakes its MissionOperator, which calls
 * back here for its fades, subtitles and route. Each fade goes through fadeThroughBlack, with its
 * work placed either at full black or at the start of the return. A win has to be claimed from
 * MyGameManager first; the panel, the reset of the mission and the reset of the scene then follow
 * on timers.
 */
#include "openworld/missions/mission_handler.h"

#include "engine/core/log.h"
#include "engine/time/tween.h"
#include "kits/minimap/route_line.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/managers/sound_manager.h"
#include "openworld/missions/mission_operator.h"

namespace kerb {
namespace {

constexpr float blackeningTime = 0.5f, typingTime = 1, passedPanelTime = 5, homingDelay = 1;  // seconds
constexpr float dipPace = 0.25f;

}  // namespace

void MissionHandler::onStart() {
    Player = MyGameManager::instance->Player;
    PlayerCamera = MyGameManager::instance->PlayerCamera;
    SoundManagerSk::instance->PlayOpenWorldMusic();
}

void MissionHandler::ActiveMission(const std::string& missionName) {
    for (const Ref<Object>& mission : MissionArray) {
        // Off first, so that a mission which is already showing is enabled afresh and starts from
        // its opening.
        mission->setActive(false);
        mission->setActive(mission->name == missionName);
    }
    IsPlayingMission = true;
    MyGameManager::instance->RefilPlayerHealth();
}

void MissionHandler::ActiveMission(int missionIndex) {
    for (const Ref<Object>& mission : MissionArray) mission->setActive(false);
    // A bad index throws std::out_of_range here, after the other missions have been hidden.
    MissionArray.at(missionIndex)->setActive(true);
    IsPlayingMission = true;
}

// An unknown name counts as not played.
bool MissionHandler::isMissionAlreadyPlayed(const std::string& missionName) const {
    const auto mission = std::ranges::find(MissionArray, missionName, [](Ref<Object> each) { return each->name; });
    return mission != MissionArray.end() && (*mission)->get<MissionOperator>()->IsplayedAlready;
}

bool MissionHandler::isMissionAlreadyPlayed(const std::string& SceneName, int LeveIndex) const {
    return _MissionDataHandler->IsLevelPlayed(SceneName, LeveIndex);
}

bool MissionHandler::MissionPassed() {
    // Only the first outcome gets through, so a late kill cannot start the ending twice.
    if (!MyGameManager::instance->claimOutcome()) return false;
    run(MissionPassedCorountine());
    return true;
}

Routine MissionHandler::MissionPassedCorountine() {
    MissionPassedPanel->setActive(true);
    co_await seconds(passedPanelTime);
    MissionPassedPanel->setActive(false);
    // Acts on the operator that was shown last, and removes its enemies before the scene is reset
    // a second later.
    MissionOperator::instance->ResetMission();
    IsPlayingMission = false;
    callAfter(homingDelay, [this] { BackHome(); });
}

void MissionHandler::BackHome() { MyOpenWorldManager::Instance->ResetScene(); }

void MissionHandler::ReadyGameForCutscene(bool Flag, bool isPrisonEscapeMission) {
    // Only what was showing comes back: in a vehicle, the camera on foot is not.
    for (const Ref<Object>& part : std::exchange(offStage_, {})) part->setActive(true);
    // The restore above runs even when Flag is true. Two cutscenes in a row therefore hide the
    // same parts again, where they would otherwise be found inactive and be dropped from the list.
    for (const Ref<Object>& part : {Player, PlayerCamera}) {
        if (!Flag || !part->activeSelf()) continue;
        part->setActive(false);
        offStage_.push_back(part);
    }
    SubtitlePanel->setActive(Flag);
    CutsceneBrainCamera->setActive(Flag);
    MyGameManager& hub = *MyGameManager::instance;
    for (const auto& group : {PlayerCanvas, ZavikCanvas, MiniMap}) hub.SetActivethisCanvasGroup(*group, !Flag);

    // Remembered from the way in, because the way out passes false. It holds back the prompt once
    // and is then cleared.
    closingScene_ |= isPrisonEscapeMission;
    if (Flag) return;
    PlayerCanvas->object().setActive(true);
    if (!std::exchange(closingScene_, false)) hub.ShowPopUpMessage("Take Your Desired Car");
}

void MissionHandler::fadeThroughBlack(float pace, std::function<void()> atBlack, std::function<void()> onReturn) {
    // A fade that is still running would compete for the image's alpha, so it is stopped and the
    // new one starts from clear.
    tween::killAll(*FadeImage);
    FadeImage->colour.a = 0;
    const auto comeBack = [=, this] {
        // onReturn runs as this fade begins, not when it ends.
        tween::fade(*FadeImage, 0, fadeOutDuration * pace);
        if (onReturn) onReturn();
    };
    // With the default durations and a pace of 1, black is reached at 2 seconds, the return starts
    // at 3.5 and ends at 5.5. At 0.25 these are 0.5, 1.25 and 1.75, since blackeningTime is not
    // scaled.
    Sequence(*this)
        .then(tween::fade(*FadeImage, 1, fadeInDuration * pace))
        .call([atBlack] { atBlack ? atBlack() : void(); })
        .then(tween::colour(*FadeImage, colours::black, blackeningTime))
        .call([=, this] { tween::callAfter(*this, stayDuration * pace, comeBack); });
}

void MissionHandler::PlayCinematicFadeEffect(std::function<void()> OnComplete, bool flag, bool isPrisonEscapeMission) {
    fadeThroughBlack(1, [=, this] { ReadyGameForCutscene(flag, isPrisonEscapeMission); }, std::move(OnComplete));
}

void MissionHandler::PlayCinematicFadeEffect(bool flag) {
    // Unlike the overload above, this one switches the mode as the picture starts to return, not
    // at full black.
    fadeThroughBlack(1, {}, [=, this] { ReadyGameForCutscene(flag, false); });
}

void MissionHandler::PlayCinematicFadeEffectDuringCutscene() {
    fadeThroughBlack(dipPace, {}, [] { MissionOperator::instance->ChangeSubtitle(); });
}

void MissionHandler::typeSubtitle(std::string line) {
    // Stops a line that is still being typed, or both would write to the label.
    tween::killAll(*SubtitleText);
    SubtitleText->text.clear();
    tween::type(*SubtitleText, std::move(line), typingTime);
}

void MissionHandler::SetNavmeshPathDrawerTarget(Ref<Object> target) {
    PathDrawer->destination = PathDrawerMiniMap->destination = target;
}

void MissionHandler::DebugMessage(const std::string& message) { log::error("{}", message); }

}  // namespace kerb
