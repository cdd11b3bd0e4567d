#pragma once

#include "engine/scene/component.h"

namespace kerb {

class LineRenderer;

/// Draws the way by road from its object to a destination, with the `LineRenderer` beside it.
class RouteLine : public Component {
public:
    Ref<Object> destination;  // none draws nothing
    float height = 0.16f;     // metres above the navigation mesh
    float flowSpeed = 0;      // metres a second at which its texture runs towards the destination

private:
    void onCreate() override;
    void onLateFrame() override;
    void plan();

    Ref<LineRenderer> line_;
    Vec3 plannedFrom_, plannedTo_;
};

}  // namespace kerb
