#pragma once

#include "content/templates/map.h"

namespace kerb::city {

/// Adds "City" to the scene: its sky, everything that stands still, and its navigation mesh.
Object& buildScenery();

/// Only the sky and what stands still, as for a photograph.
void addScenery(Object& root);

/// Adds the minimap of the city, with its landmarks marked.
MapParts buildMap();

}  // namespace kerb::city
