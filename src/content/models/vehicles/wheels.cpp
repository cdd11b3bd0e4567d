// Tyres and rims. They are drawn lying flat with a radius of 1, the outer face at y = 1 and the inner at y = -1.
#include "content/models/vehicles/kit.h"

namespace kerb::fleet {
namespace {

// Lengths are shares of a tyre radius of 1, which drawWheel() scales, so one row serves a wheel of
// any size.
struct RimDesign {
    float radius;  // as a share of the tyre's
    int spokes;
    float hubWidth, tipWidth;  // of a spoke
    float sweep;               // degrees that a spoke's tip lies round from its root
    // Only Grain::Fine draws the twin; Medium makes do with one spoke of each pair.
    bool paired;               // each spoke has a twin swept the other way
    float hubRadius;
    Colour colour;
};

constexpr Colour silver = rgb(0xb7bec8);

// In the order of `Rim`.
constexpr RimDesign rimDesigns[rimCount] = {
    {0.62f, 8, 0.3f, 0.26f, 0, false, 0.42f, rgb(0xa6acb5)},  // Steel
    {0.72f, 5, 0.24f, 0.17f, 0, false, 0.2f, silver},         // FiveSpoke
    {0.75f, 5, 0.1f, 0.07f, 11, true, 0.19f, silver},         // TwinSpoke
    {0.72f, 9, 0.12f, 0.2f, 26, false, 0.22f, silver},        // Turbine
    {0.7f, 8, 0.06f, 0.05f, 30, true, 0.22f, rgb(0xe6c36a)},  // Mesh
    {0.64f, 5, 0.34f, 0.4f, 0, false, 0.34f, rgb(0xc3cad3)},  // Dish
    {0.74f, 6, 0.22f, 0.08f, 0, false, 0.2f, rgb(0xdcdcd8)},  // Star
    {0.56f, 6, 0.22f, 0.2f, 0, false, 0.26f, rgb(0x969ca6)},  // OffRoad
};

void drawSpoke(MeshBuilder& mesh, const RimDesign& rim, float angle, float sweep, bool ridged) {
    const Quat root = euler(0, angle, 0), tip = euler(0, angle + sweep, 0);
    // The root starts inside the hub, at 0.6 of its radius, so no gap opens between them. A
    // FiveSpoke spoke runs from 0.12 to 0.68.
    const auto atRoot = [&](float across, float y) {
        return root * Vec3(across * rim.hubWidth / 2, y, rim.hubRadius * 0.6f);
    };
    const auto atTip = [&](float across, float y) {
        return tip * Vec3(across * rim.tipWidth / 2, y, rim.radius * 0.94f);
    };
    if (ridged) {
        mesh.quad(atRoot(-1, 0.86f), atTip(-1, 0.84f), atTip(0, 0.95f), atRoot(0, 1));
        mesh.quad(atRoot(0, 1), atTip(0, 0.95f), atTip(1, 0.84f), atRoot(1, 0.86f));
    } else {
        mesh.quad(atRoot(-1, 0.94f), atTip(-1, 0.9f), atTip(1, 0.9f), atRoot(1, 0.94f));
    }
}

void drawFace(MeshBuilder& mesh, const RimDesign& rim, int sides, bool fine) {
    const Finish metal = finish::fixed(rim.colour, 0.6f);
    mesh.paint(finish::rubber);
    if (fine) {
        mesh.lathe({{1, 0.62f}, {0.92f, 1}, {rim.radius, 0.98f}}, sides);
        mesh.paint(metal).lathe({{rim.radius, 0.98f}, {rim.radius * 0.88f, 0.76f}}, sides);
        mesh.lathe({{rim.hubRadius, 0.92f}, {0, 1.08f}}, 8);
    } else {
        mesh.lathe({{1, 0.62f}, {rim.radius, 1}}, sides);
        mesh.paint(metal).lathe({{rim.radius, 1}, {rim.radius * 0.85f, 0.76f}}, sides);
    }
    // This dark floor at 0.78 lies below the lowest spoke edge, 0.84, so it shows in the gaps
    // without covering a spoke. It is wider than the metal ring is at that height, at most about
    // 0.89 of the rim's radius, so no slit shows round it.
    mesh.paint(finish::fixed(rgb(0x17181c))).disc({0, 0.78f, 0}, axis::up, rim.radius * 0.94f, sides).paint(metal);
    for (int i = 0; i < rim.spokes; ++i) {
        const float angle = 360 * float(i) / float(rim.spokes);
        drawSpoke(mesh, rim, angle, rim.sweep, fine && !rim.paired);
        if (rim.paired && fine) drawSpoke(mesh, rim, angle, -rim.sweep, false);
    }
    if (!fine) mesh.disc({0, 0.98f, 0}, axis::up, rim.hubRadius, 5);
}

}  // namespace

MeshPtr drawWheel(Rim rim, float radius, float width, Grain grain, bool twoFaced) {
    const RimDesign& design = rimDesigns[int(rim)];
    const bool coarse = grain == Grain::Coarse;
    const int sides = coarse ? 8 : grain == Grain::Medium ? 12 : 18;
    MeshBuilder mesh;
    // Turns the outer face to the right and scales the wheel: with a width of 0.2, y = 1 ends up
    // 0.1 from the middle.
    const auto upright = mesh.at({}, rotationBetween(axis::up, axis::right), {radius, width / 2, radius});
    const auto drawOuterFace = [&] {
        if (!coarse) return drawFace(mesh, design, sides, grain == Grain::Fine);
        mesh.paint(finish::rubber).disc({0, 0.9f, 0}, axis::up, 1, sides);
        mesh.paint(finish::fixed(design.colour.shaded(0.7f))).disc({0, 1, 0}, axis::up, design.radius * 0.9f, 5);
    };

    // Must match the height where the face begins, 0.62 in drawFace() and 0.9 for the coarse disc,
    // or tread and face would part.
    const float shoulder = coarse ? 0.9f : 0.62f;
    // A one-faced tread runs on to -1, where the back disc lies; a two-faced one stops at the
    // shoulder of the second face.
    mesh.paint(finish::rubber).lathe({{1, twoFaced ? -shoulder : -1}, {1, shoulder}}, sides);
    drawOuterFace();
    if (twoFaced) {
        // Negating y draws the same face again on the inner side.
        const auto flipped = mesh.at({}, {}, {1, -1, 1});
        drawOuterFace();
    } else if (!coarse) {
        // The plain back gets half the sides, 9 for 18. A coarse one-faced wheel stays open
        // behind.
        mesh.paint(finish::black).disc({0, -1, 0}, axis::down, 1, sides / 2);
    }
    return mesh.build();
}

}  // namespace kerb::fleet
