// Every vehicle of the game: one table, and one builder that turns a row into a model.
#pragma once

#include <span>

#include "engine/render/mesh_renderer.h"

namespace kerb::fleet {

enum class Kind { Car, Motorbike, Quad, Helicopter };

struct Design;

/// A row of the table. Lengths in metres.
struct Vehicle {
    std::string name;          // as the showroom shows it and the store keys it
    std::string resourceName;  // what the race scenes load it by
    Kind kind = Kind::Car;
    Colour paint;
    int price = 0;
    float topSpeed = 0;                                 // km/h
    float acceleration = 0, handling = 0, braking = 0;  // 0..1 across the fleet
    float mass = 0;                                     // kg
    Vec3 size;                                          // width, height, length
    float wheelbase = 0, track = 0, wheelRadius = 0;
    const Design* design = nullptr;  // its shape and trim
};

inline constexpr int showroomSize = 29;

/// Class A at 0 to 10 (9 and 10 are motorbikes), class B at 11 to 19, class C at 20 to 28.
std::span<const Vehicle> showroom();

enum class Special { Taxi, Police, Bus, Truck, Formula, Quad, Helicopter, PoliceHelicopter };
const Vehicle& special(Special which);

/// Places in a model's frame. Its origin is on the ground midway between the axles, and it faces +z.
struct Points {
    Vec3 seat, passengerSeat;     // of the hips
    Vec3 leftGrip, leftFootRest;  // the right ones mirror them about the seat
    Vec3 leftHeadLamp, leftTailLamp;
    Vec3 bonnet;  // where smoke rises and a bonnet camera sits
    std::vector<Vec3> exhausts;
    Bounds hull, cabin;  // two boxes that make a fair collider, clear of the ground
};

/// The parts of a built model. Those that a kind does not have are empty.
struct Model : Points {
    Ref<Object> body;         // all that leans on the springs: everything but the wheels
    Ref<MeshRenderer> shell;  // the panels that dent
    /// At the hubs, turning about x: front left, front right, rear left, rear right; a bike's front, rear.
    std::vector<Ref<Object>> wheels;
    Ref<Object> door;      // the driver's, on the left, at its hinge; a local yaw of +45 opens it
    Ref<Object> steering;  // unturned at first: the wheel, turning about its z; or handlebar and fork, about their y
    /// Lit by their `glow`. At 0, as at first, they are not drawn and the shell's unlit lenses show.
    Ref<MeshRenderer> headLamps, brakeLamps, reverseLamps, leftIndicators, rightIndicators, redBeacon, blueBeacon;
    Ref<Object> mainRotor, tailRotor;        // turning about y and x
    std::vector<Ref<MeshRenderer>> painted;  // all whose `tint` is the paint
    std::vector<Ref<MeshRenderer>> panes;    // the glass, where it is clear

    void repaint(Colour paint) const;
};

enum class Detail {
    Full,     // every part, for what the player drives or looks at closely
    Driven,   // as `Traffic`, but with glass that shows who is inside, for two more draw calls
    Traffic,  // three draw calls, with glass too dark to see through, and a far level of detail
};

/// Adds "Body" and the wheels below `root`: meshes only, shared between copies.
Model build(Object& root, const Vehicle& vehicle, Detail detail = Detail::Full);
/// Makes the meshes that `build` would share at that detail, so that the first copy costs no more than the next.
void prepare(const Vehicle& vehicle, Detail detail);
/// The whole vehicle as one mesh, for scenery and wrecks. The paint is left white, to be tinted.
MeshPtr solidMesh(const Vehicle& vehicle);
/// The same in about 300 triangles, for what is only seen from afar.
MeshPtr distantMesh(const Vehicle& vehicle);
/// A three-quarter view on a transparent background.
TexturePtr picture(const Vehicle& vehicle);

enum class Rim { Steel, FiveSpoke, TwinSpoke, Turbine, Mesh, Dish, Star, OffRoad };
inline constexpr int rimCount = 8;

/// A spare wheel that turns about x. It has a rim on both faces, so it fits either side.
MeshPtr wheelMesh(Rim rim, float radius);

}  // namespace kerb::fleet
