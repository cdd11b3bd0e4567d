/*
 * Passes keys and touch controls on to the bike being ridden and shows that bike's state on the
 * HUD. Touch calls write to the bike at once, while `onFrame` reads the keys each frame and lets
 * `ride` write them wherever touch has not claimed the axis. `BikeSwitch` picks one of several
 * bikes and binds the camera to it through `follow`. `target` and `bikeScript` have to be set
 * together, since `onFrame` tests the first and then uses the second.
 */
#include "openworld/vehicles/bike_camera.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_system.h"
#include "kits/controls/actions.h"
#include "openworld/vehicles/bike_control.h"
#include "openworld/vehicles/bike_parts.h"
#include "openworld/vehicles/chase_camera.h"

namespace kerb {
namespace {

constexpr int stuntSpeed = 71;
constexpr float resetForce = 500000;  // N, for one step
constexpr float resetInterval = 2;    // seconds

}  // namespace

void BikeCamera::follow(BikeControl& bike) {
    target = bike.object();
    bikeScript = bike;
    myRigidbody = bike.get<RigidBody>();
    BikerMan = bike.bikeSetting.bikerMan;
    cameraSwitchView = bike.bikeSetting.cameraSwitchView;
    // The new bike may have fewer views than the last, so the index goes back to the chase view.
    Switch = 0;
    if (BikeUsingZavikCam) BikeUsingZavikCam->playerCar = target;
}

void BikeCamera::BikeAccelForward(float value) {
    if (bikeScript) bikeScript->accelFwd = value;
    CheckMobileInputAccel(value);
}

void BikeCamera::BikeAccelBack(float value) {
    // The sign matters: `takeInputs` uses `accelBack` as the throttle itself, so reverse has to
    // arrive negative, like the -1 that `ride` writes.
    if (bikeScript) bikeScript->accelBack = value;
    CheckMobileInputAccel(value);
}

void BikeCamera::BikeSteer(float value) {
    if (bikeScript) bikeScript->steerAmount = value;
    CheckMobileInputSteer(value);
    if (tommyPrisonAnimator) tommyPrisonAnimator->setFloat("Right", value);
}

void BikeCamera::BikeHandBrake(bool held) {
    // Remembered here because `ride` rewrites `brake` every frame; without it a held button would
    // count only until the next one.
    mobileHandBrake_ = held;
    if (bikeScript) bikeScript->brake = held;
}

void BikeCamera::BikeShift(bool held) {
    if (bikeScript) bikeScript->shift = held;
}

void BikeCamera::Turns(bool dusty) {
    // Needs a bike with at least one entry in `hitGround`, as `at` throws on an empty list. The
    // stiffness reaches the rear tyre alone, because `grip` reads it anew each step and the front
    // took its copy in `onCreate`.
    bikeScript->bikeSetting.hitGround.at(0).grounded = dusty;
    bikeScript->bikeSetting.stiffness = 3;
}

void BikeCamera::CameraSwitch() {
    if (bikeScript) cameraSwitchView = bikeScript->bikeSetting.cameraSwitchView;
    // With two extra views it runs 0, 1, 2, 0; with none it stays at 0.
    if (++Switch > int(cameraSwitchView.size())) Switch = 0;
}

void BikeCamera::RestBike() {
    if (restTime > 0 || !myRigidbody) return;
    myRigidbody->addForce(axis::up * resetForce);
    myRigidbody->turnTo(euler(0, object().angles().y, 0));
    restTime = resetInterval;
}

void BikeCamera::PoliceLightSwitch() {
    PLValue = 1 - PLValue;
    if (const Ref<PoliceLights> lights = target->get<PoliceLights>()) lights->activeLight = PLValue == 1;
}

void BikeCamera::onStart() {
    zooms_ = scenes::activeName() != SceneNameToCheck || SceneNameToCheck.empty();
    if (BikeUsingZavikCam) BikeUsingZavikCam->zooms = !zooms_;  // the lens widens with the bike's speed alone
}

void BikeCamera::readKeys() {
    // Zeros are written instead of just returning, because the bike keeps the last values it was
    // given. Axes held by touch are not affected.
    if (keyGate && keyGate->live() && !ui::reachable(*keyGate)) return ride(0, 0, false);
    ride(input::rawAxis("Vertical"), input::rawAxis("Horizontal"), input::held(actions::handbrake));
    if (readsKeys && input::pressed(actions::respawn)) RestBike();
    if (readsKeys && input::pressed(Key::E)) PoliceLightSwitch();
    if (readsKeys && input::pressed(actions::camera)) CameraSwitch();
}

void BikeCamera::onFrame() {
    if (!target) return;
    audio::rideIn(target);
    readKeys();
    restTime = moveTowards(restTime, 0, time::delta());
    showReadouts();

    if (BikeUsingZavikCam)
        BikeUsingZavikCam->cameraMode = Switch ? Zavik_Camera::CameraMode::FPS : Zavik_Camera::CameraMode::TPS;
    if (const Ref<Camera> lens = getInChildren<Camera>(); lens && zooms_) {
        // 60 degrees at rest, 75 at a speed of 150, and 90 from 300 upwards.
        lens->fieldOfView = clamp(bikeScript->speed / 10 + 60, 60, 90);
    }
}

/// Or the bike would ride off by itself on the keys that were down when its rider left.
void BikeCamera::onDisable() {
    if (bikeScript) ride(0, 0, false);
    audio::rideIn(nullptr);
}

void BikeCamera::ride(float vertical, float horizontal, bool handbrake) {
    if (!mobileInputAccel) {
        bikeScript->accelFwd = vertical > 0 ? 1 : 0;
        bikeScript->accelBack = vertical < 0 ? -1 : 0;
    }
    if (!mobileInputSteer) bikeScript->steerAmount = horizontal;
    bikeScript->brake = mobileHandBrake_ || handbrake;
}

void BikeCamera::showReadouts() {
    const BikeControl& bike = *bikeScript;
    const int speed = int(bike.speed);
    if (BikeUI.speedText) BikeUI.speedText->text = fmt::format("{} KM/H", speed);
    if (BikeUI.SpeedBarFiller)
        BikeUI.SpeedBarFiller->fillAmount = clamp01(bike.speed / bike.bikeSetting.LimitForwardSpeed);
    for (const Ref<Image>& bar : {BikeUI.barShiftGUI, BikeUI.barShiftGUI1}) {
        if (bar) bar->fillAmount = bike.powerShift / 100;
    }
    // When `offersStunts` says no, the button is left as it is, not hidden.
    if (StuntBtnBike && offersStunts && offersStunts()) StuntBtnBike->setActive(speed >= stuntSpeed);
}

void BikeSwitch::CurrentBikeActive(int index) {
    // `at` throws on a bad index before the camera or any bike has been changed.
    const Ref<BikeControl> chosen = Bikes.at(index);
    MyCamera->get<BikeCamera>()->follow(*chosen);
    for (const Ref<BikeControl>& bike : Bikes) bike->activeControl = bike == chosen;
}

}  // namespace kerb
