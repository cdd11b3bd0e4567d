#pragma once

#include "engine/scene/template.h"

namespace kerb {

/// The stunt race's car for each row of the showroom, with its parachute and the signs of its powers.
/// The owner of a motorbike is lent a car.
std::vector<Template> stuntCars();

}  // namespace kerb
