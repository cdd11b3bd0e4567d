// The minimap, its icons and the route line.
#pragma once

#include "engine/render/mesh.h"
#include "kits/minimap/minimap.h"

namespace kerb {

class Button;
class RouteLine;

struct MapParts {
    Ref<Minimap> minimap;  // its object is a canvas with a `CanvasGroup`
    Ref<Button> corner;    // "Map": the corner map itself, which opens the large one
    Ref<Button> back;      // "Close map"
    Ref<Object> cornerRim, fullRim, backdrop;
};

/// Metres from the middle of the corner map to its rim.
inline constexpr float minimapReach = 105;
/// Canvas units; it sits in the top left corner, within the theme's margin.
inline constexpr float minimapSize = 290;

/// `ground` is the place from above, just below height 0.
MapParts buildMinimap(MeshPtr ground);

/// Names on the ground of the map, such as those of the streets, whose tops face `up` on the plan (x east, y north)
/// as laid in `asLaid`; `turned` holds each name again, turned half round about its middle. The map shows whichever
/// reads upright as it turns.
void addMapLettering(const MapParts& parts, MeshPtr asLaid, MeshPtr turned, Vec2 up);

/// A new child "Map Icon", to be hidden and shown. `glyph` is a name in the icon font; without one it is a small dot.
MapIcon& addMapIcon(Object& owner, std::string glyph, Colour colour, bool staysOnRim = false);

/// The same route as arrows on the road and as a line on the map. Each is a new child, and starts where it is.
struct RouteLines {
    Ref<RouteLine> inWorld, onMap;
};
RouteLines addRouteLines(Object& follower);

}  // namespace kerb
