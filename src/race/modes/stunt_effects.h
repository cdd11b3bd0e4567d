// What the stunt race shows of speed, weather and crashes.
#pragma once

#include "engine/scene/template.h"
#include "vehicle/nitro.h"

namespace kerb {

/// A nitro that only widens the view, for as long as its own tank lasts.
class Nitrofor_StuntMode : public NitroTank {
public:
    static inline Ref<Nitrofor_StuntMode> instance;

    void onButtonDown();
    void onButtonUp() override;

private:
    void onCreate() override;
    void zoom(float limit, float step);

    Job zoom_;
};

/// Makes the car camera's picture bloom when its object appears. Taking a nitro pickup ends that a little later.
class NitroBloom : public Component {
    void onEnable() override;
};

/// Blows its vehicle up when it is enabled.
class CrashBlast : public Component {
public:
    Template effect;
    float multiplier = 1;  // of the effect's size, and of the blast's force and reach

private:
    void onEnable() override;
};

/// Holds a camera's weather.
class WeatherControl_byCam : public Component {
public:
    Ref<Object> RainParticle, Snowparticle;

    void OnDisalbe();
};

}  // namespace kerb
