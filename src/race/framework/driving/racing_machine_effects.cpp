// What is seen and heard of a racing machine.
#include "engine/core/random.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particles.h"
#include "race/framework/driving/racing_machine.h"
#include "race/framework/driving/surfaces.h"
#include "race/framework/manager/sound_manager.h"
#include "race/framework/optional_parts.h"

namespace kerb::Pelto {
namespace {

constexpr float topGearHeadroom = 60;                 // above the top speed, so that the engine never sounds flat out
constexpr float engineSlew = 0.05f;                   // of pitch and volume, a frame
constexpr float crashSpeed = 5;                       // m/s
constexpr float silentCrash = 5, loudestCrash = 100;  // in the vehicle's unit
constexpr float idleVolume = 0.75f;
constexpr float roarPitch = 1.5f, roarRate = 2;  // the nitro's, and per second

void prepareLoop(Ref<AudioSource> source, ClipPtr clip) {
    if (!source) return;
    source->clip = std::move(clip);
    source->loop = source->positional = true;
}

}  // namespace

void RacingMachine::setUpEffects() {
    // At least two entries, because shiftGears reads gearSpeeds[currentGear] from gear 1 up. Entry
    // n is where gear n ends: six gears and a top speed of 240 give 0, 40, 80, 120, 160 and 200,
    // and the last is then replaced by 300.
    gearSpeeds.resize(std::max(numberOfGears, 2));
    for (std::size_t gear = 0; gear < gearSpeeds.size(); ++gear) {
        gearSpeeds[gear] = topSpeed * float(gear) / float(gearSpeeds.size());
    }
    gearSpeeds.back() = topSpeed + topGearHeadroom;

    prepareLoop(engineAudioSource, engineSound);
    prepareLoop(nitroAudioSource, nitroSound);
    if (engineAudioSource) engineAudioSource->play();

    hide({brakelightGroup});
    show(nitroGroup);
    if (nitroGroup) nitroFlames_ = nitroGroup->getAllInChildren<ParticleSystem>();
    // The flames stay in the scene but do not emit by themselves; showNitro releases their
    // particles one by one.
    for (const Ref<ParticleSystem>& flame : nitroFlames_) flame->emitting = false;
}

void RacingMachine::shiftGears() {
    const bool inTopGear = currentGear + 1 == int(gearSpeeds.size());
    // The wheel must roll forwards, so reversing does not climb through the gears. The highest
    // gear is one below the size of the table, which keeps the index inside it.
    if (!inTopGear && currentSpeed >= gearSpeeds[currentGear] && gearWheel().rpm() > 0) ++currentGear;
    // Entry 0 is zero, so a speed that is not negative never takes gear 1 any lower.
    if (currentSpeed < gearSpeeds[currentGear - 1]) --currentGear;

    if (!engineAudioSource) return;
    AudioSource& engine = *engineAudioSource;
    if (!engine.playing()) engine.play();  // it falls silent while its vehicle is hidden
    // The pitch climbs from 1 within each gear: 20 in a gear that ends at 40 aims for 1.5. The
    // slew hides the jump at a change of gear.
    engine.pitch = moveTowards(engine.pitch, currentSpeed / gearSpeeds[currentGear] + 1, engineSlew);
    engine.volume = moveTowards(engine.volume, clamp01(std::abs(motorInput) + idleVolume), engineSlew);
}

void RacingMachine::watchWheelSpin() {
    for (const Wheel& wheel : wheels) {
        // A wheel in the air has no hit and so never counts as slipping.
        const std::optional<WheelHit>& hit = wheel.collider->groundHit();
        wheel.tyre->shouldEmit =
            hit && (std::abs(hit->forwardSlip) >= forwardSlipLimit || std::abs(hit->sidewaysSlip) >= sidewaySlipLimit);
    }
}

void RacingMachine::showNitro(bool burning) {
    if (burning) {
        for (const Ref<ParticleSystem>& flame : nitroFlames_) flame->emit(1);
    }
    if (!nitroAudioSource) return;
    AudioSource& roar = *nitroAudioSource;
    if (burning && !roar.playing()) roar.play();
    // The roar fades out but is not stopped, so a new burn can swell from whatever volume is left.
    roar.volume = lerp(roar.volume, burning ? 1 : 0, roarRate * time::delta());
    roar.pitch = lerp(roar.pitch, burning ? roarPitch : 1, roarRate * time::delta());
}

void RacingMachine::onContactEnter(const Contact& contact) {
    if (length(contact.relativeVelocity) < crashSpeed || !SoundManager::instance || crashSounds.empty()) return;
    // The impact decides whether there is a sound, but the vehicle's own speed decides how loud:
    // 52.5 gives half volume.
    const float volume = inverseLerp(silentCrash, loudestCrash, currentSpeed);
    for (const ContactPoint& touch : contact.points) {
        SoundManager::instance->PlayClip(dice().pick(crashSounds), touch.point, volume, 1);
    }
}

}  // namespace kerb::Pelto
