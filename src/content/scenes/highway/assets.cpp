/*
 * Supplies the highway game's settings, its cars for sale and its wheels for sale. addAssets
 * registers one builder for each under the path that the asset's type names, and hands over the
 * functions themselves instead of finished assets. The builders draw on the showroom, the shared
 * effects and sounds, and the list of changeable wheels, so these must be available when a builder
 * runs.
 */
#include "highway/assets.h"

#include "content/scenes/highway/highway.h"
#include "content/scenes/highway/vehicles.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/music.h"
#include "content/sounds/synth.h"
#include "content/templates/effects.h"
#include "kits/layers.h"
#include "vehicle/customization.h"

namespace kerb::highway {
namespace {

Mivo_QuellonProperties properties() {
    return {
        ._minimumSpeedForGainScore = 80,
        ._minimumSpeedForHighSpeed = 120,
        ._minimumCollisionForGameOver = 11,
        ._defaultHQLights = true,
        ._defaultFlares = true,
        ._shakeCamera = true,
        ._tiltCamera = true,
        ._totalDistanceMoneyMP = 80,
        ._totalNearMissMoneyMP = 10,
        ._totalOverspeedMoneyMP = 3,
        ._totalOppositeDirectionMP = 6,
        .attachableSiren = siren(),
        .explosionEffect = effects::explosion(),
        .mainMenuClips = {sounds::music(sounds::Music::Menu)},
        .gameplayClips = {sounds::music(sounds::Music::Highway), sounds::music(sounds::Music::Action)},
        .buttonClickAudioClip = sounds::click(),
        .nearMissAudioClip =
            sound("Near Miss", 0.45f,
                  [](Track& track) {
                      track.hiss({.lowPass = 5000, .endLowPass = 500, .resonance = 0.4f, .attack = 0.04f});
                      track.tone({.start = 0.05f, .length = 0.2f, .pitch = 1319, .volume = 0.2f});
                  }),
        .labelSlideAudioClip = sounds::whoosh(),
        .countingPointsAudioClip = sounds::tick(),
        .bombTimerAudioClip = sound(
            "Bomb Timer", 0.12f, [](Track& track) { track.tone({.pitch = 1760, .wave = Wave::Square, .decay = 1}); }),
        .trafficCarsLayer = layers::trafficCar,
    };
}

Mivo_PlayerCars playerCars() {
    struct Offer {
        int showroomRow, price;
    };
    // Each pair is a showroom row and a price. The first car costs nothing, and the prices rise
    // from there in the order in which the cars are listed. The rows aren't checked against the
    // showroom.
    constexpr Offer offers[]{{2, 0}, {13, 3000}, {14, 6000}, {17, 11000}, {19, 18000}, {28, 30000}};
    Mivo_PlayerCars asset;
    for (const Offer& offer : offers)
        asset.cars.push_back({playerCar(fleet::showroom()[offer.showroomRow]), offer.price});
    return asset;
}

Mivo_Wheels wheels() {
    constexpr int priceStep = 150;
    Mivo_Wheels asset;
    for (const auto& spare : Zavik_ChangableWheels_Mivo::Instance()->wheels) {
        // The size is read before the new wheel goes in, so the first is free, the second costs
        // 150 and the third 300. Reordering the source list changes the prices.
        asset.wheels.push_back({spare.wheel, priceStep * int(asset.wheels.size())});
    }
    return asset;
}

}  // namespace

void addAssets() {
    resources::add(Mivo_QuellonProperties::path, properties);
    resources::add(Mivo_PlayerCars::path, playerCars);
    resources::add(Mivo_Wheels::path, wheels);
}

}  // namespace kerb::highway
