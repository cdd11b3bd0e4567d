// The sounds that run for as long as the car does.
#include "engine/core/random.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_wheel.h"
#include "vehicle/create_audio_source.h"

namespace kerb {
namespace {

using Sources = Zavik_CreateAudioSource_Mivo;

constexpr float fullPitchRPM = 7000;                       // for every engine alike
// Multiplied by the step length to give the share of the remaining gap that one call closes.
constexpr float pitchRate = 50;                            // per second
constexpr float loudestWind = 300, loudestReversing = 60;  // km/h
constexpr float loudestBrakeRPM = 50;
constexpr float stalledPitch = 0.1f;
constexpr float turboCutoff = 10000;  // Hz

}  // namespace

// onCreate must call this before the first frame and before onEnable, because playSounds and
// onEnable use these sources without a null check.
void CarController::createSounds() {
    const CarSettings& settings = ZavikSettings();
    engineSoundOn = Sources::newLoop(object(), "Engine Sound On AudioSource", 5, 50, 0, engineClipOn);
    engineSoundOff = Sources::newLoop(object(), "Engine Sound Off AudioSource", 5, 25, 0, engineClipOff);
    engineSoundIdle = Sources::newLoop(object(), "Engine Sound Idle AudioSource", 5, 25, 0, engineClipIdle);
    reversingSound = Sources::newLoop(object(), "Reverse Sound AudioSource", 1, 10, 0, settings.reversingClip);
    windSound = Sources::newLoop(object(), "Wind Sound AudioSource", 1, 10, 0, settings.windClip);
    brakeSound = Sources::newLoop(object(), "Brake Sound AudioSource", 1, 10, 0, settings.brakeClip);
    hornSound = Sources::newLoop(object(), "Horn/Siren Sound AudioSource", 5, 50, 1, hornOrSiren());
    createBoostSounds();
}

void CarController::createBoostSounds() {
    const CarSettings& settings = ZavikSettings();
    // Each source is made only if its feature is on and it does not exist yet, so a repeated call
    // adds what is missing and doubles nothing.
    if (useNOS && !NOSSound) NOSSound = Sources::newLoop(object(), "NOS Sound AudioSource", 5, 10, 1, settings.NOSClip);
    if (useTurbo && !turboSound) {
        turboSound = Sources::newLoop(object(), "Turbo Sound AudioSource", 0.1f, 0.5f, 0, settings.turboClip);
        Sources::NewHighPassFilter(turboSound, turboCutoff);
    }
    if ((useNOS || useTurbo) && !blowSound) {
        // Made without a clip, since playBlowOff picks one for each blow. Turbo and NOS share this
        // source.
        blowSound = Sources::NewAudioSource(object(), "NOS Blow", 1, 10, 1, {}, false, false, false);
    }
}

void CarController::playSounds() {
    const CarSettings& settings = ZavikSettings();
    // Grows evenly with speed: 150 km/h gives half of maxWindSoundVolume, and from 300 km/h on it
    // stays at the full value.
    windSound->volume = clamp01(speed / loudestWind) * settings.maxWindSoundVolume;
    windSound->pitch = dice().range(0.9f, 1);

    const WheelCollider& left = FrontLeftWheelCollider->wheelCollider();
    const WheelCollider& right = FrontRightWheelCollider->wheelCollider();
    // Both front wheels at full brakeTorque count as 1. With a brakeTorque of 2000, wheels at 1500
    // and 500 give 2000 / 4000 = 0.5.
    const float pressure = inverseLerp(0, 2 * brakeTorque, left.brakeTorque + right.brakeTorque);
    // The wheel speed factor fades the sound out as the car stops: at 25 rpm it is half as loud,
    // and a wheel that stands still is silent however hard the brake is pressed.
    brakeSound->volume =
        direction == 1 ? settings.maxBrakeSoundVolume * pressure * clamp01(left.rpm() / loudestBrakeRPM) : 0;

    keepPlaying(*hornSound, highBeamHeadLightsOn);
    ApplyEngineSound();
}

void CarController::ApplyEngineSound() {
    const std::array layers{engineSoundOn, engineSoundOff, engineSoundIdle};
    // Capped at 1 so that a long step lands on the target instead of passing it: 0.01 s gives 0.5,
    // and 0.02 s or more gives 1.
    const float rate = clamp01(pitchRate * time::stepLength);
    if (!engineRunning) {
        for (const Ref<AudioSource>& layer : layers) layer->pitch = lerp(layer->pitch, 0, rate);
        const auto stalled = [](const Ref<AudioSource>& layer) { return layer->pitch <= stalledPitch; };
        // The three loops are stopped together, once the last of them is down to stalledPitch, and
        // the return then skips the pitch and volume work below.
        if (std::ranges::all_of(layers, stalled)) {
            for (const Ref<AudioSource>& layer : layers) layer->stop();
            return;
        }
    }
    const float pitch = lerp(minEngineSoundPitch, maxEngineSoundPitch, engineRPM / fullPitchRPM);
    for (const Ref<AudioSource>& layer : layers) {
        // Only a running engine may restart a loop, or the ones stopped above would start again.
        if (engineRunning) keepPlaying(*layer, true);
        layer->pitch = lerp(layer->pitch, pitch, rate);
    }
    const auto bounded = [&](float volume) { return clamp(volume, minEngineSoundVolume, maxEngineSoundVolume); };
    // Full at 0 rpm and gone at half of maxEngineRPM. It must be set before engineSoundOff, which
    // reads it.
    engineSoundIdle->volume = lerp(maxEngineSoundVolume, 0, engineRPM / (0.5f * maxEngineRPM));
    engineSoundOn->volume = bounded(throttle());
    // Takes what the throttle and the idle layer leave: a throttle of 0.2 and an idle volume of
    // 0.5 give 0.3, before the bounds apply.
    engineSoundOff->volume = bounded(1 - throttle() - engineSoundIdle->volume);
}

void CarController::playReversingSound() {
    keepPlaying(*reversingSound, direction == -1);
    // One figure serves as both volume and pitch: reversing at 30 km/h sets each to 0.5.
    reversingSound->volume = reversingSound->pitch = direction == -1 ? clamp01(speed / loudestReversing) : 0;
}

void CarController::playBlowOff() {
    // blowSound exists only if NOS or turbo was on when createBoostSounds ran, so call this only
    // then.
    blowSound->clip = anyOf(ZavikSettings().blowoutClip);
    if (blowSound->clip) blowSound->play();
}

}  // namespace kerb
