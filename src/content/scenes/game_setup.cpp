/*
 * Binds the default keys, then sets which pairs of physics layers may collide, then registers the
 * assets of the cars, the races and the highway. setUpGame is the entry point and runs the three
 * steps in that order. Nothing is kept here: the results live in the state of the engine and the
 * kits.
 */
#include "content/scenes/game_setup.h"

#include "content/scenes/highway/highway.h"
#include "content/templates/drivable_car.h"
#include "content/templates/racers/racers.h"
#include "engine/physics/physics.h"
#include "engine/scene/resources.h"
#include "kits/controls/actions.h"
#include "kits/layers.h"

namespace kerb {
namespace {

void setUpLayers() {
    // Which layers pass through each other.
    for (Layer other = 0; other < 32; ++other) {
        physics::setLayersCollide(layers::pathNode, other, false);
        physics::setLayersCollide(layers::aimWall, other, false);
        physics::setLayersCollide(layers::overhang, other, false);
        physics::setLayersCollide(layers::doorTrigger, other, other == layers::player);
        physics::setLayersCollide(layers::populationRadius, other, other == layers::vehicle || other == layers::people);
    }
    for (const Layer other : {layers::ragdoll, layers::player, layers::people}) {
        physics::setLayersCollide(layers::ragdoll, other, false);
    }
    physics::setLayersCollide(layers::player, layers::player, false);  // a companion never blocks the way
    // Each passing layer is paired with vehicles and with itself, but not with the other passing
    // layer, so these calls leave that one pair as it was.
    for (const Layer passing : {layers::ignoreCollision, layers::stuntAi}) {
        for (const Layer racer : {layers::vehicle, passing}) physics::setLayersCollide(passing, racer, false);
    }
    for (Layer other = 0; other < 32; ++other) {
        physics::setLayersCollide(layers::trafficCarVolume, other, other == layers::trafficCar);
    }
}

void addResources() {
    // Vehicles
    addCarAssets();

    // Races
    racers::addAssets();

    // The highway
    highway::addAssets();
}

}  // namespace

void setUpGame() {
    actions::bindDefaults();
    setUpLayers();
    addResources();
}

}  // namespace kerb
