// Jump ramps and the rings beyond them.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/graphics.h"

namespace kerb {

/// Metres. It rises along +z from its origin, ever more steeply.
struct RampShape {
    float length, height, width;
    Colour colour;

    float heightAt(float z) const;
    /// Where a vehicle at a fair speed passes, a little beyond the lip.
    Vec3 ringPoint() const;
};

/// Each adds a child. The ring pays whoever flies through it.
Object& addRamp(Object& parent, const RampShape& shape);
Object& addRing(Object& parent, const RampShape& shape);

/// Lets a vehicle that is still being built drop a stunt ramp, and do tricks off it.
void addStunts(Object& vehicle);

}  // namespace kerb
