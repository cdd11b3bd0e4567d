/*
 * Drives an exhaust's smoke, flame, flame light and flame sound from the state of the car's
 * engine. Each frame sets the smoke first, then decides whether there is a flame and applies that
 * to particles, sound and light together. The time a flame has burnt is counted while it shows and
 * cleared by pressing the gas, which is what keeps a backfire short.
 */
#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "vehicle/car_attachments.h"
#include "vehicle/car_controller.h"
#include "vehicle/create_audio_source.h"

namespace kerb {
namespace {

constexpr float smokelessSpeed = 150;  // km/h
constexpr float backfireFromRPM = 5000, backfireToRPM = 5500;
constexpr float longestBackfire = 0.5f;  // seconds
constexpr float lightGas = 0.25f;

}  // namespace

void Zavik_Exhaust_Mivo::onStart() {
    carController = getInParent<CarController>();
    const CarSettings& settings = carController->ZavikSettings();
    // Leaving here keeps particle unset, and the frame update does nothing without it.
    if (settings.dontUseAnyParticleEffects) return object().destroy();

    particle = get<ParticleSystem>();
    if (!flame) return;
    flameLight = flame->getInChildren<Light>();
    if (flameLight) flameLight->illuminates = !settings.useLightsAsVertexLights;
    flameSource = Zavik_CreateAudioSource_Mivo::NewAudioSource(object(), "Exhaust Flame AudioSource", 10, 25, 1, {},
                                                               false, false, false);
}

void Zavik_Exhaust_Mivo::onFrame() {
    if (!particle) return;
    smoke();
    if (flame) showFlame(previewFlames || (carController->engineRunning && flaming()));
}

void Zavik_Exhaust_Mivo::smoke() {
    particle->emitting = carController->engineRunning && carController->speed < smokelessSpeed;
    const bool working = carController->throttle() > 0.05f;
    particle->rate = working ? 50 : 5;
    particle->speed = {working ? 2.5f : 0.5f};
    particle->size = {(working ? 5 : 2.5f) * smokeScale};
}

bool Zavik_Exhaust_Mivo::flaming() {
    const CarController& car = *carController;
    if (car.throttle() >= lightGas) flameTime = 0;
    // Lifting off at 6000 rpm shows nothing until the revs drop to 5500; the flame then lasts
    // until they pass 5000 or half a second of burning is used up.
    const bool backfiring = car.useExhaustFlame && car.engineRPM >= backfireFromRPM && car.engineRPM <= backfireToRPM &&
                            car.throttle() <= lightGas && flameTime <= longestBackfire;
    // A boost flame has no time limit. The car's boost() falls back to 1 when the tank is low or
    // the throttle is under half, which puts it out.
    return backfiring || car.boost() >= CarController::burningBoost;
}

void Zavik_Exhaust_Mivo::showFlame(bool on) {
    flame->emitting = on;
    if (on) {
        flameTime += time::delta();
        flame->startColour = carController->boost() >= CarController::burningBoost ? boostFlameColor : flameColor;
        // A new clip is picked only while the source is silent, so a sound is not swapped halfway
        // through.
        if (!flameSource->playing()) flameSource->clip = anyOf(carController->ZavikSettings().exhaustFlameClips);
    }
    keepPlaying(*flameSource, on);

    if (!flameLight) return;
    flameLight->colour = flame->startColour;
    flameLight->intensity = on ? flameSource->pitch * 3 * dice().range(0.25f, 1) : 0;
}

}  // namespace kerb
