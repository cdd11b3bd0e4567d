// Buildings with colliders and a plain far shape. Windows glow, so give the scenery a material whose
// `glow` is 0 by day and 1 by night.
#pragma once

#include "content/scenery/scenery.h"
#include "engine/core/random.h"

namespace kerb::buildings {

/// Where a building stands. Like a prop, it shows its front towards its own -z.
struct Plot {
    Vec3 centre;  // on the ground
    float yaw = 0;
    Vec2 size;  // along the front, and in depth
};

void tower(SceneryBuilder& scenery, const Plot& plot, float height, Random& random);
/// Storeys of flats. With a `shop` name, the ground floor is a shop with an awning and a sign.
void townBlock(SceneryBuilder& scenery, const Plot& plot, int storeys, Random& random, std::string_view shop = {});
/// One or two storeys under a pitched roof, with a porch.
void house(SceneryBuilder& scenery, const Plot& plot, Random& random);
void warehouse(SceneryBuilder& scenery, const Plot& plot, Random& random, std::string_view name = {});

}  // namespace kerb::buildings
