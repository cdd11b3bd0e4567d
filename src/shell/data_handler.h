#pragma once

#include "engine/scene/component.h"
#include "shell/saved_value.h"

namespace kerb {

class MissionDataHandler;

/// The player's saved data, each value under a key of its own name. It lives for the whole run.
class DataHandler : public Component {
public:
    static inline Ref<DataHandler> Instance;

    std::shared_ptr<MissionDataHandler> _MissionDataHandler;
    bool isDragRaceModeSelect = false;

    // Wallet
    SavedInt Currency{"Currency", 500};
    SavedInt DiamondsEarned{"DiamondsEarned", 10};

    // Progress
    SavedInt CurrentLevel{"CurrentLevel"};
    SavedInt UnlockLevel{"UnlockLevel"};
    SavedInt StuntUnlockLevel{"StuntUnlockLevel"};
    SavedInt IsTutorialCompleted{"IsTutorialCompleted"};
    SavedInt FirstTimePlaying{"FirstTimePlaying"};

    // The chosen vehicle
    SavedInt Playerindex{"Playerindex"};  // in the drag-race tables
    SavedInt SelectedPlayerCarIndex{"SelectedPlayerCarIndex"};
    SavedInt SelectedVehicle{"SelectedVehicle"};
    SavedInt SelectedVehicleForOpenWorld{"SelectedVehicleForOpenWorld"};
    SavedInt PlayerVehicleInt{"PlayerVehicleInt"};
    SavedString PlayerVehicle{"PlayerVehicle"};  // its resource name

    // Race set-up
    SavedInt RivalType{"RivalType"};  // 0 motorbikes, otherwise cars
    SavedInt Opponents{"Opponents"};
    SavedInt Laps{"Laps"};
    SavedString PlayerName{"PlayerName", "Player"};

    // Settings
    SavedFloat MasterVolume{"MasterVolume", 1};
    SavedInt GraphicLevel{"GraphicLevel"};
    SavedString MobileControlType{"MobileControlType", "Touch"};
    SavedString AutoAcceleration{"AutoAcceleration", "False"};

    // The city. A mission counter is the index of the next mission of its kind.
    SavedInt ModeCheck{"ModeCheck"};  // 1 once play starts from the menu, 0 once a race does
    SavedInt CheckPointPos{"CheckPointPos"};
    SavedInt ParkingMissions{"ParkingMissions"};
    SavedInt TrialMissions{"TrialMissions"};
    SavedInt TimeAttackMissions{"TimeAttackMissions"};
    SavedInt StuntsMissions{"StuntsMissions"};
    SavedInt StuntsVehicles{"StuntsVehicles"};
    SavedInt IsArmed{"IsArmed"};

    // Achievements
    SavedInt EscapePolice10Times{"EscapePolice10Times"};
    SavedInt Kill30Civillians{"Kill30Civillians"};
    SavedInt SpawnCarsUsingCheats20Times{"SpawnCarsUsingCheats20Times"};
    SavedInt PlayOpenWorldMissions10Times{"PlayOpenWorldMissions10Times"};
    SavedInt SuccessinCrashStunts20Times{"SuccessinCrashStunts20Times"};
    SavedInt Play10LevelsofStuntMode{"Play10LevelsofStuntMode"};
    SavedInt Win10TimesInDragRaceMode{"Win10TimesInDragRaceMode"};
    SavedInt Win10TimesHighwayRaceMode{"Win10TimesHighwayRaceMode"};
    SavedInt UnlkockNewCar4Times{"UnlkockNewCar4Times"};
    SavedInt WonInDesert{"WonInDesert"};
    SavedInt WonInEgyptian{"WonInEgyptian"};
    SavedInt WonInStadium{"WonInStadium"};
    /// The highest circuit map won, 0 to 3; not a count of maps.
    int WinInAllMapsInCircuitMode() const;
    bool AchievementDoneGet(int index) const;
    void AchievementDoneSet(int index, int value);

    int GetUnlockedVehicles(const std::string& name) const;
    /// Reaches the disk at once: the player has paid for it.
    void SetUnlockedVehicles(const std::string& name);
    int GetUnlockedMenuTracks(const std::string& name) const { return GetUnlockedVehicles(name); }
    void SetUnlockedMenuTracks(const std::string& name);

    static constexpr float fullVehicleHealth = 150;
    float GetDamageStatusVehicles(int index) const;
    void SetDamageStatusVehicles(int index, float value);

private:
    void onCreate() override;
};

}  // namespace kerb
