#pragma once

#include "engine/scene/template.h"

/// Particle effects that every mode shares. Each root carries a `ParticleSystem` and emits along its forward axis
/// unless it says otherwise.
namespace kerb::effects {

// These play once, with their sound, and remove themselves.
Template explosion();
Template bulletImpact();
Template splinters();
Template sparkle();
/// The size of a sparkle over a vehicle, at which it does not hide the road.
inline constexpr float sparkleOverVehicle = 0.45f;
Template confetti();

// These wait for `play`.
Template sparks();
Template muzzleFlash();

// These run until stopped.
/// Rises from a skidding tyre: white smoke, sand or grass.
Template groundDust(unsigned colourHex);
Template exhaustSmoke();
Template exhaustFlame();
Template nitroFlame();
/// These two rise.
Template engineSmoke();
Template fire();
/// Falls all round its object; put it on the camera.
Template rain();
Template snowfall();

}  // namespace kerb::effects
