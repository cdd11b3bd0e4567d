#pragma once

#include "race/framework/level/left_nitro_button.h"

namespace kerb {

class Camera;
class MissionDataHandler;

/// What surrounds the race in every race scene: the ways out, the doubled reward and a few effects.
class GameManager : public LeftNitroButton {
public:
    static inline Ref<GameManager> instance;

    std::shared_ptr<MissionDataHandler> _MissionDataHandler;
    Ref<Object> myPCamera;  // the camera that follows a car; the lens is at or below it
    Ref<Object> loading, PausePanel;
    Ref<Object> PlayerSpeedcam_panel, levelno_image;  // each holds its text in its first child
    Ref<Object> DoubleRewardPanel, RewardDoubledPanel;
    Ref<Object> steer, leftright;  // shown with the arrows, and with the steering wheel
    std::vector<Ref<Object>> coinPickups;
    float Nitro_value = 0;  // below 0, the simple nitro effect ends by itself

    Ref<Object> currentplayer;
    int level_reward = 0;
    bool RewardDoubled = false;
    bool controlsteering = true;             // by the wheel
    bool comflag = false, failfalg = false;  // the level was completed, or failed; the first stands

    void Pause();
    void Resume();
    // Each of these leaves behind the loading cover.
    void Home();
    /// Back to the city, with this level marked as played.
    void Restart();
    void Nextbtn();
    void Garage() { Home(); }
    void UnlockCarClaim() { Home(); }

    void OpenDoubleRewardPanel();
    /// Closes that offer.
    void DoubleReward();
    /// Pays the reward a second time, once.
    void Double_the_reward();
    void Skip_btn();

    void resetcar();
    void ControlChanger();
    void SpawnPickupCoin();
    void PlayerSpeed_Cam();

    /// The lens of `myPCamera`, shown or not.
    Ref<Camera> lens() const;
    void shakecam();
    void NitroBoosterDown();
    void NitroBoosterUp();

private:
    void onCreate() override;
    void onStart() override;
    void leaveFor(std::string scene);
    void delaysetback();
    Routine payAgain();
    Routine watchNitro();

    Job nitroTimer_, zoom_, departure_;
};

}  // namespace kerb
