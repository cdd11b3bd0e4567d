#pragma once

#include "engine/scene/component.h"
#include "race/framework/replay/vehicle_state.h"

namespace kerb::Pelto {

class Statistics;

/// Records every racer from the start signal to the end of the player's race, and plays that back in a loop.
class ReplayManager : public Component {
public:
    enum class ReplayState { Recording, Playing, NONE };

    static inline Ref<ReplayManager> instance;

    ReplayState replayState = ReplayState::NONE;
    int CurrentFrame = 0;
    int TotalFrames = 0;  // 0 until the recording stops
    float ReplayPercent = 0;
    int PlaybackSpeed = 1;  // frames a physics step; negative rewinds

    void GetRacersAndStartRecording(const std::vector<Ref<Statistics>>& field);
    void StopRecording();
    /// Takes every racer from its driver and rolls the recording under the trackside cameras.
    void startPlaying();

    // The buttons
    void ViewReplay();
    void PauseReplay();
    /// Asking for the present speed again returns to normal.
    void AdjustPlaybackSpeed(int speed);
    void RestartReplay();
    void ExitReplay();

private:
    struct Racer {
        Ref<RaceVehicle> vehicle;
        std::vector<VehicleState> vehicleState;
    };

    void onCreate() override { instance = *this; }
    void onPhysicsStep() override;
    void play();
    int GetTotalFrames() const;
    void DisableInputs();
    void ResetRaceValues();

    std::vector<Racer> racers;
};

}  // namespace kerb::Pelto
