// What the effects are made of. Each layer is a particle system, returned for the caller to tune.
#pragma once

#include "content/templates/effect_sprites.h"
#include "engine/render/particles.h"
#include "engine/scene/template.h"

namespace kerb::effects {

inline const Quat upwards = euler(-90, 0, 0);

/// The run's one template of that name.
Template shared(const std::string& name, Template::Builder build);

/// Puffs that swell, turn and thin away.
ParticleSystem& addSmoke(Object& object, Colour colour);
/// Light that adds to the picture, cooling from one colour to the other.
ParticleSystem& addGlow(Object& object, Colour hot, Colour cool, TexturePtr sprite = sprites::flare());
/// White-hot streaks that fall.
ParticleSystem& addSparks(Object& object);
/// Tumbling bits.
ParticleSystem& addChips(Object& object, Colour colour);
/// Makes a system throw out `count` particles once, in every direction within `coneAngle`.
ParticleSystem& once(ParticleSystem& system, int count, float coneAngle = 180);

}  // namespace kerb::effects
