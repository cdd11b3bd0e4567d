// What the city's, the races' and the stunt race's nitros share.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

class AudioSource;
class CarController;
class DrivingButton;
class Image;
class Zavik_Camera;

/// Moves a camera's field of view by `step` a frame until it is past `limit`.
template <class Lens> Routine stepFieldOfView(Ref<Lens> camera, float Lens::* field, float limit, float step) {
    while (camera && (limit - (*camera).*field) * step >= 0) {
        (*camera).*field += step;
        co_await nextFrame();
    }
}

/// A tank that drains in steps while the nitro burns. A full one lasts 6.2 s.
class NitroTank : public Component {
public:
    static constexpr float fullTank = 300;
    static constexpr float drainInterval = 0.1f;  // seconds

    float Nitro_value = fullTank;
    float nitrouse = 5;  // a step
    bool isNitro = false;
    Ref<Image> nitrobtnimage, nitrobtnimage1;  // gauges; either may be missing

    /// 0..1.
    float level() const { return clamp01(Nitro_value / fullTank); }
    virtual void onButtonUp() = 0;
    virtual void resetNitro();

protected:
    void onEnable() override { NitroTank::resetNitro(); }
    // Each is false, and does nothing, when the nitro already is that way.
    bool ignite();
    bool shutOff();
    void showLevel();

private:
    /// Asked before every step; false releases the nitro.
    virtual bool canBurn() const { return true; }
    /// Ends the burn however the car stands, as the drain does when it stops.
    virtual void release() { onButtonUp(); }
    virtual void onEmpty() { release(); }
    Routine drain();

    Job draining_;
};

/// A nitro that boosts a car: it lifts the top speed and the torque, holds the gas down and widens the view.
class CarNitro : public NitroTank {
public:
    static constexpr float boostTorque = 25000;  // N·m, of the engine and the brakes

    Ref<DrivingButton> gas;
    // Any of these may be missing.
    Ref<Object> nitro_button, nitro_button1, SpeedEffect;
    Ref<AudioSource> Nitrosound;
    // The car camera's bounds without and with the nitro.
    float Oldmin_FOV = 55, Oldmax_FOV = 68, Newmin_FOV = 72, Newmax_FOV = 82;

    void showButtons(bool shown);

protected:
    /// False when it was burning already, so that the boosted values are never saved as the car's own.
    bool engage(CarController& car, float topSpeed, Ref<Zavik_Camera> camera);
    /// Gives the car its own values back, and `brakeTorque`. False when it was not burning.
    bool disengage(float brakeTorque);

private:
    void showBoost(bool on);

    Ref<CarController> car_;
    Ref<Zavik_Camera> camera_;
    float lastPlayerspeed = 0, lastPlayerEngineTorque = 0;
    bool isAlreadyDown = false;  // the gas, before the nitro
    Job zoom_;
};

}  // namespace kerb
