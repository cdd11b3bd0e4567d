// A head: skull, face, hair and hat. Everything is laid on one surface, so it all fits together.
#include "content/models/people/body_parts.h"

namespace kerb::people {
namespace {

using Ring = MeshBuilder::Ring;

// The height table in ring has five entries, indexed from 0 to sides / 2 - 1, so a larger count
// would read past its end.
constexpr int sides = 10;
constexpr float chin = 1.545f, eyeLine = 1.682f, crown = 1.805f;
constexpr Colour darkGlass = rgb(0x141820);

struct SkullCut {
    float height, halfWidth, halfDepth, ahead;
};

// From the chin up: cutAt walks these in order, so heights must keep rising. The last has no width
// or depth, which closes the skull at a point.
constexpr SkullCut skull[] = {
    {chin, 0.03f, 0.028f, 0.058f},  {1.578f, 0.07f, 0.076f, 0.03f}, {1.64f, 0.087f, 0.102f, 0.012f},
    {1.73f, 0.09f, 0.108f, 0.006f}, {1.78f, 0.066f, 0.082f, 0},     {crown, 0, 0, 0},
};

SkullCut cutAt(float height) {
    // Stops at the last pair, so a height above the crown still has two cuts to work from. At the
    // eye line, 1.682, it stops at the cut of 1.73; t is 0.042 / 0.09, about 0.47, and the half
    // width near 0.088.
    std::size_t next = 1;
    while (next + 1 < std::size(skull) && skull[next].height < height) ++next;
    const SkullCut &a = skull[next - 1], &b = skull[next];
    const float t = inverseLerp(a.height, b.height, height);
    return {height, lerp(a.halfWidth, b.halfWidth, t), lerp(a.halfDepth, b.halfDepth, t), lerp(a.ahead, b.ahead, t)};
}

/// Heights at the face, the temples, the ears and the nape.
struct Line {
    float front, temple, side, back;

