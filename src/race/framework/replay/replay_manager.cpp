/*
 * Stores one state per racer at each physics step and later sets the vehicles to those states by
 * frame number. Recording begins with the field handed over at the start, and StopRecording() must
 * follow it, because the length it stores decides whether ViewReplay() does anything. During
 * playback the speed is added to the frame number, and pausing stops time itself.
 */
#include "race/framework/replay/replay_manager.h"

#include "engine/scene/find.h"
#include "race/framework/cameras/camera_manager.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/driving/surfaces.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/standings/statistics.h"

namespace kerb::Pelto {
namespace {

constexpr int openingFrames = 2;  // rewinding into these returns to normal speed

}  // namespace

void ReplayManager::GetRacersAndStartRecording(const std::vector<Ref<Statistics>>& field) {
    // Drops an earlier recording. A racer without a RaceVehicle is left out.
    racers.clear();
    for (const Ref<Statistics>& racer : field) {
        if (const auto vehicle = racer->get<RaceVehicle>()) racers.push_back({vehicle, {}});
    }
    replayState = ReplayState::Recording;
}

void ReplayManager::StopRecording() {
    replayState = ReplayState::NONE;
    TotalFrames = GetTotalFrames();
}

// The first racer's recording stands for the length of them all.
int ReplayManager::GetTotalFrames() const { return racers.empty() ? 0 : int(racers.front().vehicleState.size()); }

void ReplayManager::onPhysicsStep() {
    if (replayState == ReplayState::Playing) return play();
    if (replayState != ReplayState::Recording) return;
    for (Racer& racer : racers) {
        // A vehicle that is gone gets no more states, so its list ends early; play() then passes
        // over it.
        if (racer.vehicle) racer.vehicleState.push_back(VehicleState::of(*racer.vehicle));
    }
}

void ReplayManager::play() {
    // Rewinding cannot go below the start: frame 1 at speed -4 gives 0.
    CurrentFrame = std::max(CurrentFrame + PlaybackSpeed, 0);
    if (CurrentFrame <= openingFrames) AdjustPlaybackSpeed(1);
    // Comes before the vehicles are set, so at frame 299 of 300 they already receive frame 0 in
    // this step.
    if (CurrentFrame >= TotalFrames - 1) RestartReplay();
    for (const Racer& racer : racers) {
        if (!racer.vehicle || CurrentFrame >= int(racer.vehicleState.size())) continue;
        racer.vehicleState[CurrentFrame].SetVehicleStateFromReplayFrame(*racer.vehicle, PlaybackSpeed == 1);
    }
    // Both are converted first, since dividing the integers would give 0 all the way through.
    ReplayPercent = float(CurrentFrame) / float(TotalFrames);
}

void ReplayManager::startPlaying() {
    CameraManager::instance->ActivateCinematicCamera();
    RaceManager::instance->player->setActive(true);  // the results screen hides it
    DisableInputs();
    replayState = ReplayState::Playing;
}

void ReplayManager::DisableInputs() {
    for (const Racer& racer : racers) {
        if (racer.vehicle) RaceManager::instance->DisableRacerInput(racer.vehicle->object());
    }
}

void ReplayManager::ViewReplay() {
    if (TotalFrames <= 0) return;
    startPlaying();
    RaceManager::instance->SwitchRaceState(RaceState::Replay);
    // CurrentFrame is not reset on viewing, so a replay may resume midway. Only one at its
    // beginning clears the skid marks.
    if (CurrentFrame <= openingFrames) ResetRaceValues();
}

void ReplayManager::RestartReplay() {
    // Under a paused replay time stands still, and the fade would hold the screen black until the player resumed.
    if (PlaybackSpeed == 0) PauseReplay();
    RaceUI::instance->ScreenFadeOut(0.3f);
    ResetRaceValues();
    CurrentFrame = 0;
}

void ReplayManager::ResetRaceValues() {
    if (const auto marks = findFirst<Skidmark>()) marks->ClearSkidmarks();
}

void ReplayManager::AdjustPlaybackSpeed(int speed) {
    // Passing 1 gives 1 whatever the speed was, which play() and ExitReplay() rely on.
    PlaybackSpeed = speed == PlaybackSpeed ? 1 : speed;
    // Ends a pause as well, for at a time scale of 0 no physics step would move the replay.
    if (time::scale() < 1) time::setScale(1);
}

void ReplayManager::PauseReplay() {
    // The former speed is not remembered: 4 goes to 0 and then to 1. The result serves as the time
    // scale too.
    PlaybackSpeed = PlaybackSpeed == 0 ? 1 : 0;
    time::setScale(float(PlaybackSpeed));
}

void ReplayManager::ExitReplay() {
    RaceManager::instance->SwitchRaceState(RaceState::Complete);
    AdjustPlaybackSpeed(1);
}

}  // namespace kerb::Pelto
