#pragma once

#include "engine/core/run_state.h"
#include "engine/ui/graphics.h"

namespace kerb {

class AudioSource;
class Zavik_CarControllerV3_Mivo;
struct SceneLoad;

/// The highway's menu: its levels, the police chase, the best scores and the cars on sale.
class Mivo_MainMenuHandler : public Component {
public:
    static inline RunLocal<int> Mivo_levelindex;
    static inline RunLocal<bool> isPoliceChase;
    static constexpr char modeKey[] = "SelectedModeIndex";

    Ref<Object> modeSelectionMainMenu;  // what kind of chase
    Ref<Object> modsSelectionMenu;      // the best scores
    Ref<Object> sceneSelectionMenu;     // where to be chased
    Ref<Object> loadingScreen;
    Ref<Label> currency;
    Ref<Label> bestScoreOneWay, bestScoreTwoWay, bestScoreTimeLeft, bestScoreBomb;

    // The level on show
    Ref<Label> levelno, RaceType, MissionType, Levelreward, Trackname;
    Ref<Image> EnvironmentImage;
    Ref<Object> LockImage, StartLevelbtn;

    // The garage
    Pose carSpawnLocation;
    Ref<Label> carName;
    Ref<Object> buyCarButton, selectCarButton, modCarPanel;
    Ref<Zavik_CarControllerV3_Mivo> currentCar;
    int carIndex = 0;

    void NextLevelindex();
    void PreviousLevelindex();
    void UpdateLevelData(int index);
    void onStartLevel_Mivo();
    void LoadScene_Mivo(const std::string& name);

    /// Whatever the mode, it is played as the police chase.
    void SelectMode(int index);
    void SelectScene(int buildIndex);
    /// Shows a menu, or hides it if it is showing.
    void EnableMenu(Object& menu);
    void BestScores();
    void QuitGame();

    void CreateCars();
    void SpawnCar();
    void PositiveCarIndex() { stepCar(1); }
    void NegativeCarIndex() { stepCar(-1); }
    void BuyCar();
    void SelectCar();
    /// Puts the car that the player drives back on show.
    void showSelectedCar();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void stepCar(int by);
    std::string ownedKey() const;

    std::vector<Ref<Zavik_CarControllerV3_Mivo>> createdCars;
    Ref<AudioSource> mainMenuSoundtrack;
    std::shared_ptr<SceneLoad> async;
};

}  // namespace kerb
