// The highway's settings, cars and wheels. Each is loaded once, so what is written into one lasts for the run.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/colour.h"
#include "engine/scene/template.h"
#include "vehicle/shared_asset.h"

namespace kerb {

struct Mivo_QuellonProperties {
    static constexpr char path[] = "Mivo_Assets/Mivo_QuellonProperties";
    static Mivo_QuellonProperties& Instance() { return requiredAsset<Mivo_QuellonProperties>(); }

    int _minimumSpeedForGainScore = 0, _minimumSpeedForHighSpeed = 0;  // km/h
    int _minimumCollisionForGameOver = 0;                              // m/s between the two cars
    Colour _defaultBodyColor = colours::clear;                         // clear leaves each car its own paint
    bool _defaultBloom = false, _defaultHQLights = false, _defaultFlares = false;
    bool _shakeCamera = false, _tiltCamera = false;

    // Coins for a kilometre, a near miss, a second at high speed and a second against the traffic
    int _totalDistanceMoneyMP = 0, _totalNearMissMoneyMP = 0, _totalOverspeedMoneyMP = 0;
    int _totalOppositeDirectionMP = 0;

    Template attachableSiren, explosionEffect;
    std::vector<ClipPtr> mainMenuClips, gameplayClips;
    ClipPtr buttonClickAudioClip, nearMissAudioClip, labelSlideAudioClip, countingPointsAudioClip, bombTimerAudioClip;
    Layer trafficCarsLayer = 0;
};

struct Mivo_PlayerCars {
    struct Cars {
        Template playerCar;
        int price = 25000;
    };

    static constexpr char path[] = "Mivo_Assets/Mivo_PlayerCars";
    static Mivo_PlayerCars& Instance() { return requiredAsset<Mivo_PlayerCars>(); }

    std::vector<Cars> cars;
};

struct Mivo_Wheels {
    struct Wheels {
        Template wheel;
        int price = 0;
    };

    static constexpr char path[] = "Mivo_Assets/Mivo_Wheels";
    static Mivo_Wheels& Instance() { return requiredAsset<Mivo_Wheels>(); }

    std::vector<Wheels> wheels;
};

}  // namespace kerb
