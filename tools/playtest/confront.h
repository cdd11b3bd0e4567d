#pragma once

#include "playtest/words.h"

namespace kerb {

/// The nearest active object of that name, leaving out the dead. The command fails if there is none.
Object& nearestLiving(const std::string& name, Vec3 from);
/// The vehicle that carries an object, or else the object itself.
Object& withVehicle(Object& object);
/// `confront "A" "B" METRES`: stands A that far in front of the nearest B that is alive, facing it.
void confront(Words& words);
/// Takes all its health in one blow, if it has any.
void kill(Object& victim);
/// Whether anyone of that name lies dead.
bool anyDead(const std::string& name);

}  // namespace kerb
