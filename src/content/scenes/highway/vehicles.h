// Everything that drives on the highway.
#pragma once

#include "content/models/fleet.h"
#include "content/scenes/highway/road.h"

namespace kerb {

class Light;

namespace highway {

Template playerCar(const fleet::Vehicle& vehicle);
/// Any `index` from 0 gives a model and a paint; neighbours differ.
Template trafficCar(int index, Weather weather);
/// The bar of lights that a player can buy.
Template siren();
/// A police car with its lights going, for show: it has no body.
void buildPoliceCar(Object& root);

/// The mist that a car's tyres throw up from a wet road.
void addSpray(Object& car);
/// Gives a light a halo at each of `spots`, which are in its own frame.
void addHaloes(Object& light, std::initializer_list<Vec3> spots, float size);
/// A light that lights nothing, but has such haloes.
Light& addLamp(Object& parent, Vec3 position, Colour colour, std::initializer_list<Vec3> spots, float haloSize);

}  // namespace highway
}  // namespace kerb
