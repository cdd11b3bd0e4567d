// Every car of the city: in traffic, parked, on patrol or the player's own.
#pragma once

#include "content/templates/drivable_car.h"

namespace kerb {

class AIVehicle;

enum class CarRole {
    Traffic,  // drives off at once, and is taken away when it strays from the player
    Parked,   // stands on its bay, at rest, and waits for whoever wants it
    Own,      // the same in full detail, for what the player chose
};

struct CityCar : OpenWorldCar {
    Ref<AIVehicle> brain;
};

/// Makes an empty, sleeping `root` a car that both the traffic and the player can drive.
CityCar buildCityCar(Object& root, const fleet::Vehicle& vehicle, CarRole role);

/// Named after the vehicle. Each copy in traffic or parked takes a paint by chance, unless it wears a livery.
Template cityCar(const fleet::Vehicle& vehicle, CarRole role);

/// What drives about the city, each as often as it is listed.
std::vector<Template> trafficCars();
/// Makes their meshes while the scene loads, which would otherwise stall the frame in which each first drives out.
void prepareTrafficCars();

}  // namespace kerb
