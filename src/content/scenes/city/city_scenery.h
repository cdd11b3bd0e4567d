#pragma once

#include "content/templates/map.h"

namespace kerb::city {

/// Adds "City" to the scene: its sky, everything that stands still, and its navigation mesh.
Object& buildScenery();

/// Adds the minimap of the city, with its landmarks marked.
MapParts buildMap();

}  // namespace kerb::city
