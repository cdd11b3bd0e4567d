#pragma once

#include "openworld/vehicles/open_world_car_settings.h"
#include "vehicle/touch_controls.h"

namespace kerb {

class Image;
class Label;
class Zavik_CarControllerV3;

/// A button of the controls in the city and the races.
class Zavik_UIController : public DrivingButton {
    const CarSettings& ZavikSettings() const override;
};

/// The controls of the player's car in the city and the races. In the city they also show speed, drifts and jumps.
class Zavik_MobileButtons : public TouchDriving {
public:
    bool isOpenWorld = false;
    bool canUseNos = false;
    Ref<Image> BrakeImage, DriftImage, InAirImage, SpeedImageFiller;
    Ref<Label> SpeedText;
    Ref<Label> DriftText, InAirText;  // shown and hidden by their parents
    float DriftDistance = 0, airTime = 0;

    /// By the value of a `MobileController`; any other index does nothing.
    void SetMobileController(int index);
    void ChangeCamera();

private:
    void onFrame() override;
    Zavik_Settings_Original& ZavikSettings() const override;
    Steering steering() const override;
    bool keepsNOSButton() const override;

    void showSpeed(const Zavik_CarControllerV3& car);
    void showDrift(const Zavik_CarControllerV3& car);
    void showAirTime(const Zavik_CarControllerV3& car);
    void showFeat(Label& label, Image& image, Job& hiding, const std::string& text);
    void endFeat(Label& label, Image& image, Job& hiding);

    Job DeactivateParent, DeactivateParentAir;
};

/// Lets the touch-control kit's axes drive the player's car, over whatever the buttons say.
class Zavik_V3_Keyboard_Inputs : public Component {
    void onLateFrame() override;
};

}  // namespace kerb
