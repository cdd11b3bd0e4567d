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
    std::vector<Event<>> events;  // raised on reaching the point of the same index; there may be fewer

    /// Back to the first point.
    void rewind() { progress_ = 0; }

private:
    void onFrame() override;
    void reach(std::size_t point);
    Vec3 pointAt(float progress) const;

    float progress_ = 0;  // in spans between points
};

}  // namespace kerb
