#pragma once

#include "engine/ui/graphics.h"

namespace kerb {
class GameManager;
}

namespace kerb::Pelto {

class DriftPointController;
class RaceManager;
class RaceVehicle;
class Statistics;

/// One racer's row in a table. A table fills only the texts that its rows have.
struct RacerInfoUI {
    Ref<Label> position, name, vehicleName, bestLapTime, totalTime, PositionReward;
};

struct RacingUI {
    Ref<Label> rank, lap, currentLapTime, previousLapTime, bestLapTime, totalTime;
    Ref<Label> countdown, raceInfo, finishedText, wrongwayText;
    Ref<Image> wrongwayImage;
    std::vector<RacerInfoUI> inRaceStandings;
    Colour playerColor = colours::green, normalColor = colours::white;
};

struct DriftingUI {
    Ref<Object> driftPanel;
    Ref<Label> totalDriftPoints, currentDriftPoints, driftMultiplier, driftStatus;
    Ref<Label> goldPoints, silverPoints, bronzePoints;
};

struct DriftResults {
    Ref<Label> totalPoints, driftRaceTime, bestDrift, longestDrift;
    Ref<Image> gold, silver, bronze;
};

struct VehicleUI {
    Ref<Label> currentSpeed, currentGear;
    Ref<Label> speedText3D, gearText3D;  // a vehicle's own display, found by name
    Ref<Image> nitroBar;
    Ref<Object> needle;
    float minNeedleAngle = -20, maxNeedleAngle = 220, rotationMultiplier = 0.85f;
};

struct Rewards {
    Ref<Label> rewardCurrency, rewardVehicle, rewardTrack;
};

/// A race's interface: the panel for each state, the read-outs, the messages, the results and the ways out.
/// A scene sets only the parts that it has. A table's spare rows are hidden by their position's parent.
class RaceUI : public Component {
public:
    enum class playertype { car, bike };
    enum class DragRaceEnvironment { Derset, Snowie, City, Green, DownTown };

    static inline Ref<RaceUI> instance;

    // The kind of scene
    bool DragRaceMode = false, StuntMode = false, StuntModeDrag = false;
    bool WonInDesert = false, WonInEgyptian = false, WonInStadium = false;  // the map that a win here counts for
    bool isRace = false;                                                    // `Restart` leaves for the main menu
    std::string menuScene = "Menu";
    std::vector<int> LevelArray;  // the drag or stunt level for each saved level
    Ref<GameManager> gameManager;
    playertype _playertype = playertype::car;

    // Panels
    Ref<Object> startingGridPanel, racePanel, pausePanel, failRacePanel, replayPanel, Minimappanel;
    Ref<Object> PlayerControlPanel, PlayerControlPanel_bike;
    Ref<Object> RaceWonPanel, raceCompletePanel, raceResultsPanel, driftResultsPanel;
    Ref<Object> startimage, Finitshgameimage;  // the banners over the line

    // Read-outs
    std::vector<RacerInfoUI> startingGrid;
    RacingUI racingUI;
    DriftingUI driftUI;
    VehicleUI vehicleUI;
    Ref<Label> failTitle, failReason;
    Ref<Image> progressBar;  // of the replay

    // Results
    std::vector<RacerInfoUI> raceResults;
    DriftResults driftResults;
    Rewards rewardTexts;
    Ref<Label> Positiontext, postfixe_text, winrewardtext, RewardText;
    Ref<Object> raceon_inner, upgrade_inner;  // for the winner, and for everyone else
    Ref<Object> Rewardheading, UpgradeCarbtn, Upgradecarbtnfailpanel, nextbtn, restartbtn;

    // Cameras. The first four are the player's vehicle's, and are set when that is spawned.
    Ref<Object> Camera3, Camera2, Camera1, DragRaceCamera;
    Ref<Object> PlayerCamera, PlayerCameraforCar;  // the second follows a car of the city, the first anything else

    // Fades
    Ref<Image> screenFade;
    Ref<Object> screenFadecustom;  // an image that blinks dark at each of the countdown's cuts
    float fadeSpeed = 0.5f;        // opacity a second
    bool fadeOnStart = true, fadeOnExit = true;

    // The drag race
    DragRaceEnvironment dragEnvironment = DragRaceEnvironment::Derset;
    Ref<Object> DesetEnviron, SnowEnviron, CityEnvironment, Green_World, DownTown_Environment;
    Ref<Object> PlayerSpawnPos, respawnpos;
    Ref<Object> maxspeedplayercar, mxspeedRival;
    Ref<Object> UnlockNewcArpanel, UnlockAudiGTPanel;

    /// The entry of `LevelArray` for the saved level, or the nearest one that there is.
    int levelPlayed() const;
    void showDragEnvironment();

    // race_ui.cpp
    void UpdateUIPanels();
    void StartCountDown(float delay);
    void DisableRacePanelChildren();
    void PauseResume();
    void Restart();
    void Exit();

    // race_messages.cpp
    void SetCountDownText(std::string text);
    void SetFinishedText(std::string text);
    void SetFailRace(std::string title, std::string reason);
    /// An empty argument leaves its text alone.
    void SetRewardText(const std::string& currency, const std::string& vehicleUnlock, const std::string& trackUnlock);
    /// While another shows it waits, and the last to arrive goes first.
    void ShowRaceInfo(std::string info, float seconds = 2, Colour colour = colours::white);
    void ShowDriftRaceInfo(std::string info, Colour colour);
    /// From black; it does nothing during another fade.
    void ScreenFadeOut(float speed);
    void playCameraCutFade();

    // race_hud.cpp
    /// Shows a row for each racer, in every table.
    void RefreshInRaceStandings();

private:
    void onCreate() override { instance = *this; }
    void onStart() override;
    void onFrame() override;
    void layOutForRace();
    void findPlayer();
    void leaveFor(std::string scene);
    void SceneLoading();

    // race_messages.cpp
    Routine RaceInfo(std::string info, float seconds, Colour colour);
    Routine ScreenFade(float opacity, float speed);
    Routine ScreenFadeIn(float speed, std::string scene);

    // race_hud.cpp
    void showRace(const RaceManager& race);
    void showDrift();
    void showVehicle(const RaceVehicle& vehicle);
    void showWrongWay();
    enum class Table { Grid, Standings, Results };
    void fillRows(Table table, Colour playerColour, Colour otherColour);

    // race_results.cpp
    void showRaceResults(const RaceManager& race);
    void showPlacing(const RaceManager& race);
    void bookDragWin();
    void showDriftResults();

    Ref<Statistics> player;
    Ref<DriftPointController> driftpointcontroller;
    std::vector<std::string> raceInfos;
    bool IsComplete = false;  // the drag win is booked
};

/// " st", " nd", " rd" or " th".
const char* ordinalSuffix(int position);

}  // namespace kerb::Pelto
