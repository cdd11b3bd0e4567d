#pragma once

#include "engine/scene/component.h"

namespace kerb {

class Animator;
class BikeControl;
class Control;
class Image;
class Label;
class RigidBody;
class Zavik_Camera;

/// Sits on the camera that follows the ridden bike. It hands the player's controls to that bike and fills its HUD.
class BikeCamera : public Component {
public:
    /// Any may be missing.
    struct BikeUIClass {
        Ref<Label> speedText;
        Ref<Image> SpeedBarFiller, barShiftGUI, barShiftGUI1;
    };

    // Whoever seats the player sets these, and the chase camera's `playerCar`; or calls `follow`.
    Ref<Object> target, BikerMan;
    Ref<BikeControl> bikeScript;
    Ref<RigidBody> myRigidbody;

    Ref<Zavik_Camera> BikeUsingZavikCam;
    Ref<Animator> tommyPrisonAnimator;  // a passenger, who leans with the steering
    BikeUIClass BikeUI;
    Ref<Control> keyGate;  // while a menu covers this control, the keys are the menu's
    Ref<Object> StuntBtnBike;
    /// Whether speed may show and hide the stunt button: in the city, outside missions.
    std::function<bool()> offersStunts;
    bool readsKeys = true;         // to reset, to change the view and to switch the police lights
    std::string SceneNameToCheck;  // where the field of view is left alone

    std::vector<Ref<Object>> cameraSwitchView;
    int Switch = 0;  // 0 is the chase view, and the rest are `cameraSwitchView`
    int PLValue = 0;

    void follow(BikeControl& bike);

    // For the touch controls. A value of 0 gives the keys their say again.
    void BikeAccelForward(float value);
    void BikeAccelBack(float value);
    void BikeSteer(float value);
    void CheckMobileInputAccel(float value) { mobileInputAccel = value != 0; }
    void CheckMobileInputSteer(float value) { mobileInputSteer = value != 0; }
    void BikeHandBrake(bool held);
    void BikeShift(bool held);
    /// Dust from the first kind of ground, and a rear tyre that grips harder from then on.
    void Turns(bool dusty);
    void CameraSwitch();
    /// Throws the bike up and rights it, facing the way the camera does.
    void RestBike();
    void PoliceLightSwitch();

private:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    void readKeys();
    void ride(float vertical, float horizontal, bool handbrake);
    void showReadouts();

    float restTime = 0;  // seconds until it may be reset again
    bool mobileInputAccel = false, mobileInputSteer = false, mobileHandBrake_ = false;
    bool zooms_ = true;
};

/// Lets one camera ride any of several bikes.
class BikeSwitch : public Component {
public:
    std::vector<Ref<BikeControl>> Bikes;
    Ref<Object> MyCamera;

    void CurrentBikeActive(int index);
};

}  // namespace kerb
