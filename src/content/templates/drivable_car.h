// Turns a row of the fleet into a car that can be driven.
#pragma once

#include "content/models/fleet.h"
#include "engine/scene/template.h"

namespace kerb {

class Collider;
class RigidBody;
class Zavik_CarControllerV3;
class Zavik_CarControllerV3_Mivo;

/// What every drivable car has, for whoever adds more to it.
struct CarParts {
    fleet::Model model;  // its body is the first child of `chassis`
    Ref<RigidBody> body;
    Ref<Collider> collider;  // the only solid one; it is on the root, so it answers with the root's tag
    Ref<Object> chassis;     // the child "Chassis", which leans
    Ref<Object> lights;      // while it is hidden, the model's lamps are free for others to light
    Ref<Object> exhausts;
};

struct OpenWorldCar : CarParts {
    Ref<Zavik_CarControllerV3> controller;
    /// Tagged "Player", with a `PlayerType` of its own; the controller shows it only while the player drives.
    Ref<Object> playerMarker;
};

struct HighwayCar : CarParts {
    Ref<Zavik_CarControllerV3_Mivo> controller;
    Ref<Object> mirrors;  // hidden; show it for the bonnet view
};

struct CarOptions {
    fleet::Detail detail = fleet::Detail::Full;
    /// The controller starts disabled, the engine off, the brakes on, and `lights` hidden.
    bool parked = false;
    /// Adds `playerMarker`, and a `PlayerType` on the root.
    bool inCity = false;
};

/// Makes an empty, sleeping `root` a car of the city or the races, tagged "Vehicle". Its first four children, all
/// hidden, are the nitro's flames and the effects of a crash, a coin and a gem. "Raycast (Front)" is over the bonnet.
OpenWorldCar buildOpenWorldCar(Object& root, const fleet::Vehicle& vehicle, const CarOptions& options = {});
/// Makes it a car of the highway, with the markers of the bonnet and the chase view, and the hidden "Mirrors".
HighwayCar buildHighwayCar(Object& root, const fleet::Vehicle& vehicle);

/// Hitches a box trailer to a car that is still being built.
Object& addTrailer(const CarParts& tractor);

/// A renderer for a `SkidMarkRing` to draw with.
void addSkidMarkRenderer(Object& object);

/// Registers the cars' settings, ground materials and spare wheels.
void addCarAssets();

}  // namespace kerb
