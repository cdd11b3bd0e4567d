// The stunt-jump scene: one car, one leap, and a reward that doubles with every landing.
#pragma once

#include "engine/scene/template.h"
#include "race/framework/level/left_nitro_button.h"

namespace kerb {

class AudioSource;
class Label;
class Zavik_Camera;

/// Runs a visit. Each visit takes the next course and the next car.
class StuntModeHandler : public LeftNitroButton {
public:
    static inline Ref<StuntModeHandler> instance;

    std::vector<Template> Cars;
    std::vector<Ref<Object>> StuntMission, CarsPos;  // the courses, and where the car starts on each
    Ref<Object> SpawnedPlayerCarParent;
    Ref<Zavik_Camera> zavik_Camera;
    Ref<Object> citySkybox, desertSkybox;  // each carries an `Atmosphere`
    Ref<Object> LoadingScreen, PausePanel, JumpResultPanel, objectivePanel;
    Ref<Label> JumpResultText, RewardText;
    Ref<AudioSource> WinSound, PointsCollectSound;
    // Without saved data, the course and car to play.
    bool isDebugMode = false;
    int stuntMissionForDebug = 0;

    /// "win", or anything else for a failure. Only the first of a visit counts.
    void StuntResult(std::string_view result);
    bool decided() const { return decided_; }
    /// Pays the next win's reward and doubles the one after, up to a cap.
    void GiveReward();
    void PauseGame(bool pause);
    void BackToCitySceneLoad();
    void Restart();
    void ResetCar();

private:
    void onCreate() override;
    void onStart() override;
    void begin(int course, int car);
    Routine showResult();
    void leaveFor(std::string scene);

    int currentReward = 0;  // of the next win
    bool decided_ = false;
};

/// On a course: its track and its sky come and go with it.
class StuntMissionHandler : public Component {
public:
    Ref<Object> missionTrack;
    bool useDesertSkybox = false;

private:
    void onEnable() override;
    void onDisable() override;
};

/// On the player's car: what the course's trigger volumes do. Each counts once.
class PointsCounter : public Component {
public:
    int pointsCollected = 0;
    bool ShouldPlayCollectSound = true;

private:
    void onTriggerEnter(Collider& other) override;
    /// False for a volume that is none of the course's.
    bool meet(const Object& volume);
    void shakeCamera();
};

}  // namespace kerb
