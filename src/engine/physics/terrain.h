#pragma once

#include <span>

#include "engine/scene/component.h"

namespace kerb {

/// Says what a stretch of open ground is made of from place to place. Put it beside that ground's collider.
class Terrain : public EngineComponent {
public:
    /// Fills in one weight a layer for a point in the world. They start at 0 and should add up to 1.
    using Painter = std::function<void(Vec3 point, std::span<float> weights)>;

    std::vector<std::string> layers;
    Rect area;  // x and z, from its object
    Painter paint;

    /// The one enabled last, if it still is.
    static Ref<Terrain> active();

    /// None off its area.
    std::vector<float> weightsAt(Vec3 point) const;
    /// The first of the heaviest layers; 0 off its area.
    int mainLayerAt(Vec3 point) const;

private:
    void onEnable() override { latest_ = this; }

    static inline Ref<Terrain> latest_;
};

}  // namespace kerb
