#pragma once

#include "race/framework/scoring/course_volumes.h"

namespace kerb {
class RigidBody;
}

namespace kerb::Pelto {

struct RacerDetails {
    std::string racerName, vehicleName;
};

/// One racer's race: nodes, checkpoints, laps and times. Whatever carries one is a racer.
class Statistics : public Component {
public:
    RacerDetails racerDetails;
    float registerDistance = 10;  // metres from the look-ahead point within which a node counts as passed

    int rank = 0;  // from 1
    int lap = 0;   // from 1
    int checkpoint = 0;
    float speedRecord = 0;  // mph, summed over the speed traps
    bool finishedRace = false, knockedOut = false, goingWrongway = false;

    float lapTimeCounter = 0;  // counts up or down, as the race's timer does
    float totalTimeCounter = 0;
    float bestLapCounter = 0;  // 0 before the first lap is done
    std::string currentLapTime, prevLapTime, totalRaceTime, bestLapTime;

    Ref<Object> target;  // the progress tracker's look-ahead point
    std::vector<Ref<Object>> path;
    int currentNodeNumber = 0;  // the next to pass
    Ref<Object> lastPassedNode;
    std::vector<Ref<Checkpoint>> checkpoints;  // those that count in this race

    /// The racer that a collider is part of, if any.
    static Ref<Statistics> of(const Collider& part);
    /// Of the active scene's best lap as text.
    static std::string bestTimeKey();

    bool isPlayer() const;
    bool stillRacing() const { return !finishedRace && !knockedOut; }
    void NewLap();
    void FinishRace();
    void RegisterCheckpoint(CheckpointType type, float timeAdd);
    /// Whether one of `checkpoints` is passed this lap.
    bool passed(const Ref<Checkpoint>& gate) const;
    /// The first of `checkpoints` not yet passed this lap, if any.
    Ref<Checkpoint> nextCheckpoint() const;
    /// Back onto the route, where others pass through it for a moment.
    void respawn();
    /// Hand the player's vehicle to an AI driver, and back.
    void AIMode();
    void PlayerMode();

private:
    void onEnable() override { DragRace = false; }
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

    void passNodes();
    void runTimers();
    void watchDirection();
    void watchForRespawn();
    void crossFinishLine();
    void CheckForBestTime(float lapTime);
    void storeBestTime(float lapTime);
    void GhostVehicleLogic(bool firstLap, bool beatLastLap);
    void tellPlayer(std::string message, float seconds = 2) const;

    Ref<RigidBody> body_;
    std::vector<bool> passedcheckpoints;
    float lapStart_ = 0;  // on the race's clock
    float reviveTimer = 0, wrongwayTimer = 0;
    bool passedAllNodes = false, infiniteLaps = false;
    bool DragRace = false;  // the drag strip's start line has been crossed
};

}  // namespace kerb::Pelto
