/*
 * Fades each lamp towards a brightness worked out every frame from the car's controls, and lets a
 * projector, a trail and a lens follow that one value. onStart() finds the car above the lamp and
 * the components beside it. onFrame() then picks a target by lamp type, moves the Light's
 * intensity towards it and hands the result on to the projector and the trail. The lens component
 * reads the same Light and knows nothing of the car. The blink timer belongs to the car, so its
 * indicators share one rhythm.
 */
#include "vehicle/car_lights.h"

#include "engine/render/light.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/car_controller.h"
#include "vehicle/create_audio_source.h"
#include "vehicle/highway_link.h"

namespace kerb {
namespace {

struct Beam {
    float intensity, range, spotAngle, dip;
};
constexpr Beam lowBeam{0.6f, 50, 90, 10}, highBeam{1, 200, 45, 0};

constexpr float fadeRate = 20;   // per second
constexpr float unseen = 0.01f;  // a fade ends here, so that a dark lamp costs nothing to draw
constexpr float tailLight = 0.3f;
constexpr float blinkPeriod = 1;  // seconds

// One lamp serves as brake light and tail light: 1 from `lightTouch` upwards, otherwise 0.3 with
// the low beam on and 0 without it.
float brakeLight(const CarController& car) {
    if (car.braking() >= CarController::lightTouch) return 1;
    return car.lowBeamHeadLightsOn ? tailLight : 0;
}

}  // namespace

void Zavik_Light_Mivo::onStart() {
    carController = getInParent<CarController>();
    const CarSettings& settings = carController->ZavikSettings();
    trailRenderer = get<TrailRenderer>();
    _light = get<Light>();
    _light->setEnabled(true);
    _light->intensity = 0;
    _light->illuminates = !settings.useLightsAsVertexLights;
    if (settings.useLightProjectorForLightingEffect) createProjector();
    if (lightType != LightType::Indicator) return;

    using Sources = Zavik_CreateAudioSource_Mivo;
    const std::string name = "Indicator Sound AudioSource";
    Object& car = carController->object();
    // The sound hangs on the car under one name, so the first indicator to start makes it and the
    // others find it.
    indicatorSound = Sources::find(car, name);
    if (!indicatorSound) {
        indicatorSound = Sources::NewAudioSource(car, name, 1, 3, 1, settings.indicatorClip, false, false, false);
    }
}

Vec3 Zavik_Light_Mivo::placeOnCar() const { return carController->object().pointToLocal(position()); }

void Zavik_Light_Mivo::createProjector() {
    projector = getInChildren<Projector>();
    if (!projector) projector = carController->ZavikSettings().projector.createUnder(object()).get<Projector>();
    // Other lamps pitch their spot 20 degrees down and face it away from the car, so one at z = -2
    // gets a yaw of 180. A headlight is left out because headlight() turns the whole lamp.
    if (lightType != LightType::HeadLight) projector->object().setLocalAngles({20, placeOnCar().z > 0 ? 0 : 180, 0});
}

void Zavik_Light_Mivo::onFrame() {
    const CarController& car = *carController;
    float target = 0;
    switch (lightType) {
        case LightType::HeadLight: target = headlight(); break;
        case LightType::BrakeLight: target = brakeLight(car); break;
        case LightType::ReverseLight: target = car.direction == -1; break;
        case LightType::Indicator: target = indicator(); break;
    }
    float& intensity = _light->intensity;
    // Covers a share of the remaining gap each frame. At 0.02 s a frame and an inertia of 1 the
    // share is 0.4, so a lamp going from 0 to 1 passes 0.4 and then 0.64.
    intensity = lerp(intensity, target, time::delta() * inertia * fadeRate);
    // Partial steps only close in on 0, and throwSpot() switches the projector off at exactly 0.
    if (target == 0 && intensity < unseen) intensity = 0;

    if (projector) throwSpot();
    if (trailRenderer) {
        trailRenderer->setEnabled(_light->enabled());
        trailRenderer->lifetime = 0.1f * clamp01(intensity);
    }
}

float Zavik_Light_Mivo::headlight() {
    if (!carController->lowBeamHeadLightsOn && !carController->highBeamHeadLightsOn) return 0;
    // High beam wins when both are on. With both off this is not reached, so the beam keeps its
    // last shape while it fades out.
    const Beam& beam = carController->highBeamHeadLightsOn ? highBeam : lowBeam;
    _light->range = beam.range;
    _light->spotAngle = beam.spotAngle;
    object().setLocalAngles({beam.dip, 0, 0});
    return beam.intensity;
}

float Zavik_Light_Mivo::indicator() {
    using enum CarController::IndicatorsOn;
    const auto indicatorsOn = carController->indicatorsOn;
    float& timer = carController->indicatorTimer;
    if (indicatorsOn == Off || timer >= blinkPeriod) timer = 0;
    if (indicatorsOn == Off) return 0;
    // A state that is neither Left nor Right passes this test, so lamps on both sides blink.
    if (const float x = placeOnCar().x; (indicatorsOn == Right && x < 0) || (indicatorsOn == Left && x > 0)) return 0;

    const bool lit = timer < blinkPeriod / 2;
    // A start is asked for only in the first 0.05 s of a blink, and a stop in its dark half. In
    // between the sound is left alone, so a clip that ends early is not started again.
    if (!lit || timer <= 0.05f) keepPlaying(*indicatorSound, lit);
    return lit;
}

void Zavik_Light_Mivo::throwSpot() {
    projector->setEnabled(_light->enabled() && _light->intensity > 0);
    const bool night = HighwayFlow::current && HighwayFlow::current->isNight();
    projector->colour = _light->colour.withAlpha(night ? _light->intensity : _light->intensity / 3);

    // The low beam's range of 50 gives 0 and the high beam's 200 gives 1, so the spot goes from 10
    // long and 40 degrees wide to 40 long and 30 degrees wide.
    const float reach = inverseLerp(lowBeam.range, highBeam.range, _light->range);
    projector->range = lerp(10, 40, reach);
    projector->fieldOfView = lerp(40, 30, reach);
}

void Zavik_LightEmission_Mivo::onStart() {
    sharedLight = get<Light>();
    if (lightRenderer && noTexture) lightRenderer->tint = colours::red;
}

void Zavik_LightEmission_Mivo::onFrame() {
    if (lightRenderer) lightRenderer->glow = sharedLight->enabled() ? sharedLight->intensity : 0;
}

void Zavik_LightEmission_Mivo::onDisable() {
    // The renderer keeps the last glow written to it, so the lens has to be put out here.
    if (lightRenderer) lightRenderer->glow = 0;
}

}  // namespace kerb
