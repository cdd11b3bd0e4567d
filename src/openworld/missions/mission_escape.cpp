// The escape from the police station: the key, the cell, and the way home.
#include "openworld/managers/game_manager.h"
#include "openworld/missions/door_handler.h"
#include "openworld/missions/mission_handler.h"
#include "openworld/missions/mission_operator.h"

namespace kerb {
namespace {

// With the handler's default durations a dip is fully black from 0.5 to 1.25 seconds, so a wait of
// 1.2 puts the swap of poses and models out of sight. Change the two together.
constexpr float doorTime = 2, dipTime = 1.2f;  // seconds

void tell(std::string message) {
    if (MyGameManager::instance) MyGameManager::instance->ShowPopUpMessage(std::move(message));
}

}  // namespace

void MissionOperator::PickKeyUp(Object& Key) {
    Key.setActive(false);
    IsKeyHolding = true;
    tell("Key is Picked");
}

void MissionOperator::OnEnterofCellGate(Object& Trigger) {
    if (!IsKeyHolding) return tell("Door is Locked Find the Key");
    Trigger.get<DoorHandler>()->HandleOpenDoor();
    // Without this, walking in again with the key would start a second escape.
    Trigger.setActive(false);
    run(escape());
}

Routine MissionOperator::escape() {
    co_await seconds(doorTime);
    // The dip also moves the mission on to its next subtitle as the picture returns.
    MissionHandler->PlayCinematicFadeEffectDuringCutscene();
    co_await seconds(dipTime);
    MyGameManager::instance->Player->setPose(PlayerPos->pose());
    Tommy = TommyPrefab.create(TommyPosition->position(), TommyPosition->rotation());
    TommyDummyModel->destroy();
    playerBikeWithTommy->setActive(true);
    tell("Get to the bike and escape with Tommy");
    HouseTrigger->setActive(true);
    routeTo(HouseTrigger);
}

// The first true enters cutscene mode at full black; the second marks the closing scene, so that
// the later return does not tell the player to take a car.
void MissionOperator::OnEnterHouseTrigger() {
    MissionHandler->PlayCinematicFadeEffect([self = Ref(this)] { self->OnCinematicFadeEnd_PoliceMission(); }, true,
                                            true);
}

void MissionOperator::OnCinematicFadeEnd_PoliceMission() {
    Cutscene_PoliceMission->setActive(true);
    run(tellEnding());
    // Tommy exists only once the escape has got as far as creating him.
    if (Tommy) Tommy->destroy();
}

Routine MissionOperator::tellEnding() {
    for (const std::string& line : MissionSubtitle_PoliceMission) {
        MissionHandler->typeSubtitle(line);
        // Four lines in 20 seconds get 5 each. With no lines the loop never runs, so nothing is
        // divided by zero.
        co_await seconds(CutsceneDuration / float(MissionSubtitle_PoliceMission.size()));
    }
}

void MissionOperator::OnDisableCutscene_PoliceMission() {
    OnDisableCutscene();
    pass();
}

}  // namespace kerb
