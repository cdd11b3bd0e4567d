// What every contact's mission does: its opening, its waves of enemies and its end.
#include "openworld/missions/mission_operator.h"

#include "engine/core/random.h"
#include "openworld/managers/game_manager.h"
#include "openworld/missions/mission_handler.h"
#include "openworld/vehicles/driver_system.h"

namespace kerb {
namespace {

constexpr float spawnInterval = 0.1f;  // seconds

}  // namespace

void MissionOperator::onEnable() {
    // The instance and the handler must be set before StartMission, which uses the handler at
    // once; fades and the passed panel reach this mission through the instance.
    instance = this;
    MissionHandler = MissionHandler::instance;
    StartMission();
    if (isPoliceStationMission) SetPoliceInteriorVisibility(true);
}

void MissionOperator::onDisable() {
    // The interior may already be gone when the scene is torn down.
    if (isPoliceStationMission && policeStationInterior) SetPoliceInteriorVisibility(false);
}

void MissionOperator::StartMission() {
    if (MissionHandler)
        MissionHandler->PlayCinematicFadeEffect([self = Ref(this)] { self->OnCinematicFadeEnd(); }, true, false);
}

void MissionOperator::OnCinematicFadeEnd() {
    ChangeSubtitle();
    Cutscene->setActive(true);
}

void MissionOperator::ChangeSubtitle() {
    // The index keeps rising past the end: with three lines, the fourth call and all later ones
    // type an empty string.
    const int line = SubtitleIndex++;
    MissionHandler->typeSubtitle(line < std::ssize(MissionSubtitle) ? MissionSubtitle[line] : "");
}

void MissionOperator::OnDisableCutscene() {
    // Started before the handler is checked, so the enemies come even without one.
    spawning_ = run(PopulateSceneWithEnemy());
    if (!MissionHandler) return;
    MissionHandler->PlayCinematicFadeEffect(false);
    // The police mission leads to the parking point first; getOutFromTheCar then sets the route to
    // NavmeshTarget.
    routeTo(isPoliceStationMission ? triggerForCarParkingPoint : NavmeshTarget);
}

void MissionOperator::routeTo(Ref<Object> goal) {
    // A null goal leaves the previous route in place.
    if (goal) MissionHandler->SetNavmeshPathDrawerTarget(goal->child(1));
}

// Creates one enemy at each point, of a kind picked at random, and spreads the work out: 12 points
// take about 1.2 seconds. The container sits under the mission's object, so it is hidden along
// with it.
Routine MissionOperator::PopulateSceneWithEnemy() {
    AiContainer = Object::create("AiContainer");
    AiContainer->setParent(object());
    for (const Ref<Object>& point : EnemiesSpawnPoint) {
        Spawned_Enemies.push_back(dice().pick(Enemies).create(point->position(), point->rotation(), AiContainer));
        co_await seconds(spawnInterval);
    }
}

void MissionOperator::clearWave() {
    // Comes first, or the routine would go on adding enemies after the clearing.
    spawning_.stop();
    if (AiContainer) AiContainer->destroy();
    // Catches any enemy that is no longer under the container, and skips those already destroyed.
    for (const Ref<Object>& enemy : Spawned_Enemies) {
        if (enemy) enemy->destroy();
    }
}

void MissionOperator::PopulateSecondWave() {
    clearWave();
    // clearWave leaves the old entries in the list. TotalEliminatedItem is not reset, so the
    // target spans both waves.
    Spawned_Enemies.clear();
    EnemiesSpawnPoint = SecondWaveSpawnContainer->children();
    spawning_ = run(PopulateSceneWithEnemy());
}

void MissionOperator::ItemEliminated() {
    // Listeners hear the new count before the mission can be passed by it.
    eliminated(++TotalEliminatedItem);
    if (TotalEliminatedItem >= totalItemToEliminate) pass();
}

// Kills beyond the target come here again and are refused; the |= keeps the win already recorded.
void MissionOperator::pass() { IsplayedAlready |= MissionHandler->MissionPassed(); }

void MissionOperator::ResetMission() {
    clearWave();
    // Runs onDisable, which hides the police interior if this mission showed it.
    object().setActive(false);
}

void MissionOperator::getOutFromTheCar() {
    if (GameControlDriverSystem::manager) GameControlDriverSystem::manager->GetOutVehicle();
    routeTo(NavmeshTarget);
}

void MissionOperator::DestroyTrucksBomb() {
    if (MyGameManager::instance) MyGameManager::instance->BombsUIWithTruck();
    missionAddition->setActive(true);
}

}  // namespace kerb
