// Turns a row of the fleet into a motorbike that can be ridden, and gives it a camera and controls.
#pragma once

#include "content/models/fleet.h"
#include "engine/scene/template.h"

namespace kerb {

class BikeCamera;
class BikeControl;
class RigidBody;

/// For whoever adds more to a bike.
struct Motorbike {
    fleet::Model model;  // its points are in the root's frame
    Ref<RigidBody> body;
    Ref<BikeControl> controller;
    Ref<Object> rider;
    Ref<Object> sounds;  // the engine runs while this shows
};

enum class BikeUse {
    /// It waits, silent and tagged "Vehicle". While its `CustomDriver` shows, it is tagged "Player", its `PlayerType`
    /// is `Bike`, and it carries a trigger tagged "Car" for checkpoints.
    City,
    /// The rider is always on it, and its tag is left to the race.
    Race,
};

/// Makes an empty, sleeping `root` a bike. Its children 0 to 2 are the hidden effects of a coin, a gem and a crash;
/// child 3 leans, and child 0 of its child 3 is the rider.
Motorbike buildMotorbike(Object& root, const fleet::Vehicle& vehicle, BikeUse use = BikeUse::City);

/// A chase camera at the top of the scene that also passes the controls on. Give it a bike with `follow`.
/// It brings the scene's `Skidmarks` with it.
BikeCamera& buildBikeCamera(std::string name = "Bike Camera");
/// Only the marks, for a scene that puts a `BikeCamera` on a camera of its own.
void addBikeSkidMarks();

/// Adds "Bike Controls" to a canvas: "Left", "Right", "Gas", "Brake", "Handbrake", "NOS", "Reset" and "Camera" in the
/// places of a car's, and the speed and the nitro tank above the middle of the bottom edge.
Object& addBikeControls(Object& parent, BikeCamera& camera);

}  // namespace kerb
