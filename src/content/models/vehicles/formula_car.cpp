// The single-seater.
#include "content/models/vehicles/kit.h"

namespace kerb::fleet {
namespace {

// Draws the body as right halves that are mirrored on the way into the shell. The order matters
// for the tub: marks are copied off it first, then the cockpit is cut, and what remains goes into
// the shell last.
void addTub(Kit& kit) {
    MeshBuilder& shell = kit.shell();
    const int bands = kit.pick(2, 4, 8);
    Skin tub = Skin::pod({{-1.95f, 0.26f, 0.44f, 0.08f},
                          {-1.3f, 0.12f, 0.56f, 0.2f},
                          {-0.5f, 0.1f, 0.78f, 0.38f},
                          {0.2f, 0.1f, 0.76f, 0.38f},
                          {0.8f, 0.12f, 0.72f, 0.3f},
                          {1.55f, 0.2f, 0.56f, 0.2f},
                          {2.15f, 0.18f, 0.38f, 0.13f},
                          {2.52f, 0.17f, 0.23f, 0.06f}},
                         finish::paint, bands, 3.2f);
    const Skin spine = Skin::pod({{-1.7f, 0.4f, 0.52f, 0.03f},
                                  {-1, 0.4f, 0.86f, 0.13f},
                                  {-0.56f, 0.5f, 1.08f, 0.17f},
                                  {-0.38f, 0.6f, 1.06f, 0.13f}},
                                 finish::paint, bands, 2.3f);
    spine.addToBothSides(shell);
    // Copies a patch of a skin and floats it 5 mm above, since two surfaces in one plane would
    // flicker. Coarse models go without these patches.
    const auto mark = [&](const Skin& skin, const Region& region, const Finish& finish) {
        if (!kit.coarse()) skin.within(region).painted(finish).lifted(0.005f).addToBothSides(shell);
    };
    mark(spine, Region(View::Front, oval({0, 0.95f}, {0.08f, 0.075f})), finish::black);
    mark(spine, Region(View::Right, {{-1.3f, 0.62f}, {-0.6f, 0.94f}, {-0.6f, 0.76f}}), kit.accent());
    mark(tub, Region(View::Top, {{0, 0.7f}, {0.14f, 0.7f}, {0.04f, 2.5f}, {0, 2.5f}}), kit.accent());

    const Region cockpit(View::Top, lozenge({-0.25f, -0.36f}, {0.25f, 0.52f}, {0.1f, 0.14f}));
    if (kit.fine()) {
        // The cut changes `tub` itself, so it has to come before both the lining and the shell are
        // made from it; otherwise the opening would be closed by either one. The lining runs from
        // z -0.5 to 0.8, past both ends of the opening at -0.36 and 0.52.
        tub.cut(cockpit);
        tub.within(Region(View::Right, oblong({-0.5f, 0}, {0.8f, 1})))
            .insideOut()
            .painted(finish::black)
            .addToBothSides(shell);
    } else {
        mark(tub, cockpit, finish::black);
    }
    tub.addToBothSides(shell);

    const Skin sidePod = Skin::pod({{-1.15f, 0.1f, 0.24f, 0.08f},
                                    {-0.5f, 0.1f, 0.46f, 0.22f},
                                    {0.2f, 0.12f, 0.54f, 0.24f},
                                    {0.45f, 0.22f, 0.52f, 0.21f}},
                                   finish::paint, bands, 3.6f);
    shell.bothSides([&] {
        // The shift lasts as long as this object lives. Inside it the pod is whole, two halves
        // about x = 0.5, and the outer `bothSides` repeats that on the left.
        const auto beside = shell.at({0.5f, 0, 0});
        sidePod.addToBothSides(shell);
        mark(sidePod, Region(View::Front, oblong({0, 0.29f}, {0.16f, 0.47f})).nearerThan({0, 0, 0.44f}), finish::black);
        mark(sidePod, Region(View::Right, {{-0.7f, 0.22f}, {0.3f, 0.42f}, {0.3f, 0.3f}}), kit.accent());
    });
    shell.paint(finish::plastic).box({0, 0.1f, -0.25f}, {1.5f, 0.03f, 1.8f});
}

void addWings(Kit& kit) {
    MeshBuilder& shell = kit.shell();
    // The block is centred on the origin and then moved, so each blade pitches about its own
    // middle.
    const auto addBlade = [&](Vec3 centre, Vec2 size, float pitch, const Finish& finish) {
        const auto tilted = shell.at(centre, euler(pitch, 0, 0));
        Skin::block({}, {size.x, 0.03f, size.y}, finish).addTo(shell);
    };
    addBlade({0, 0.13f, 2.38f}, {1.76f, 0.36f}, 5, finish::piano);
    addBlade({0, 0.88f, -1.98f}, {1.1f, 0.36f}, 10, finish::paint);
    // The plate spans x 0.5475 to 0.5725 and the blades end at 0.55, so they just run into it and
    // leave no gap.
    Skin::block({0.56f, 0.74f, -2.05f}, {0.025f, 0.58f, 0.52f}, finish::paint).addToBothSides(shell);
    if (kit.coarse()) return;
    addBlade({0, 0.21f, 2.17f}, {1.76f, 0.18f}, 26, kit.accent());
    addBlade({0, 0.98f, -2.2f}, {1.1f, 0.18f}, 38, kit.accent());
    addBlade({0, 0.48f, -2}, {1.1f, 0.24f}, 12, finish::piano);
    Skin::block({0.89f, 0.2f, 2.32f}, {0.025f, 0.2f, 0.52f}, finish::paint).addToBothSides(shell);
}

}  // namespace

void drawFormulaCar(Kit& kit) {
    kit.addFourHubs();
    addTub(kit);
    addWings(kit);
    // The lens is 0.07 wide and centred at 0.035, so it ends at x = 0 and meets its mirror image
    // as one lamp.
    kit.addLampPair(Part::BrakeLamps, {0.035f, 0.32f, -1.98f}, {0.07f, 0.13f, 0.06f});
    for (const float x : {-0.15f, 0.15f}) kit.addExhaust({x, 0.46f, -1.2f}, {x, 0.56f, -1.72f}, 0.045f);

    MeshBuilder& shell = kit.shell().paint(finish::plastic);
    // Needs the hubs that `addFourHubs` has put in the kit.
    for (const Vec3 hub : kit.hubs) {
        for (const float reach : {-0.28f, 0.28f}) {  // the two arms of a wishbone
            // The forward arm starts 0.28 ahead of the hub at a height of 0.436, the rear one as
            // far behind at 0.324. Both stop at 80% of the hub's x, short of the wheel's centre.
            const Vec3 root(sign(hub.x) * 0.1f, 0.38f + reach * 0.2f, hub.z + reach);
            if (!kit.coarse()) shell.beam(root, hub * Vec3(0.8f, 1, 1), {0.05f, 0.02f});
        }
    }

    Points& points = kit.points;
    points.seat = points.passengerSeat = {0, 0.24f, -0.04f};
    const Vec3 steering(0, 0.62f, 0.38f);
    points.leftGrip = steering - Vec3(0.13f, 0, 0);
    points.leftFootRest = {-0.08f, 0.26f, 0.76f};
    points.leftHeadLamp = {-0.1f, 0.3f, 2.3f};
    points.bonnet = {0, 0.71f, 0.9f};
    points.hull = {{-0.9f, 0.18f, kit.chassis.tail()}, {0.9f, 0.62f, kit.chassis.nose()}};
    points.cabin = {{-0.3f, 0.62f, -1.2f}, {0.3f, kit.chassis.height, 0.4f}};
    // Set at each grain, though the mesh below is for fine models: the pivot alone is enough for
    // `build` to make a steering object.
    kit.pivots[Part::Steering] = {steering, {}};
    if (!kit.fine()) return;
    kit.parts[Part::Steering].paint(finish::plastic).bevelledBox(steering, {0.28f, 0.15f, 0.04f}, 0.015f);
}

}  // namespace kerb::fleet
