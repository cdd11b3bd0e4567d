#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "race/framework/driving/ai_difficulty.h"

namespace kerb {
class BikeCamera;
}

namespace kerb::Pelto {

class Statistics;

/// What one finishing position earns.
struct RaceRewards {
    int currency = 0;
    std::string vehicleUnlock, trackUnlock;  // empty for none
};

/// The children of a player's vehicle that the race addresses by index.
namespace vehicleChild {
inline constexpr int camera3 = 4, camera2 = 5, camera1 = 6;  // each is named after the number it shows under
inline constexpr int leftFlame = 7, rightFlame = 8, dragCamera = 9, actionCamera = 10;
}  // namespace vehicleChild

/// Runs one race, from the grid to the rewards.
class RaceManager : public Component {
public:
    enum class RaceType { Circuit, LapKnockout, TimeTrial, SpeedTrap, Checkpoints, Elimination, Drift };
    enum class RaceState { StartingGrid, Racing, Paused, Complete, KnockedOut, Replay };
    enum class TimerType { CountUp, CountDown };
    enum class AISpawnType { Randomized, Order };

    static inline Ref<RaceManager> instance;
    /// The resource that lists the opponents' names, one a line: a `std::string`.
    static constexpr char racerNamesPath[] = "RacerNames";

    // The race. Times in seconds.
    RaceType _raceType = RaceType::Circuit;
    AiDifficulty aiDifficulty = AiDifficulty::Custom;
    int totalLaps = 3;
    int totalRacers = 4;      // the player included
    int playerStartRank = 4;  // from 1
    int countdownFrom = 3;
    float countdownDelay = 3;  // when there is no starting grid to wait on
    float initialCheckpointTime = 10;
    float eliminationTime = 30;
    bool timeLimit = false;  // of a drift race
    float driftTimeLimit = 60;
    float goldDriftPoints = 10000, silverDriftPoints = 5000, bronzeDriftPoints = 1000;
    std::vector<RaceRewards> raceRewards;  // from first place down

    // The course
    Ref<Object> pathContainer, spawnpointContainer, checkpointContainer, timeTrialStartPoint;

    // The racers
    Template playerCar;
    std::vector<Template> opponentCars, opponentBikes;
    AISpawnType _aiSpawnType = AISpawnType::Randomized;
    bool allowDuplicateRacers = false;
    std::string playerName = "You";
    bool assignAiRacerNames = true, assignPlayerName = true;
    Template playerPointer, opponentPointer, racerName;
    Ref<BikeCamera> bikeCameraCustom;

    // Options
    bool loadRacePreferences = false;
    bool showStartingGrid = false;
    bool showRacerNames = true, showRacerPointers = true, showRaceInfoMessages = true;
    bool continueAfterFinish = true;  // under the AI
    bool forceWrongwayRespawn = false;
    bool timeTrialAutoDrive = true;
    bool enableReplay = true, autoStartReplay = false;
    bool enableGhostVehicle = true, useGhostMaterial = false;
    float ghostAlpha = 0.3f;
    MaterialPtr ghostMaterial;

    // The state of play
    RaceState _raceState = RaceState::StartingGrid;
    TimerType timerType = TimerType::CountUp;
    bool raceStarted = false;
    bool raceCompleted = false;  // for the player
    float eliminationCounter = 0;
    bool startCountdown = false;   // its numbers are running
    int currentCountdownTime = 0;  // the number showing
    float countdownTimer = 1;      // seconds left of that number
    float raceDistance = 0;        // of one lap
    Ref<Object> player, RivalEnmeyObject, activeGhostCar;
    // Where the player shares the vehicle with an AI driver, these say who has the wheel and who the throttle.
    bool isPlayerControlActive = false, isActive_AiForward = false;

    void SwitchRaceState(RaceState state);
    Routine Countdown(float delay);
    void StartRace();
    void PauseRace();
    void EndRace(int rank);
    /// The coins for a finishing position; 0 where it has no row.
    int coinsFor(int position) const;

    void KnockoutRacer(Statistics& racer);
    /// Of those still in the race.
    Statistics& GetLastPlace() const;
    void RespawnRacer(Object& racer, Object& node, float ignoreCollisionTime);
    void DisableRacerInput(Object& racer);
    /// The racer's own object included, since that carries its collider.
    static void ChangeLayer(Object& racer, Layer layer) { racer.setLayerOfTree(layer); }
    void CreateGhostVehicle(Object& racer);

    /// Minutes, seconds and hundredths: 01:15:50.
    static std::string FormatTime(float time);
    /// Without any of `toRemove`.
    static std::string ReplaceString(std::string stringValue, std::string_view toRemove);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // race_manager.cpp
    void setUpRaceType();
    void ConfigureNodes();
    Routine respawn(Ref<Object> racer, Ref<Object> node, float ignoreCollisionTime);
    Layer passThroughLayer() const;

    // race_spawning.cpp
    void SpawnRacers();
    void placePlayer(const Object& spawnpoint);
    void equipPlayer();
    void placeOpponent(const Object& spawnpoint);
    void SetRacerPreferences();
    void LoadRacerNames();

    // race_start.cpp
    void cutCameraOnLeaving(int number);
    void giveGoSignal();
    void delayoffscenefade();
    void showDrivingCamera();

    // race_end.cpp
    Routine EndRaceRoutine();
    void CalculateRaceRewards(int position);
    void AllOpponentsEliminated();
    void AutoStartReplay();

    // replay/ghost_vehicle.cpp
    void ChangeMaterial(Object& ghost);

    // race_modes.cpp: the drag race and the stunt race
    void setUpMode();
    Object& placeDragPlayer(const Object& spawnpoint);
    Object& placeStuntPlayer();
    void placeDragRival(const Object& spawnpoint);
    void showStuntLevel();
    Routine delayunlockcarpanel();

    RaceState stateBeforePause_ = RaceState::Racing;
    std::vector<std::string> opponentNamesList;
    std::shared_ptr<const std::string> opponentNames;  // one a line
    std::vector<Ref<Statistics>> eliminationList;
};

using RaceType = RaceManager::RaceType;
using RaceState = RaceManager::RaceState;

}  // namespace kerb::Pelto
