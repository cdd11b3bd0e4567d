/*
 * Burns a tank of nitro in timed steps and boosts a car for as long as it lasts. `ignite` and
 * `shutOff` guard the `isNitro` flag, so `engage` and `disengage` act once per burn however often
 * they are called. `engage` saves the car's values before replacing them, and `disengage` puts
 * them back. The drain can also end the burn, through `onEmpty` or `release`.
 */
#include "vehicle/nitro.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "openworld/vehicles/chase_camera.h"
#include "vehicle/car_controller.h"
#include "vehicle/touch_controls.h"

namespace kerb {
namespace {

constexpr float widening = 5, narrowing = -1;  // degrees a frame

}  // namespace

void NitroTank::resetNitro() {
    Nitro_value = fullTank;
    showLevel();
}

void NitroTank::showLevel() {
    for (const Ref<Image>& gauge : {nitrobtnimage, nitrobtnimage1}) {
        if (gauge) gauge->fillAmount = level();
    }
}

bool NitroTank::ignite() {
    if (std::exchange(isNitro, true)) return false;
    draining_ = run(drain());
    return true;
}

bool NitroTank::shutOff() {
    draining_.stop();
    return std::exchange(isNitro, false);
}

// A full tank goes from 300 to 0 in 60 steps and to -5 in the 61st; the 62nd finds it below zero
// and ends the burn. `level()` clamps, so the gauges show empty, not less.
Routine NitroTank::drain() {
    // Steps fall due by the clock, so that whole frames do not stretch them.
    for (float due = time::now() + drainInterval;; due += drainInterval) {
        co_await seconds(due - time::now());
        if (!canBurn() || Nitro_value < 0) break;
        Nitro_value -= nitrouse;
        showLevel();
    }
    // Let go of the job first: ending the burn may lead to `shutOff`, which would otherwise stop
    // the routine that is still running here.
    draining_ = {};
    Nitro_value < 0 ? onEmpty() : release();
}

bool CarNitro::engage(CarController& car, float topSpeed, Ref<Zavik_Camera> camera) {
    if (!ignite()) return false;
    car_ = car;
    camera_ = camera;
    lastPlayerspeed = std::exchange(car.maxspeed, topSpeed);
    lastPlayerEngineTorque = std::exchange(car.engineTorque, boostTorque);
    // The old brake torque is not saved, which is why `disengage` has to be given one.
    car.brakeTorque = boostTorque;
    isAlreadyDown = std::exchange(gas->pressing, true);
    showBoost(true);
    return true;
}

bool CarNitro::disengage(float brakeTorque) {
    if (!shutOff()) return false;
    if (car_) {
        car_->maxspeed = lastPlayerspeed;
        car_->engineTorque = lastPlayerEngineTorque;
        car_->brakeTorque = brakeTorque;
    }
    // The player may have put a finger on the gas since.
    const Ref<Control> pedal = gas ? gas->get<Control>() : nullptr;
    if (gas && !isAlreadyDown) gas->pressing = pedal && pedal->held();
    showBoost(false);
    return true;
}

void CarNitro::showBoost(bool on) {
    if (SpeedEffect) SpeedEffect->setActive(on);
    if (Nitrosound) on ? Nitrosound->play() : Nitrosound->stop();
    if (!camera_) return;
    camera_->TPSMinimumFOV = on ? Newmin_FOV : Oldmin_FOV;
    camera_->TPSMaximumFOV = on ? Newmax_FOV : Oldmax_FOV;
    // Two zooms at once would pull the same field both ways. Widening from 68 goes 73, 78, 83 and
    // stops past 82; narrowing ends at 54, one step past 55.
    zoom_.stop();
    zoom_ = run(stepFieldOfView(camera_, &Zavik_Camera::targetFieldOfView, on ? Newmax_FOV : Oldmin_FOV,
                                on ? widening : narrowing));
}

void CarNitro::showButtons(bool shown) {
    for (const Ref<Object>& button : {nitro_button, nitro_button1}) {
        if (button) button->setActive(shown);
    }
}

}  // namespace kerb
