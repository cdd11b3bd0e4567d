// Short driving challenges: the offer in the street, the start, the fuel, and the ways in which one ends.
#pragma once

#include "openworld/passing_notice.h"
#include "openworld/player_type.h"

namespace kerb {

class AudioSource;
class Image;
class Label;
class MyOpenWorldManager;
class RigidBody;

/// Of the offers, in the order of `MissionType`.
inline constexpr const char* offerTags[] = {"ParkingTrigger", "StuntCrashTrigger", "TrialChallengeTrigger",
                                            "TimeAttackTrigger"};
inline constexpr char checkpointTag[] = "CheckpointCam", speedCameraTag[] = "SpeedCam";

/// Offers the kind of mission that its tag names, and slows time while the player thinks it over.
class OpenWorldTriggersForMissions : public Component {
public:
    Ref<MyOpenWorldManager> _myOpenWorldManager;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
    void onDisable() override;
    void withdraw();

    bool offering_ = false;
};

/// At the root of a mission. Each time it is shown, an attempt begins with the player's vehicle on the start.
class ChallengePlay : public Component {
public:
    Ref<MyOpenWorldManager> OpenWorldManager;
    Ref<Object> PlayerVehiclePos;
    std::vector<Ref<Object>> objectsToBeOff;  // any may be empty
    bool isDisableMiniMap = false;
    bool isParkingMission = false;  // no nitro

    /// The car or the bike that the player is on.
    RigidBody& vehicle() const;
    /// Ends the attempt: stops the engine and the fuel. False when it has ended already, as the first outcome stands.
    bool settle();
    /// Ends it as lost, unless it has ended already. Fuel that runs out also sets the checkpoints back.
    bool fail(bool outOfFuel = false);

private:
    void onEnable() override { run(begin()); }
    Routine begin();
    void RestartVehicle();
    Routine InvokeCrash(bool outOfFuel);
    void setEngine(bool running);

    bool settled_ = false;
};

/// The fuel bar, beside a `ChallengePlay`: a clock that each checkpoint winds back a little.
class CountdownScript : public Component {
public:
    float totalTime = 60, currentTime = 0;  // seconds
    bool CanCount = true;
    std::vector<Ref<Object>> AllCheckpoints;  // shown one at a time
    int TotalCheckPoints = 0, CurrentCheckpoint = 0;

    Ref<Object> fuelBar;
    Ref<Image> fuelBarFillImage;
    Ref<Label> fuelPercentageText;  // may be missing
    Ref<Label> CheckPointsText;     // shown and hidden by its parent
    Ref<Label> FinishingTimeText;
    Template fuelNotificationPrefab;

    /// Counts one, refuels, and shows the checkpoint of that index.
    void passCheckpoint(int next);
    void RefillFuel(float percent);
    void ResetLevel();

private:
    void onEnable() override;
    void onFrame() override;
    void UpdateCheckpointStatus(int checkpointIndex);
    void showFuel();

    PassingNotice currentNotification;
};

/// By its tag, a mission's checkpoint or a speed camera that remembers being passed.
class OpenWorldCheckPointTrigger : public Component {
public:
    int TriggerPosValue = 0;       // for a checkpoint, the index of the next
    Ref<AudioSource> audioSource;  // may be missing
    Ref<CountdownScript> countdownScript;

private:
    void onTriggerEnter(Collider& other) override;
};

/// The finish, below a `ChallengePlay`.
class LevelCompleteOpenWorld : public Component {
public:
    Ref<MyOpenWorldManager> OpenWorldManager;
    Ref<Object> Zavik_camera, BikeCam;
    // Any of these may be missing.
    Ref<Object> FinishCamera, FailTriggerObject, Confetti;
    Ref<CountdownScript> countdownScript;

private:
    void onTriggerEnter(Collider& other) override;
    void onDisable() override;
    Routine ActivateUI();
    void showFinish(bool shown);

    Ref<RigidBody> braked_;
    float ownDrag_ = 0;
    bool showing_ = false;
};

/// Somewhere not to drive, below a `ChallengePlay`.
class CrashTriggerOpenWorld : public Component {
    void onTriggerEnter(Collider& other) override;
};

/// A street camera that shows the player's speed for a moment.
class SpeedTrapOpenWorld : public Component {
public:
    Ref<MyOpenWorldManager> myOpenWorldManager;
    Ref<AudioSource> audioSource;
    float delay = 2;  // seconds the speed stays on screen

private:
    void onTriggerEnter(Collider& other) override;
    Routine showSpeed(PlayerTypeEnum type);
};

}  // namespace kerb
