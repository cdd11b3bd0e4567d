#pragma once

#include "engine/physics/geometry.h"

namespace kerb::physics {

/// Surfaces nearer than this, in metres, are handed to the solver.
inline constexpr float contactReach = 0.03f;

/// The points at which two solids touch. They last from step to step, so that resting things stay still.
class Manifold {
public:
    struct Point : Gap {
        Vec3 onFirst, onSecond;  // in each shape's frame
        float impulse = 0;       // along the normal, in the last step
    };

    std::vector<Point> points;

    /// `first` is convex, and preferably the smaller.
    void update(const Placed& first, const Placed& second);
};

}  // namespace kerb::physics
