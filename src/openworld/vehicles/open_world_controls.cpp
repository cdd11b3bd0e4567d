/*
 * Connects the player's input to the active car and shows that car's state on the screen. Each
 * frame the touch buttons drive the car if it may be controlled, and in the city the speed, drift,
 * air time and brake displays are then refreshed from it. The kit's axes are applied in the late
 * frame, after the buttons have written their inputs. Drift and air time share one pair of helpers
 * that show a plate at once and hide it after a delay.
 */
#include "openworld/vehicles/open_world_controls.h"

#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "kits/controls/touch_controls.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/open_world_car.h"
#include "vehicle/car_wheel.h"
#include "vehicle/shared_asset.h"

namespace kerb {
namespace {

constexpr float driftingSpeed = 30, stuntSpeed = 80;  // km/h
constexpr float driftRate = 5, airRate = 2;           // what a second adds to each read-out
// At the rates above, a drift appears after 0.8 seconds and a jump after 1 second.
constexpr int shortestDrift = 4, shortestAir = 2;     // worth showing
constexpr float featLingers = 1;                      // seconds

/// The player's car, if it is there to be driven.
Ref<Zavik_CarControllerV3> drivenCar() {
    const Ref<Zavik_SceneManager> manager = Zavik_SceneManager::existing();
    const Ref<Zavik_CarControllerV3> car = manager ? manager->activePlayerVehicle : nullptr;
    return car && car->live() && car->canControl && !car->externalController ? car : nullptr;
}

}  // namespace

const CarSettings& Zavik_UIController::ZavikSettings() const { return requiredAsset<Zavik_Settings_Original>(); }

Zavik_Settings_Original& Zavik_MobileButtons::ZavikSettings() const { return requiredAsset<Zavik_Settings_Original>(); }

TouchDriving::Steering Zavik_MobileButtons::steering() const {
    // The entries must stay in the order of MobileController, whose value is the index; at()
    // throws if a new mode has no entry here.
    return std::array{Steering::Buttons, Steering::Tilt, Steering::Wheel, Steering::Joystick}.at(
        int(ZavikSettings().mobileController));
}

bool Zavik_MobileButtons::keepsNOSButton() const { return scenes::activeName() == "OpenWorld_Scene"; }

void Zavik_MobileButtons::SetMobileController(int index) {
    using MobileController = Zavik_Settings_Original::MobileController;
    // The upper bound is the last enumerator, so a mode added after Joystick needs this test
    // changed too.
    if (index >= 0 && index <= int(MobileController::Joystick))
        ZavikSettings().mobileController = MobileController(index);
}

void Zavik_MobileButtons::ChangeCamera() {
    if (const Ref<Zavik_Camera> camera = Zavik_SceneManager::Instance()->activePlayerCamera) camera->ChangeCamera();
}

void Zavik_MobileButtons::onFrame() {
    TouchDriving::onFrame();
    if (const Ref<Zavik_CarControllerV3> driven = drivenCar()) drive(*driven);

    // Asks for the active car, not drivenCar(), so the displays keep updating while the player has
    // no control of it.
    const Ref<Zavik_CarControllerV3> car = Zavik_SceneManager::Instance()->activePlayerVehicle;
    if (!car) return;
    canUseNos = car->useNOS;
    if (!isOpenWorld) return;
    showSpeed(*car);
    showDrift(*car);
    showAirTime(*car);
    BrakeImage->colour = brakeInput > 0 ? colours::yellow : colours::white;
}

void Zavik_MobileButtons::showSpeed(const Zavik_CarControllerV3& car) {
    SpeedImageFiller->fillAmount = inverseLerp(0, car.maxspeed, car.speed);
    SpeedText->text = fmt::format("{} KM/H", int(car.speed));

    const Ref<MyOpenWorldManager> city = MyOpenWorldManager::Instance;
    const Ref<Object> stuntButton = MyGameManager::instance ? MyGameManager::instance->stuntbtn : nullptr;
    // During a mission the button is left as it is, neither shown nor hidden.
    if (city && !city->isInMission && stuntButton) stuntButton->setActive(car.speed >= stuntSpeed);
}

void Zavik_MobileButtons::showDrift(const Zavik_CarControllerV3& car) {
    if (car.speed > driftingSpeed && (car.RearLeftWheelCollider->skids() || car.RearRightWheelCollider->skids())) {
        DriftDistance += driftRate * time::delta();
        // Too short a drift leaves the plate untouched, so one still lingering from the drift
        // before can run out its time. A single frame without a skid starts the count again from
        // 0.
        if (DriftDistance < shortestDrift) return;
        showFeat(*DriftText, *DriftImage, DeactivateParent,
                 fmt::format("Drift Distance {} Merters", int(DriftDistance)));
    } else {
        DriftDistance = 0;
        endFeat(*DriftText, *DriftImage, DeactivateParent);
    }
}

void Zavik_MobileButtons::showAirTime(const Zavik_CarControllerV3& car) {
    if (car.INAIR) {
        airTime += airRate * time::delta();
        if (airTime < shortestAir) return;
        showFeat(*InAirText, *InAirImage, DeactivateParentAir, fmt::format("Air Time {} Seconds", int(airTime)));
    } else {
        airTime = 0;
        endFeat(*InAirText, *InAirImage, DeactivateParentAir);
    }
}

void Zavik_MobileButtons::showFeat(Label& label, Image& image, Job& hiding, const std::string& text) {
    // Cancels the hiding left over from an earlier feat, which would otherwise take the plate away
    // in the middle of this one.
    hiding.stop();
    label.text = text;
    label.object().parent()->setActive(true);
    image.colour = colours::yellow;
}

void Zavik_MobileButtons::endFeat(Label& label, Image& image, Job& hiding) {
    image.colour = colours::white;
    const Ref<Object> plate = label.object().parent();
    // This is reached in each frame without a feat. Testing running() lets the first timer finish
    // instead of starting it anew, and testing activeSelf() avoids timers for a plate that is
    // already hidden.
    if (plate->activeSelf() && !hiding.running()) hiding = callAfter(featLingers, [plate] { plate->setActive(false); });
}

void Zavik_V3_Keyboard_Inputs::onLateFrame() {
    const Ref<Zavik_CarControllerV3> car = drivenCar();
    if (!car) return;

    const float vertical = touch::axis("Vertical"), horizontal = touch::axis("Horizontal");
    const bool handbrake = touch::rawAxis("Jump") > 0, boost = touch::rawAxis("Fire3") > 0;
    // An input is written only when its axis is in use, so an idle kit leaves the buttons' values
    // standing. A vertical of -0.6 becomes a brake of 0.6 and does not touch the gas.
    if (vertical > 0) car->gasInput = vertical;
    if (vertical < 0) car->brakeInput = -vertical;
    if (horizontal != 0) car->steerInput = horizontal;
    if (handbrake) car->handbrakeInput = 1;
    if (boost) car->boostInput = 1;
    // Steering alone leaves the clutch as it was.
    if (vertical != 0 || handbrake || boost) car->clutchInput = 0;
}

}  // namespace kerb
