// What stands, swings and floats on a stunt track. Each adds one child to `parent`, on a pose of the track's surface.
#pragma once

#include "content/models/mesh_builder.h"
#include "engine/scene/object.h"

namespace kerb::stuntProps {

// stunt_pickups.cpp
Object& addCoin(Object& parent, const Pose& pose);
Object& addGem(Object& parent, const Pose& pose);
Object& addMagnet(Object& parent, const Pose& pose);
/// A bottle that fires the nitro as it is taken. The blue one blurs the view; the orange one works in any race.
Object& addNitro(Object& parent, const Pose& pose, bool blue);
/// A bottle whose child, which is returned, is a volume with nothing on it yet.
Object& addRefill(Object& parent, const Pose& pose);
/// A ring to drive or fly through. It returns its child, a volume with that tag.
Object& addHoop(Object& parent, const Pose& pose, float radius, Colour colour, std::string tag);
MeshPtr magnetMesh();
MeshPtr bottleMesh(bool blue);

// stunt_obstacles.cpp. `width` is the track's.
void addHammer(Object& parent, const Pose& pose, float width, Colour colour);
void addSlider(Object& parent, const Pose& pose, float width, Colour colour);
void addWindmill(Object& parent, const Pose& pose, float width, Colour colour);
/// A shutter that lifts as the player comes.
void addGate(Object& parent, const Pose& pose, float width, Colour colour);
/// A pyramid that stands fast until the car is almost on it.
void addCrates(Object& parent, const Pose& pose);

}  // namespace kerb::stuntProps
