// The nitro of the player's car in the city, and the buttons that fire a whole tank at a tap.
#pragma once

#include "vehicle/nitro.h"

namespace kerb {

class Label;
class MyOpenWorldManager;

/// On the car's HUD. An empty tank hides its buttons until it has filled up again.
class OpenWorldCustomNitro : public CarNitro {
public:
    static inline Ref<OpenWorldCustomNitro> instance;

    Ref<Zavik_Camera> myPlayerCamera;
    bool CanUseNos = true;
    int ADcount = 2;  // free shots left; every later one costs a video
    std::vector<Ref<Object>> AdIcons;
    std::vector<Ref<Label>> AdCountText;

    void onButtonDown();
    void onButtonUp() override;
    void resetNitro() override;
    void USENOSBRO();

private:
    void onCreate() override;
    void onEnable() override { NitroTank::resetNitro(); }
    void onStart() override { showShots(""); }
    void onDisable() override { release(); }
    bool canBurn() const override;
    void release() override;
    void onEmpty() override;
    Routine refill();
    Routine ResetNos();
    void ActivateSteeringNOS();
    void showShots(std::string_view prefix);

    Ref<Object> flames_;
};

/// The steering wheel's own NOS button. A video buys two more shots, as well as the one that it fires.
class SteeringNOSScenario : public Component {
public:
    static constexpr int freeShots = 2;

    int count = freeShots;
    bool CanNosUsingSteeringWheel = true;
    Ref<Label> ADCounts;
    Ref<Object> ADIcon;
    Ref<MyOpenWorldManager> myOpenWorldManager;

    void USENOSBRO();

private:
    void onStart() override { showShots(); }
    Routine ResetNos();
    void showShots();
};

}  // namespace kerb
