#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kerb {

/// Carries its object along a smooth curve through points in the world, for as long as it is enabled.
class SplineMover : public Component {
public:
    std::vector<Vec3> path;
    float speed = 10;    // m/s
    bool loops = false;  // on from the last point to the first
    bool facesPath = true;
    Event<> arrived;  // at the end of a path that does not loop

    /// Back to the first point.
    void rewind() { progress_ = 0; }

private:
    void onFrame() override;
    Vec3 pointAt(float progress) const;

    float progress_ = 0;  // in spans between points
};

}  // namespace kerb
