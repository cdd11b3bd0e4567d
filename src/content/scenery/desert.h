// Red rock country.
#pragma once

#include "content/scenery/scenery.h"
#include "engine/core/random.h"

namespace kerb::backdrops {

/// A flat-topped tower of rock, on a skirt of its own rubble that reaches 1.6 times as far as `radius`.
void mesa(MeshBuilder& mesh, Vec3 base, float radius, float height, Random& random);
/// A natural bridge, with 30 m between its feet, for a road to run under along `pose`.
void arch(SceneryBuilder& scenery, const Pose& pose, Random& random);

}  // namespace kerb::backdrops

/// None of these is solid.
namespace kerb::props {

const Prop& cactus(int variant = 0);   // 5 m
const Prop& boulder(int variant = 0);  // 2.5 m across
const Prop& scrub();

}  // namespace kerb::props
