// The pieces of the hunts' scene.
#pragma once

#include "content/models/people/people.h"
#include "engine/scene/template.h"

namespace kerb {

class CustomCarChaseController;

namespace hunt {

inline constexpr float flyingSpeed = 21;  // m/s
inline constexpr float pieceLength = 275;

/// A stretch of road and the country round it, from its origin towards +z.
Template roadPiece(bool forest, int variant);
void addSky(Object& level, bool forest);

/// By its row in the showroom.
Template chasingCar(int row);
Template chasingAnimal(people::Animal animal);
CustomCarChaseController& buildFriendCar(Object& root);

}  // namespace hunt
}  // namespace kerb
