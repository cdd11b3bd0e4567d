// What a row of the fleet's table says about looks.
#pragma once

#include "content/models/fleet.h"

namespace kerb::fleet {

enum class Style {
    City,
    Bubble,
    Hatch,
    Saloon,
    Classic,
    Estate,
    Coupe,
    Fastback,
    Muscle,
    Roadster,
    Wedge,
    Hyper,
    Crossover,
    Suv,
    OffRoader,
    Pickup,
    Van,
    Bus,
    Truck,
    // These have no coachwork, but a builder each.
    Formula,
    SportBike,
    Cruiser,
    Quad,
    Helicopter,
};

/// The lamps and grille.
enum class Face { Friendly, Keen, Stately, Vintage, Brute, Rugged, Frog, Blade, Horseshoe };
/// The lamps and panels at the back.
enum class Tail { Wrap, Bar, Rounds, Upright, Triple, Button, Blade };

/// Bolt-on parts, to be added together.
enum Extra : unsigned {
    Stripes = 1 << 0,
    SideFlash = 1 << 1,
    TwoTone = 1 << 2,  // a roof in the accent colour
    Spots = 1 << 3,
    Lip = 1 << 4,
    Wing = 1 << 5,
    RoofSpoiler = 1 << 6,
    RoofRails = 1 << 7,
    Scoop = 1 << 8,
    SideIntakes = 1 << 9,
    SpareWheel = 1 << 10,
    BullBar = 1 << 11,
    RoofLamps = 1 << 12,
    Chrome = 1 << 13,    // bumpers and window sills
    Cladding = 1 << 14,  // black bumpers and arches
    TwinPipes = 1 << 15,
    TaxiSign = 1 << 16,
    Beacons = 1 << 17,
};

struct Design {
    Style style;
    Face face = Face::Keen;
    Tail tail = Tail::Wrap;
    Rim rim = Rim::FiveSpoke;
    unsigned extras = 0;
    Colour accent = colours::white;

    bool has(Extra extra) const { return extras & extra; }
};

/// The measures that every style has, in metres.
struct Chassis {
    float width, height, length;
    float wheelbase, overhang;  // the latter ahead of the front axle
    float wheelRadius, tyreWidth;
    float clearance;

    float track() const { return width - tyreWidth; }
    float nose() const { return wheelbase / 2 + overhang; }
    float tail() const { return nose() - length; }
};

/// The body below the windows.
struct Hull {
    float nose, wing, cowl, haunch,
        tail;                  // heights of the shoulder: at the tip, front axle, windscreen, rear axle and end
    float squareness;          // of the corners from above: 2 is an ellipse, 6 nearly a box
    float noseRake, tailRake;  // how far each end leans in
    float crown;               // of the bonnet above the shoulders; below them between high wings
};

/// A line that leans: how far behind the nose it starts at the shoulder and ends at the roof.
struct Slant {
    float foot, head;
};

/// The body from the windows up.
struct Glasshouse {
    Slant windscreen;
    std::vector<float> pillars;  // behind the nose; the first ends the door
    Slant sideGlassEnd, back;
    float tumblehome;  // how far the sides lean in
    float camber;      // how far the roof falls towards its ends
};

struct Coachwork {
    Chassis chassis;
    Hull hull{};
    Glasshouse glasshouse{};
};

inline constexpr float cargoBoxHeight = 3.3f;  // m; a truck's chassis gives only the height of its cab

const Coachwork& coachworkOf(Style style);

}  // namespace kerb::fleet
