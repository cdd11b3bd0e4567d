// Lets the character get into vehicles of any kind.
#pragma once

#include "content/templates/city_car.h"

namespace kerb {

/// Gives a car or a quad bike that is still being built its door trigger, marker and seat.
void addDoor(const CityCar& car, const fleet::Vehicle& vehicle, CarRole role);

/// A car, a quad bike, a motorbike or the helicopter, in full detail and free to take.
Template ownVehicle(const fleet::Vehicle& vehicle);

}  // namespace kerb
