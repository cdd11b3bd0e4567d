// The helicopter that the player flies, with its camera and controls.
#pragma once

#include "engine/scene/template.h"

namespace kerb {

class Button;
class CameraRig;
class HelicopterController;

/// Its root carries the `HelicopterController`, and stands on the ground at its skids. By the pilot's door is the
/// child "HeliTrigger", tagged so, which is also its `MyEnterTrigger`.
void buildHelicopter(Object& root);
Template helicopterTemplate();

/// A new object at the top of the scene that carries the `Camera` too. Set `Follow` and `LookAt` to the helicopter.
CameraRig& buildHelicopterCamera(std::string name = "Heli Camera");

struct HelicopterControls {
    Object& root;
    Button &climb, &descend;  // "Climb" and "Descend": wire their `pressed` and `released` to `Up` and `Down`
};
/// Adds them to a canvas, with the stick that flies it and the open screen that turns it.
HelicopterControls addHelicopterControls(Object& parent);

}  // namespace kerb
