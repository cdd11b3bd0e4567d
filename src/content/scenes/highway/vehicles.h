// Everything that drives on the highway.
#pragma once

#include "content/models/fleet.h"
#include "engine/scene/template.h"

namespace kerb {

class Light;

namespace highway {

Template playerCar(const fleet::Vehicle& vehicle);
/// Any `index` from 0 gives a model and a paint; neighbours differ. After dark, its lamps have haloes.
Template trafficCar(int index, bool afterDark);
/// The bar of lights that a player can buy.
Template siren();
/// A police car with its lights going, for show: it has no body.
void buildPoliceCar(Object& root);

/// A light that lights nothing, but has a halo at each of `spots`, which are in its own frame.
Light& addLamp(Object& parent, Vec3 position, Colour colour, std::initializer_list<Vec3> spots, float haloSize);

}  // namespace highway
}  // namespace kerb
