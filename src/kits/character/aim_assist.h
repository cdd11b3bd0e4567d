#pragma once

#include "kits/character/health.h"

namespace kerb {

/// Where a shot along a line of sight should go.
struct Aim {
    Vec3 point;
    Ref<Health> target;  // if the assist found one
};

/// Leans to whatever draws aim, is in plain view and lies within `tolerance` degrees of the line; failing that, it is
/// where the line ends. Thumbs are worse at height than at direction, so height counts half.
Aim assistAim(const Ray& sight, float range, float tolerance, Object& shooter);

/// The nearest living enemy who is close enough to strike the shooter, on whatever side.
Ref<Health> enemyAtHand(const Object& shooter);

}  // namespace kerb
