#pragma once

#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace kerb {

class MissionHandler;

/// The script of one contact's mission, which begins when its object is shown.
/// The route leads to the second child of each goal; the first is its marker.
class MissionOperator : public Component {
public:
    static inline Ref<MissionOperator> instance;  // the one shown last

    bool IsplayedAlready = false;
    Ref<Object> Cutscene;
    std::vector<std::string> MissionSubtitle;
    Ref<Object> NavmeshTarget;  // a goal

    // The enemy
    std::vector<Template> Enemies;
    std::vector<Ref<Object>> EnemiesSpawnPoint, Spawned_Enemies;
    Ref<Object> SecondWaveSpawnContainer;  // its children are spawn points
    int totalItemToEliminate = 0, TotalEliminatedItem = 0;
    Event<int> eliminated;  // with the count so far

    Ref<Object> missionAddition;  // the view of the trucks

    // The escape from the police station
    bool isPoliceStationMission = false;
    Ref<Object> policeStationInterior, TommyDummyModel, playerBikeWithTommy;
    Ref<Object> triggerForCarParkingPoint, HouseTrigger;  // goals
    Ref<Object> PlayerPos, TommyPosition;                 // where the two stand once the cell is open
    Template TommyPrefab;
    Ref<Object> Cutscene_PoliceMission;
    std::vector<std::string> MissionSubtitle_PoliceMission;
    float CutsceneDuration = 0;  // seconds, which those lines share equally

    // mission_operator.cpp
    /// Once the lines have run out, it leaves none.
    void ChangeSubtitle();
    void OnDisableCutscene();
    void PopulateSecondWave();
    void ItemEliminated();
    void ResetMission();
    void getOutFromTheCar();
    void DestroyTrucksBomb();
    void OffBombCamera() { missionAddition->setActive(false); }

    // mission_escape.cpp
    void SetPoliceInteriorVisibility(bool isVisible) { policeStationInterior->setActive(isVisible); }
    void PickKeyUp(Object& Key);
    /// `Trigger` has the cell's `DoorHandler`.
    void OnEnterofCellGate(Object& Trigger);
    void OnEnterHouseTrigger();
    void OnDisableCutscene_PoliceMission();

private:
    void onEnable() override;
    void onDisable() override;

    void StartMission();
    void OnCinematicFadeEnd();
    void routeTo(Ref<Object> goal);
    Routine PopulateSceneWithEnemy();
    void clearWave();
    void pass();

    Routine escape();
    void OnCinematicFadeEnd_PoliceMission();
    Routine tellEnding();

    Ref<kerb::MissionHandler> MissionHandler;
    Ref<Object> AiContainer, Tommy;
    Job spawning_;
    int SubtitleIndex = 0;
    bool IsKeyHolding = false;
};

}  // namespace kerb
