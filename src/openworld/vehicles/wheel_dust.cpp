/*
 * Gives one wheel its dust and tyre sound. provide() makes the effect once, touch() sets colour
 * and clip for the ground, and raise() or settle() then starts it or fades it. Without an effect
 * the last three do nothing.
 */
#include "openworld/vehicles/wheel_dust.h"

#include "engine/physics/wheel_collider.h"
#include "engine/render/particles.h"

namespace kerb {

void WheelDust::provide(const Template& effect, Object& vehicle, Vec3 position) {
    if (Particle || !effect) return;
    Object& object = effect.createUnder(vehicle);
    object.name = "WheelParticle";
    object.setPosition(position);
    Particle = object.get<ParticleSystem>();
    Particle->emitting = false;
    sound_ = object.add<AudioSource>(nullptr, 0);
    sound_->positional = true;
    sound_->minDistance = 6;
    sound_->maxDistance = 50;
}

bool WheelDust::touch(const WheelHit& hit, std::span<const HitGround> grounds, bool squeals) {
    const auto ground = std::ranges::find(grounds, hit.collider->object().tag, &HitGround::tag);
    if (ground == grounds.end() || !Particle) return false;
    Particle->startColour = ground->brakeColor.withAlpha(Particle->startColour.a);
    Particle->endColour = ground->brakeColor.withAlpha(0);
    // The clip changes only while nothing plays. A squeal therefore stops a different sound first,
    // whereas a rolling sound waits until the current one has ended.
    if (squeals && sound_->clip != ground->brakeSound) sound_->stop();
    if (!sound_->playing()) sound_->clip = squeals ? ground->brakeSound : ground->groundSound;
    return ground->grounded;
}

void WheelDust::raise(float volume) {
    if (!Particle) return;
    Particle->emitting = true;
    sound_->volume = volume;
    if (sound_->clip && !sound_->playing()) sound_->play();
}

void WheelDust::settle() {
    if (!Particle) return;
    Particle->emitting = false;
    sound_->volume = lerp(sound_->volume, 0, 10 * time::delta());
}

}  // namespace kerb