    constexpr Line(float level) : Line(level, level, level, level) {}
    constexpr Line(float front, float temple, float side, float back)
        : front(front), temple(temple), side(side), back(back) {}
};

/// Round the skull, standing off it by `puff`. With `hangs` it falls straight below the widest part, as long hair does.
Ring ring(Line line, float puff = 0, bool hangs = false) {
    Ring points;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the first and last points 18 degrees either side of straight ahead,
        // which gives the face a flat front. The index below folds the ring in two: points 0 and 9
        // take front, 1 and 8 temple, 2 and 7 side, the rest back.
        const float angle = 2 * pi * (float(i) + 0.5f) / sides;
        const float height =
            std::array{line.front, line.temple, line.side, line.back, line.back}[std::min(i, sides - 1 - i)];
        const SkullCut cut = cutAt(hangs ? std::max(height, 1.7f) : height);
        // At the crown the sideways standoff is dropped, so the ring still shrinks to one point,
        // while its height gains the full puff. At 1.78 it gains two thirds of that.
        const float out = height < crown ? puff : 0;
        points.emplace_back(-std::sin(angle) * (cut.halfWidth + out), height + puff * inverseLerp(1.73f, crown, height),
                            cut.ahead + std::cos(angle) * (cut.halfDepth + out));
    }
    return points;
}

/// Covers the skull above a line.
void addCap(MeshBuilder& mesh, Line edge, float puff, bool hangs = false) {
    // Keeps the upper rings from dipping under a high hairline. For short hair, atLeast(1.64f)
    // gives 1.756, 1.746, 1.69 and 1.64; a level ring at 1.64 would fold the loft back down over
    // the forehead.
    const auto atLeast = [&](float height) {
        return Line(std::max(edge.front + 0.004f, height), std::max(edge.temple + 0.004f, height),
                    std::max(edge.side, height), std::max(edge.back, height));
    };
    // The first ring is sunk 4 mm inside the surface, so the loft begins with a rim that closes
    // the gap between skull and cap.
    mesh.loft({ring(edge, -0.004f), ring(edge, puff * 0.7f, hangs), ring(atLeast(1.64f), puff, hangs),
               ring(atLeast(1.73f), puff), ring(1.78f, puff), ring(crown, puff)});
}

/// A patch on the right of the face, from `inner` to `outer`; `proud` lifts one patch over another.
void addPatch(MeshBuilder& mesh, Vec2 inner, Vec2 outer, float height, float proud = 0.002f) {
    const auto onFace = [&](Vec2 at, float up) {
        // The front facet is flat; the next runs back from its edge.
        const SkullCut cut = cutAt(at.y + up);
        // Finds where x falls between ring's points at 18 and 54 degrees, whose sines are 0.309
        // and 0.809. An eye's outer corner, 0.057 over a half width of about 0.088, gives 0.645,
        // two thirds of the way along the second facet.
        const float step = pi / sides, along = inverseLerp(std::sin(step), std::sin(3 * step), at.x / cut.halfWidth);
        return Vec3(at.x, at.y + up,
                    cut.ahead + cut.halfDepth * lerp(std::cos(step), std::cos(3 * step), along) + proud);
    };
    mesh.quad(onFace(outer, -height / 2), onFace(outer, height / 2), onFace(inner, height / 2),
              onFace(inner, -height / 2));
}

void addHalfFace(MeshBuilder& mesh, const Look& look) {
    if (look.sunglasses) {
        mesh.paint({darkGlass, 0.9f});
        addPatch(mesh, {0, eyeLine + 0.008f}, {0.028f, eyeLine + 0.008f}, 0.01f, 0.008f);
        addPatch(mesh, {0.014f, eyeLine}, {0.072f, eyeLine}, 0.032f, 0.013f);
    } else {
        mesh.paint(look.undead ? Finish{rgb(0xf4f0a0), 0, 0.6f} : Finish{rgb(0xf7f4ee)});
        addPatch(mesh, {0.027f, eyeLine}, {0.057f, eyeLine}, 0.015f);
        mesh.paint(look.undead ? rgb(0xb02018) : rgb(0x2b1d16));
        addPatch(mesh, {0.033f, eyeLine}, {0.049f, eyeLine}, 0.016f, 0.003f);
    }
    mesh.paint(look.hairColour.shaded(0.7f));
    addPatch(mesh, {0.026f, 1.703f}, {0.063f, 1.706f}, look.male ? 0.009f : 0.005f, 0.003f);
    mesh.paint(look.undead ? rgb(0x3a1412) : look.skin * (look.male ? rgb(0xb88078) : rgb(0xe06870)));
    // A beard stands 3 to 5 mm off the skull around the mouth, so the lips are lifted to 8 mm to
    // show through it.
    addPatch(mesh, {0, 1.603f}, {0.024f, 1.606f}, look.undead ? 0.024f : 0.009f, look.beard ? 0.008f : 0.003f);

    const float nose = look.male ? 0.134f : 0.127f;
    mesh.paint(look.skin.shaded(0.95f))
        .triangle({0.017f, 1.636f, 0.106f}, {0, 1.69f, 0.108f}, {0, 1.642f, nose})
        .triangle({0.017f, 1.636f, 0.106f}, {0, 1.642f, nose}, {0, 1.63f, 0.106f})
        .ellipsoid({0.089f, 1.668f, 0.002f}, {0.012f, 0.027f, 0.018f}, 4);
}

void addHair(MeshBuilder& mesh, const Look& look) {
    mesh.paint(look.hairColour);
    if (look.beard) mesh.loft({ring(chin, 0.004f), ring(1.578f, 0.005f), ring({1.626f, 1.622f, 1.66f, 1.6f}, 0.003f)});
    // Keeps hair beneath a hat: even a bob, at 1.5 times puff, then stands off 7.5 mm against a
    // cap's 16.
    const float puff = look.hat == Hat::None ? 0.014f : 0.005f;
    switch (look.hair) {
        case Hair::Bald: break;
        case Hair::Short: addCap(mesh, {1.752f, 1.742f, 1.69f, 1.62f}, puff * 0.7f); break;
        case Hair::Quiff:
            addCap(mesh, {1.752f, 1.742f, 1.685f, 1.615f}, puff);
            mesh.ellipsoid({0.008f, 1.792f, 0.056f}, {0.07f, 0.038f, 0.072f}, 6);
            break;
        case Hair::Bob: addCap(mesh, {1.728f, 1.7f, 1.585f, 1.575f}, puff * 1.5f, true); break;
        case Hair::Long: addCap(mesh, {1.75f, 1.715f, 1.52f, 1.45f}, puff * 1.4f, true); break;
        case Hair::Ponytail:
            addCap(mesh, {1.748f, 1.73f, 1.68f, 1.63f}, puff * 0.7f);
            mesh.ellipsoid({0, 1.65f, -0.135f}, {0.036f, 0.11f, 0.036f}, 5);
            break;
    }
}

void addPeak(MeshBuilder& mesh, float reach) { mesh.ellipsoid({0, 1.732f, 0.09f}, {0.082f, 0.009f, reach}, 6); }

void addHat(MeshBuilder& mesh, const Look& look) {
    mesh.paint(look.hatColour);
    switch (look.hat) {
        case Hat::Cap:
            addCap(mesh, {1.727f, 1.722f, 1.71f, 1.695f}, 0.016f);
            addPeak(mesh, 0.115f);
            break;
        case Hat::Beanie: addCap(mesh, {1.724f, 1.716f, 1.69f, 1.66f}, 0.024f); break;
        case Hat::PeakedCap: {
            const MeshBuilder::Frame oval = mesh.at({0, 0, 0.006f}, {}, {1, 1, 1.16f});
            mesh.lathe({{0.098f, 1.722f}, {0.1f, 1.768f}, {0.128f, 1.8f}, {0, 1.83f}}, sides, Shading::Flat);
            mesh.paint({rgb(0xe8bf55), 0.8f}).disc({0, 1.77f, 0.108f}, {0, -0.3f, 1}, 0.018f, 5);
            addPeak(mesh.paint({darkGlass, 0.8f}), 0.07f);
            break;
        }
        default: break;
    }
}

void addHelmet(MeshBuilder& mesh, const Look& look) {
    const Vec3 centre(0, 1.675f, 0.012f);
    mesh.paint({look.hatColour, 0.9f}).ellipsoid(centre, {0.128f, 0.148f, 0.148f}, 12);
    mesh.ellipsoid({0, 1.585f, 0.065f}, {0.095f, 0.055f, 0.11f}, 8);
    // As tall as the shell but raised 8 mm and set back, so the stripe shows over the top and down
    // the back; at the front both reach 0.16, behind the visor's 0.178.
    mesh.paint({look.trimColour, 0.9f}).ellipsoid(centre + Vec3(0, 0.008f, -0.004f), {0.04f, 0.148f, 0.152f}, 12);
    mesh.paint({darkGlass, 1}).ellipsoid({0, 1.675f, 0.058f}, {0.116f, 0.085f, 0.12f}, 10);
}

}  // namespace

void addHead(MeshBuilder& mesh, const Look& look) {
    bind(mesh, {Bone::Head});
    // The binding comes first because the helmet needs it too. A helmet stands in for the whole
    // head, so no skull, face or hair is made.
    if (look.hat == Hat::Helmet) return addHelmet(mesh, look);
    // Narrows a woman's head with face, hair and hat in the same frame, so that they still fit the
    // skull.
    const MeshBuilder::Frame build = mesh.at({}, {}, {look.male ? 1 : 0.94f, 1, 1});
    std::vector<Ring> rings;
    for (const SkullCut& cut : skull) rings.push_back(ring(cut.height));
    mesh.paint(look.skin).polygon(rings.front()).loft(rings);
    mesh.bothSides([&] { addHalfFace(mesh, look); });
    addHair(mesh, look);
    addHat(mesh, look);
}

}  // namespace kerb::people
