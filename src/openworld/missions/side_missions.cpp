// An attempt, and its fuel.
#include "openworld/missions/side_missions.h"

#include "engine/physics/rigid_body.h"
#include "engine/ui/graphics.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/missions/mission_handler.h"
#include "openworld/vehicles/bike_camera.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/open_world_car.h"

namespace kerb {
namespace {

constexpr float secondsOnTheLine = 1, secondsBeforeFailure = 2, lowFuelSeconds = 5;
constexpr float checkpointRefill = 10;  // per cent

}  // namespace

// The body of whichever vehicle is being driven, looked up on each call. A car needs an active
// player vehicle and a bike needs its camera's body, as both are dereferenced unchecked.
RigidBody& ChallengePlay::vehicle() const {
    return OpenWorldManager->isDrivingCar ? *Zavik_SceneManager::Instance()->activePlayerVehicle->rigid
                                          : *OpenWorldManager->bikeCamera->myRigidbody;
}

void ChallengePlay::setEngine(bool running) {
    // Does nothing on a bike, which is held by its kinematic body alone.
    if (OpenWorldManager->isDrivingCar) Zavik_SceneManager::Instance()->activePlayerVehicle->SetEngine(running);
}

// Puts the vehicle on the start line and holds it there for a second. Clearing settled_ is what
// lets this attempt have an outcome of its own.
Routine ChallengePlay::begin() {
    settled_ = false;
    setEngine(false);
    // Kinematic before the move, so that speed left over from the ride does not carry the vehicle
    // off the line.
    vehicle().setKinematic(true);
    vehicle().object().setPose(PlayerVehiclePos->pose());
    for (const Ref<Object>& clutter : objectsToBeOff) {
        if (clutter) clutter->setActive(false);
    }
    if (isDisableMiniMap && MissionHandler::instance)
        MyGameManager::instance->SetActivethisCanvasGroup(*MissionHandler::instance->MiniMap, false);
    if (isParkingMission) OpenWorldManager->disableNitroButtons();

    co_await seconds(secondsOnTheLine);
    RestartVehicle();
}

void ChallengePlay::RestartVehicle() {
    setEngine(true);
    vehicle().setKinematic(false);
}

// The one gate for the finish, a crash and an empty tank: the first to arrive takes the outcome
// and the rest get false.
bool ChallengePlay::settle() {
    if (std::exchange(settled_, true)) return false;
    // Otherwise the fuel could still run out after the finish.
    if (const Ref<CountdownScript> fuel = get<CountdownScript>()) fuel->CanCount = false;
    setEngine(false);
    return !OpenWorldManager->MissionFailedPanel->activeSelf();  // the player's death has ended it
}

bool ChallengePlay::fail(bool outOfFuel) {
    if (!settle()) return false;
    // Freezes the vehicle where it failed while the panel is awaited.
    vehicle().setKinematic(true);
    run(InvokeCrash(outOfFuel));
    return true;
}

Routine ChallengePlay::InvokeCrash(bool outOfFuel) {
    co_await seconds(secondsBeforeFailure);
    OpenWorldManager->MissionFailed();
    // Only CountdownScript reports an empty tank, so the component is there to be found.
    if (outOfFuel) get<CountdownScript>()->ResetLevel();
}

void CountdownScript::onEnable() {
    // Must come before the texts are shown, because it hides the checkpoint panel.
    ResetLevel();  // an attempt may have been given up half way
    currentTime = totalTime;
    CurrentCheckpoint = 0;
    CanCount = true;
    CheckPointsText->text = fmt::format("0/{}", TotalCheckPoints);
    CheckPointsText->object().parent()->setActive(true);
    fuelBar->setActive(true);
    showFuel();
}

void CountdownScript::onFrame() {
    if (!CanCount) return;
    // Stopping at exactly zero is what makes the equality test below reliable.
    currentTime = std::max(currentTime - time::delta(), 0.f);
    showFuel();
    // Settling the attempt clears CanCount, so this is not repeated on the next frame.
    if (currentTime == 0) get<ChallengePlay>()->fail(true);
}

void CountdownScript::showFuel() {
    // With 45 of 60 seconds left the bar is at 0.75 and the text reads 75%.
    const float share = clamp01(currentTime / totalTime);
    fuelBarFillImage->fillAmount = share;
    if (fuelPercentageText) fuelPercentageText->text = fmt::format("{}%", std::lrint(share * 100));
    FinishingTimeText->object().setActive(currentTime <= lowFuelSeconds);
}

// The count rises before it is printed, so the first checkpoint of five reads 1/5.
void CountdownScript::passCheckpoint(int next) {
    CheckPointsText->text = fmt::format("Checkpoints: {}/{}", ++CurrentCheckpoint, TotalCheckPoints);
    UpdateCheckpointStatus(next);
    RefillFuel(checkpointRefill);
}

void CountdownScript::RefillFuel(float percent) {
    // A full tank gets neither fuel nor a notification.
    if (currentTime >= totalTime) return;
    // The percentage is of the whole tank, not of what is left: 10 per cent of 60 seconds adds 6,
    // and 57 stops at 60.
    currentTime = clamp(currentTime + percent / 100 * totalTime, 0, totalTime);
    showFuel();
    const MyOpenWorldManager& manager = *get<ChallengePlay>()->OpenWorldManager;
    const Ref<Object> carHud = manager.ZavikCanvas;
    currentNotification.show(fuelNotificationPrefab,
                             manager.isDrivingCar ? carHud : carHud->parent());  // a rider has none
}

void CountdownScript::UpdateCheckpointStatus(int checkpointIndex) {
    // A bad index throws std::out_of_range. Every checkpoint passes one on, so the last must also
    // name an entry in the list.
    AllCheckpoints.at(checkpointIndex)->setActive(true);
}

void CountdownScript::ResetLevel() {
    CheckPointsText->object().parent()->setActive(false);
    // Leaves only the first checkpoint showing. An empty list is fine, as front is then never
    // reached.
    for (const Ref<Object>& checkpoint : AllCheckpoints) checkpoint->setActive(checkpoint == AllCheckpoints.front());
}

}  // namespace kerb
