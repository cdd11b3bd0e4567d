#pragma once

#include "engine/scene/object.h"

namespace kerb {

class AIContoller;

namespace city {

/// Adds "Traffic": the paths, junctions and signals of the street plan, and a spawner that keeps cars round `player`.
/// Give the manager its `humansPrefabs`.
AIContoller& buildTraffic(Object& player);

/// Adds "Parked Cars", at kerbs and in car parks all over the city.
Object& parkCars();

}  // namespace city
}  // namespace kerb
