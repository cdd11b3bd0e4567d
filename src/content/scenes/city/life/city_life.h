// All that lives in the city, and what the player has to meet it with.
#pragma once

#include "content/scenes/city/city_context.h"

namespace kerb::city {

/// All of the below.
void addCityLife(const Context& city);

/// Pedestrians, passers-by and drivers.
void addCrowds(const Context& city);
/// The chase car with its stars, and the test driver.
void addPolice(const Context& city);
/// The zombies and the helicopter that the phone calls.
void addWaves(const Context& city);
/// The weapon panel, the skin panel and the seat at a car's window.
void addWeapons(const Context& city);
void addSkinPanel(const Context& city);
void addDogAndDrone(const Context& city);

/// Puts a new group in an element's place, with the element filling it. Two rules can then each hide it for a reason
/// of their own.
Object& sleeve(Object& element);

}  // namespace kerb::city
