// Lets the character get into vehicles of any kind.
#pragma once

#include "content/templates/city_car.h"

namespace kerb {

/// Gives a car or a quad bike that is still being built its marker, its seat and its door trigger: "Traffic Door",
/// "Parked Door", or for one of the player's own, its name and " Door".
void addDoor(const CityCar& car, const fleet::Vehicle& vehicle, CarRole role);

/// A car, a quad bike, a motorbike or the helicopter, in full detail and free to take.
Template ownVehicle(const fleet::Vehicle& vehicle);
Template truckWithTrailer();

}  // namespace kerb
