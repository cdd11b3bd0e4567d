/*
 * Draws a helicopter from a pod-shaped fuselage, a tail, skids and two rotors. Fixed pieces go
 * into the kit's shell, while each rotor gets a part and a pivot of its own so that it can turn.
 * The fuselage is shaped as a right half: livery and lamps are copied from it, the windows are cut
 * out of it, and only then is the rest mirrored into the shell. No hubs are added, so the model
 * gets no wheels.
 */
#include "content/models/vehicles/kit.h"

namespace kerb::fleet {
namespace {

constexpr float rotorRadius = 4.4f, tailRotorRadius = 0.75f;  // m
constexpr Vec3 rotorHub{0, 2.92f, 0}, tailRotorHub{0.2f, 2.15f, -6.2f};

void addFuselage(Kit& kit) {
    MeshBuilder& shell = kit.shell();
    const int bands = kit.pick(3, 6, 12);
    Skin body = Skin::pod({{-6.3f, 1.82f, 2.02f, 0.08f},
                           {-2.7f, 1.52f, 2.06f, 0.24f},
                           {-1.9f, 1.02f, 2.14f, 0.56f},
                           {-1.1f, 0.56f, 2.22f, 0.86f},
                           {0, 0.46f, 2.26f, 0.94f},
                           {0.9f, 0.46f, 2.2f, 0.92f},
                           {1.55f, 0.5f, 1.94f, 0.78f},
                           {2.05f, 0.6f, 1.52f, 0.56f},
                           {2.38f, 0.74f, 1.22f, 0.3f},
                           {2.5f, 0.9f, 1.04f, 0.08f}},
                          finish::paint, bands, 2.7f);
    const auto side = [](const Outline& outline) { return Region(View::Right, outline).rightThrough(); };
    // The three pieces share their edges, at z -1.9 from 1.46 to 1.72 high and at z -0.7 from 0.86
    // to 1.16, so the band runs unbroken from boom to nose. It stays below the windows, whose
    // lowest corner is at 1.2.
    const Skin stripe = body.within(side({{-6, 1.88f}, {-6, 1.95f}, {-1.9f, 1.72f}, {-1.9f, 1.46f}}));
    Skin livery = body.within(side({{-1.9f, 1.46f}, {-1.9f, 1.72f}, {-0.7f, 1.16f}, {-0.7f, 0.86f}}));
    livery += body.within(side({{-0.7f, 0.86f}, {-0.7f, 1.16f}, {2.2f, 1.02f}, {2.2f, 0.9f}}));
    (livery += stripe).painted(kit.accent()).lifted(0.012f).addToBothSides(shell);
    kit.addLampPair(Part::HeadLamps,
                    body.within(Region(View::Front, oval({0.16f, 0.82f}, {0.1f, 0.06f}, 6))).lifted(0.016f));

    // Each cut takes the pane out of `body` and hands it back, so the shell and lining made from
    // `body` further down have openings there.
    Skin glass = body.cut(side({{1.12f, 1.24f}, {0.98f, 2.3f}, {2.6f, 2.3f}, {2.6f, 1.2f}}));
    // Ends at z 1 along the bottom where the windscreen starts at 1.12, which leaves a strip of
    // body between them as a pillar.
    glass += body.cut(side({{0.16f, 1.28f}, {0.16f, 1.98f}, {0.9f, 1.98f}, {1, 1.26f}}));
    if (!kit.coarse()) glass += body.cut(side({{-0.66f, 1.36f}, {-0.8f, 1.94f}, {0.04f, 1.98f}, {0.04f, 1.29f}}));
    kit.addGlass(glass);
    kit.addGlass(glass.mirrored());
    body.addToBothSides(shell);
    if (kit.fine()) {
        body.within(side(oblong({-1.9f, 0}, {2.6f, 3}))).insideOut().painted(finish::lining).addToBothSides(shell);
        Skin::block({0.38f, 1.24f, 0.3f}, {0.5f, 0.8f, 0.12f}, finish::leather).addToBothSides(shell);
        // Centred on x = 0 and already full width, so it is added once; mirroring would draw it
        // twice in the same place.
        Skin::block({0, 0.84f, 0.56f}, {1.3f, 0.14f, 0.5f}, finish::leather).addTo(shell);
        Skin::block({0, 1.16f, 1.6f}, {0.9f, 0.36f, 0.3f}, finish::black).addTo(shell);
    }

    // Its underside, at about 2 m, lies below the fuselage roof, which is 2.26 high at z 0, so no
    // gap shows between the two.
    const Skin cowling = Skin::pod(
        {{-2, 2, 2.26f, 0.18f}, {-1.3f, 1.95f, 2.56f, 0.42f}, {0.1f, 2, 2.6f, 0.44f}, {0.7f, 2.05f, 2.3f, 0.24f}},
        kit.accent(), kit.pick(2, 4, 6), 3);
    cowling.addToBothSides(shell);
    if (!kit.coarse())
        cowling.within(side(oblong({-1, 2.28f}, {-0.3f, 2.44f})))
            .painted(finish::black)
            .lifted(0.01f)
            .addToBothSides(shell);
    for (const float x : {-0.24f, 0.24f}) kit.addExhaust({x, 2.3f, -1.5f}, {x * 1.4f, 2.4f, -2.1f}, 0.11f);
}

void addTailAndSkids(Kit& kit) {
    MeshBuilder& shell = kit.shell();
    {
        // The fin's outline is given as z and height, but is extruded from the xy plane. The
        // quarter turn lays its first number along z and its 8 cm of thickness across the body.
        // The braces end the turn before the tailplane is drawn.
        const auto sideways = shell.at({}, euler(0, -90, 0));
        shell.paint(finish::paint)
            .extrude({{-5.7f, 1.95f}, {-6.35f, 3}, {-6.7f, 3}, {-6.35f, 1.95f}, {-6.55f, 1.3f}, {-6.3f, 1.3f}}, -0.04f,
                     0.04f);
    }
    Skin::block({0, 1.9f, -4.9f}, {1.8f, 0.05f, 0.42f}, kit.accent()).addTo(shell);
    kit.addLampPair(Part::BrakeLamps, {0.03f, 3.02f, -6.55f}, {0.06f, 0.08f, 0.14f});

    const int sides = kit.pick(3, 4, 6);
    shell.paint(finish::plastic).bothSides([&] {
        // With its axis 0.05 up and a radius of 0.05, the skid just touches the ground at y 0. The
        // toe starts 2 cm before the skid ends, to close the joint.
        shell.cylinder({1, 0.05f, -1.2f}, {1, 0.05f, 1.5f}, 0.05f, sides)
            .cylinder({1, 0.05f, 1.48f}, {1, 0.26f, 1.9f}, 0.05f, sides);
        for (const float z : {-0.7f, 1.f}) {
            shell.cylinder({1, 0.05f, z}, {0.88f, 0.44f, z}, 0.04f, sides)
                .cylinder({0.9f, 0.42f, z}, {0.5f, 0.62f, z}, 0.04f, sides);
        }
    });
}

/// Blades round the y axis, with bright tips that draw a ring as they turn.
void addRotor(Kit& kit, Part part, Vec3 hub, Quat tilt, int blades, float radius) {
    // The pivot has no rotation; the tilt goes into the mesh instead. The turning object thus
    // keeps the model's axes, and the tail rotor's blades lie round x rather than y.
    kit.pivots[part] = {hub, {}};
    MeshBuilder& mesh = kit.parts[part];
    const auto onHub = mesh.at(hub, tilt);
    // Both grow with the radius. The main mast is 0.428 long and reaches down to 2.49, inside the
    // cowling; the tail rotor's is 0.1725 and reaches in to x 0.0275, inside the fin.
    const float chord = 0.1f + radius * 0.04f, mast = 0.12f + radius * 0.07f;
    mesh.paint(finish::steel).cone({0, -mast, 0}, {0, 0.06f, 0}, chord * 0.3f, chord * 0.6f, kit.pick(3, 5, 8));
    for (int i = 0; i < blades; ++i) {
        // The half step puts four blades at 45, 135, 225 and 315 degrees, and two at 90 and 270.
        const auto turned = mesh.at({}, euler(0, 360 * (float(i) + 0.5f) / float(blades), 0));
        // Covers the inner 90% of the radius and the tip the rest: 3.96 m and 0.44 m on the main
        // rotor. A coarse blade has no tip and so ends at 90%.
        mesh.paint(finish::plastic).box({0, 0, radius * 0.45f}, {chord, 0.03f, radius * 0.9f});
        if (!kit.coarse())
            mesh.paint(finish::fixed(rgb(0xf7c92b))).box({0, 0, radius * 0.95f}, {chord, 0.03f, radius * 0.1f});
    }
}

}  // namespace

void drawHelicopter(Kit& kit) {
    addFuselage(kit);
    addTailAndSkids(kit);
    addRotor(kit, Part::MainRotor, rotorHub, {}, 4, rotorRadius);
    addRotor(kit, Part::TailRotor, tailRotorHub, rotationBetween(axis::up, axis::right), 2, tailRotorRadius);
    if (kit.design.has(Beacons)) {
        const Skin beacon = Skin::block({0.46f, 2.3f, 0.3f}, {0.2f, 0.16f, 0.3f});
        // Added one by one because the two sides are different parts; `addLampPair` would make
        // both the same.
        kit.addLamp(Part::BlueBeacon, beacon);
        kit.addLamp(Part::RedBeacon, beacon.mirrored());
        kit.shell().paint(finish::plastic).cone({0, 0.56f, 1.6f}, {0, 0.36f, 1.95f}, 0.1f, 0.18f, kit.pick(3, 5, 8));
    }

    Points& points = kit.points;
    points.seat = {-0.38f, 0.98f, 0.52f};
    points.passengerSeat = {0.38f, 0.98f, 0.52f};
    points.leftGrip = {-0.5f, 1.24f, 0.96f};
    points.leftFootRest = {-0.48f, 0.68f, 1.24f};
    points.bonnet = {0, 2.55f, -0.9f};
    points.hull = {{-1, 0.02f, -1.8f}, {1, 2.3f, 2.4f}};  // down to the skids, which it stands on
    // Holds the tail boom, and starts at z -1.8 where the hull's box ends.
    points.cabin = {{-0.25f, 1.5f, kit.chassis.tail()}, {0.25f, 2.3f, -1.8f}};
}

}  // namespace kerb::fleet
