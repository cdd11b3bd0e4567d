// The volumes that offer, mark and end a side mission.
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/graphics.h"
#include "kits/tags.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/missions/side_missions.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

// Ten real seconds in front of the offer pass as one second of game time.
constexpr float thinkingTimeScale = 0.1f;
constexpr float finishDrag = 3.5f, secondsBeforeReward = 2;
constexpr int carCrashEffect = 1, bikeCrashEffect = 2;  // children of the vehicle

}  // namespace

void OpenWorldTriggersForMissions::onTriggerEnter(Collider& other) {
    if (!(other.hasTag(tags::car) || other.hasTag(tags::vehicle)) || !other.get<PlayerType>()) return;
    MyOpenWorldManager& manager = *_myOpenWorldManager;
    // Checked before the tag, so someone without a vehicle of their own gets the hint and no
    // panel, and time keeps its pace.
    if (!isPlayersVehicle(other)) {
        manager.GetACarText->text = "Get A Vehicle to play this Mission.";
        manager.GetACarText->object().setActive(true);
        return;
    }
    // The position in offerTags becomes the mission type: a match on the third tag gives
    // MissionType(2). The two orders must stay in step.
    const auto kind = std::ranges::find(offerTags, object().tag);
    if (kind == std::end(offerTags)) return;
    // Marks this volume as the one that made the offer, so that disabling another volume does not
    // withdraw it.
    offering_ = true;
    manager._missionType = MissionType(kind - offerTags);
    manager.ShowMissionPanel(*get<Collider>());
    time::setScale(thinkingTimeScale);
}

void OpenWorldTriggersForMissions::onTriggerLeave(Collider& other) {
    if (other.hasTag(tags::player)) withdraw();
}

/// Whoever gets out on the spot hides the offers without ever leaving one.
void OpenWorldTriggersForMissions::onDisable() {
    // The flag stays set when the panel is closed elsewhere, so the panel itself is checked as
    // well. The manager may be gone by then.
    if (offering_ && _myOpenWorldManager && _myOpenWorldManager->MissionsPanel->activeSelf()) withdraw();
}

void OpenWorldTriggersForMissions::withdraw() {
    offering_ = false;
    _myOpenWorldManager->LeavingTriggerForMissions();
    // Undoes the slow motion of the offer; every way of withdrawing has to pass through here.
    time::setScale(1);
}

void OpenWorldCheckPointTrigger::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::car) || !isPlayersVehicle(other)) return;
    if (audioSource) audioSource->play();
    if (hasTag(speedCameraTag)) {
        // A speed camera only records its value and stays active, so it can be triggered again.
        DataHandler::Instance->CheckPointPos.set(TriggerPosValue);
    } else if (hasTag(checkpointTag)) {
        // TriggerPosValue is the index of the checkpoint to show next, counted from zero: 3 brings
        // up the fourth.
        countdownScript->passCheckpoint(TriggerPosValue);
        // Hidden once passed, so that it counts once.
        object().setActive(false);
    }
}

void LevelCompleteOpenWorld::onTriggerEnter(Collider& other) {
    ChallengePlay& attempt = *getInParent<ChallengePlay>();
    // The tag is tested first because settle has a lasting effect: anything else that touched the
    // line would end the attempt.
    if (!other.hasTag(tags::car) || !attempt.settle()) return;
    if (countdownScript) {
        countdownScript->ResetLevel();
        countdownScript->fuelBar->setActive(false);
    }
    // The body is remembered, not looked up again later, so the drag goes back to the vehicle it
    // came from even if the player has changed vehicles.
    braked_ = attempt.vehicle();
    ownDrag_ = std::exchange(braked_->drag, finishDrag);
    showFinish(true);
    if (Confetti) Confetti->setActive(true);
    run(ActivateUI());
}

Routine LevelCompleteOpenWorld::ActivateUI() {
    co_await seconds(secondsBeforeReward);
    OpenWorldManager->MissionComplete();
    // With fuel to count, the finish view ends here; without it, the view stays until this object
    // is disabled.
    if (countdownScript) showFinish(false);
}

void LevelCompleteOpenWorld::onDisable() {
    // Emptying braked_ makes the restore happen once, and does nothing when the line was never
    // crossed.
    if (const Ref<RigidBody> body = std::exchange(braked_, {})) body->drag = ownDrag_;
    showFinish(false);
    if (Confetti) Confetti->setActive(false);
}

void LevelCompleteOpenWorld::showFinish(bool shown) {
    // A repeated call changes nothing, so disabling a level that was not finished leaves the
    // player's camera alone.
    if (shown == std::exchange(showing_, shown)) return;
    if (FailTriggerObject) FailTriggerObject->setActive(!shown);
    if (!FinishCamera) return;
    FinishCamera->setActive(shown);
    (OpenWorldManager->isDrivingCar ? Zavik_camera : BikeCam)->setActive(!shown);
}

void CrashTriggerOpenWorld::onTriggerEnter(Collider& other) {
    ChallengePlay& attempt = *getInParent<ChallengePlay>();
    // As at the finish, the tag comes first, since fail settles the attempt. A crash after the
    // finish is refused and shows no effect.
    if (!other.hasTag(tags::car) || !attempt.fail()) return;
    const int effect = attempt.OpenWorldManager->isDrivingCar ? carCrashEffect : bikeCrashEffect;
    attempt.vehicle().object().child(effect).setActive(true);
}

void SpeedTrapOpenWorld::onTriggerEnter(Collider& other) {
    // The type is read on entry and handed to the routine, so the text hidden after the delay is
    // the one that was shown.
    if (other.hasTag(tags::player)) run(showSpeed(playerTypeOf(other)));
}

Routine SpeedTrapOpenWorld::showSpeed(PlayerTypeEnum type) {
    audioSource->play();
    myOpenWorldManager->ShowSpeedText(type);
    co_await seconds(delay);
    myOpenWorldManager->HideSpeedText(type);
}

}  // namespace kerb
