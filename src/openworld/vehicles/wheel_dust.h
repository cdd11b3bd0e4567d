#pragma once

#include <span>

#include "engine/audio/audio_source.h"
#include "engine/core/colour.h"
#include "engine/scene/template.h"

namespace kerb {

class ParticleSystem;
struct WheelHit;

/// How a kind of ground looks and sounds under a tyre.
struct HitGround {
    std::string tag = "street";
    bool grounded = false;  // it raises dust even under a rolling wheel
    ClipPtr brakeSound, groundSound;
    Colour brakeColor;
};

/// The smoke or dust of one wheel, with its sound.
class WheelDust {
public:
    /// Takes on the look and sound of the ground. True when that is dusty.
    bool touch(const WheelHit& hit, std::span<const HitGround> grounds, bool squeals);
    /// Makes the effect, the first time, as a child of `vehicle`.
    void provide(const Template& effect, Object& vehicle, Vec3 position);
    void raise(float volume);
    /// Stops the dust and fades the sound.
    void settle();

private:
    Ref<ParticleSystem> Particle;
    Ref<AudioSource> sound_;
};

}  // namespace kerb
