// Walls and furniture for the buildings that one can enter. Indoor surfaces glow a little, in place of lamps.
#pragma once

#include "content/scenes/city/districts.h"

namespace kerb::city::interiors {

constexpr Finish lit(Colour colour) { return {.colour = colour, .glow = 0.3f}; }

/// A stretch of wall that is left open between two heights.
struct Opening {
    float middle, width;  // along the wall, from its start
    float sill = 0, head = 2.8f;
};

/// Along x or z. Openings come in order; those with a sill are windows, which one sees through but cannot pass.
void wall(Site& site, Vec2 from, Vec2 to, float height, Colour colour, const std::vector<Opening>& openings = {});
/// A floor with boards or tiles, and a ceiling with lamps.
void floorAndCeiling(Site& site, Vec2 size, float height, Colour floor, Vec2 tile);

// Each stands at `where` in the site and faces its own -z.
void sofa(Site& site, Vec2 where, float yaw, Colour colour);
void bed(Site& site, Vec2 where, float yaw, float width, Colour cover);
void table(Site& site, Vec2 where, Vec3 size, Colour colour);
void chair(Site& site, Vec2 where, float yaw, Colour colour);
/// Cupboards, a counter or lockers, by its size.
void cabinet(Site& site, Vec2 where, float yaw, Vec3 size, Colour colour, Colour top);
/// A television or a monitor, standing at `base`.
void screen(Site& site, Vec3 base, float yaw, float width);
void picture(Site& site, Vec3 centre, float yaw, Vec2 size, Colour colour);
void potPlant(Site& site, Vec2 where);

}  // namespace kerb::city::interiors
