// What is bolted to a drivable car's model.
#pragma once

#include "content/models/fleet.h"

namespace kerb::carFittings {

/// One convex shape round hull and cabin.
MeshPtr collisionHull(const fleet::Vehicle& vehicle, const fleet::Model& model);

// Each adds one child to `parent`, which has the model's frame.
Object& addLights(Object& parent, const fleet::Model& model);
Object& addExhausts(Object& parent, const fleet::Model& model);
Object& addNitroFlames(Object& parent, const fleet::Model& model);
Object& addBonnetView(Object& parent, const fleet::Model& model);
/// A rear-view camera and the picture of it, at the top of the screen.
Object& addMirror(Object& parent, const fleet::Model& model);
Object& addBlobShadow(Object& parent, const fleet::Vehicle& vehicle);

}  // namespace kerb::carFittings
