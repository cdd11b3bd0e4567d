#pragma once

#include "engine/core/event.h"
#include "engine/core/run_state.h"
#include "highway/level_table.h"
#include "vehicle/highway_link.h"

namespace kerb {

class AudioSource;
class Gun;
class Mivo_CarCamera;
class Mivo_PlayerHandler;

/// One play of a highway scene: it spawns the car, follows the level's objectives and decides the result.
class Mivo_GamePlayHandler : public HighwayFlow {
public:
    enum class Mode { OneWay, TwoWay, TimeAttack, Bomb, PoliceChase };
    enum class DayOrNight { Day, Night, Rainy, Snowy };

    /// By `Mode`.
    static constexpr std::array<const char*, 5> bestScoreKeys{
        "bestScoreOneWay", "bestScoreTwoWay", "bestScoreTimeAttack", "bestScoreBomb", "bestScorePoliceChase"};
    static constexpr float resultDelay = 0.5f;  // seconds from deciding a result to showing it

    static inline RunLocal<Event<>> OnPaused, OnResumed;
    /// The player left a level's result for the next level, and the menus are to offer it.
    static inline RunLocal<bool> Mivo_Levelbasedsystem;
    static Ref<Mivo_GamePlayHandler> Instance();

    DayOrNight dayOrNight = DayOrNight::Day;
    Vec3 spawnLocation;
    float minimumSpeed = 20;  // sets the rolling start
    Ref<Mivo_CarCamera> Mivo_camera;
    Ref<Canvas> gameplayCanvas;
    Ref<Object> PoliceCar, bustedpanel, loadingPanel, camerachangebtn, shootbtn, shootbtn1;
    Ref<Object> LevelCompleteBar, Levelfailedbar, Nextbtns, skiplevelbtn;

    // The objectives: each a row, its text and its bar
    Ref<Object> SpeedImg, Drive_Km_Img, ShootCarsImg, Drive_mint_Img, NearMissImg;
    Ref<Object> Drive_Km_withSpeed_Img, DriveMint_withoutSpeed_Img;
    Ref<Label> SpeedTxt, Drive_Km_Txt, ShootCarsTxt, DriveTime_Txt, NearMiss_Txt;
    Ref<Label> Drive_Km_WithSpeed_Txt, DriveMint_WSP_Txt;
    Ref<Image> Speed_Fill, Drive_Km_Fill, ShootCars_Fill, DriveTime_Fill, NearMiss_Fill;
    Ref<Image> Drive_Km_WithSpeed_Fill, DriveMint_WSP_Fill;

    Mode mode = Mode::OneWay;
    Ref<Mivo_PlayerHandler> player;
    bool gameStarted = false, paused = false, isComplete = false;
    int trafficDestroy = 0;

    const RaceSelection& level() const;
    bool isNight() const override { return dayOrNight == DayOrNight::Night; }
    bool needsHeadlights() const { return isNight() || dayOrNight == DayOrNight::Rainy; }
    Ref<CarController> playerCar() const override;

    void Paused();
    void fire(bool held) { isFire = held; }
    void PoliceCarActivator() { PoliceCar->setActive(false); }
    /// Fails the level, unless it already has a result.
    void LevelFAilecustom(float delay);

    void RestartGame();
    void MainMenu();
    void Mivo_NextLevel();
    void Skip_level_onsuccess();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    void spawnCar();
    Routine holdControls();
    void fadeListenerIn() const;
    void fireGuns() const;
    Routine completeLevel();
    Routine failLevel(float delay);
    Routine gameOver(float realDelay);
    void leaveFor(std::string scene);

    // objectives.cpp
    void showObjectives() const;
    void updateObjectives() const;
    bool objectivesMet() const;
    void checkMission();

    Ref<Race_EnvSelection> obj;
    Ref<AudioSource> gameplaySoundtrack;
    std::vector<Ref<Gun>> gunhandle;
    Job startDelay_, leaving_;
    bool once = false;  // the result is decided
    bool isFire = false, isGameOver_ = false;
};

}  // namespace kerb
