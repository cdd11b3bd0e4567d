/*
 * Builds solids by stacking rings of points and joining each ring to the next. The shapes differ
 * mainly in the rings they make, which loft turns into side faces, while ends are closed
 * separately where a solid needs it. Shapes that lean, stretch or sit off the origin are worked
 * out in a simple position and placed by a frame held for the length of the call. They share one
 * winding rule: a first ring can serve as the bottom cap as it stands, but a last ring must be
 * reversed to face outwards.
 */
#include "content/models/mesh_builder.h"

namespace kerb {
namespace {

using Ring = MeshBuilder::Ring;

/// Level, and wound for a loft that goes up.
Ring circle(float radius, float height, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * float(i) / float(sides);
        ring.emplace_back(radius * std::cos(angle), height, radius * std::sin(angle));
    }
    return ring;
}

/// The same, for a rectangle; `cut` takes its corners off.
Ring rectangle(Vec3 centre, Vec2 half, float cut = 0) {
    const float x = half.x, z = half.y;
    // With half (2, 1) and a cut of 0.25, the corner at (2, 1) becomes (2, 0.75) and (1.75, 1). A
    // cut ring has eight points and a plain one four, so rings meant for one loft must agree on
    // this.
    Ring ring = cut > 0 ? Ring{{x, 0, cut - z},  {x, 0, z - cut},  {x - cut, 0, z},  {cut - x, 0, z},
                               {-x, 0, z - cut}, {-x, 0, cut - z}, {cut - x, 0, -z}, {x - cut, 0, -z}}
                        : Ring{{x, 0, -z}, {x, 0, z}, {-x, 0, z}, {-x, 0, -z}};
    for (Vec3& corner : ring) corner += centre;
    return ring;
}

Ring reversed(Ring ring) {
    std::ranges::reverse(ring);
    return ring;
}

// Both caps reuse the rings of the sides, so they meet them exactly. The list must not be empty.
MeshBuilder& cappedLoft(MeshBuilder& mesh, const std::vector<Ring>& rings) {
    return mesh.loft(rings, Shading::Flat).polygon(rings.front()).polygon(reversed(rings.back()));
}

}  // namespace

// Takes the point count from the first ring, so the others must have as many. Fewer than two rings
// add nothing.
MeshBuilder& MeshBuilder::loft(const std::vector<Ring>& rings, Shading shading, bool closedRings) {
    if (rings.size() < 2) return *this;
    const std::size_t around = rings[0].size(), spans = closedRings ? around : around - 1;
    const auto eachPatch = [&](auto visit) {
        for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
            for (std::size_t i = 0; i < spans; ++i) {
                // Points are numbered ring by ring. With four points around, i = 3 in the first
                // ring gives a = 3 and d = 0, wrapping back to the start, with b = 7 and c = 4
                // above them.
                const std::size_t a = ring * around + i, d = ring * around + (i + 1) % around;
                visit(a, a + around, d + around, d);
            }
        }
    };
    const auto point = [&](std::size_t i) { return rings[i / around][i % around]; };
    if (shading == Shading::Flat) {
        eachPatch([&](auto a, auto b, auto c, auto d) { quad(point(a), point(b), point(c), point(d)); });
        return *this;
    }

    std::vector<Vec3> normals(rings.size() * around);
    eachPatch([&](auto a, auto b, auto c, auto d) {
        // The cross product of the diagonals still gives a direction when one edge has shrunk to a
        // point, as at the tip of a cone. Adding unit normals gives large and small patches equal
        // weight, and a patch without area adds zero instead of dividing by it.
        const Vec3 normal = cross(point(c) - point(a), point(d) - point(b));
        for (const std::size_t corner : {a, b, c, d})
            normals[corner] += length(normal) > 0 ? glm::normalize(normal) : normal;
    });
    // Taken before the new vertices go in, because the faces below count from it and the mesh may
    // already hold other solids.
    const auto first = std::uint32_t(mesh_.vertices.size());
    for (std::size_t i = 0; i < normals.size(); ++i) {
        vertex(point(i), normals[i], Vec2(i % around, i / around) / Vec2(spans, rings.size() - 1));
    }
    eachPatch([&](auto a, auto b, auto c, auto d) {
        face(first + a, first + b, first + c);
        face(first + a, first + c, first + d);
    });
    return *this;
}

// Stands on `base` and has no underside; box adds that. The top ring is read backwards so that it
// faces up.
MeshBuilder& MeshBuilder::block(Vec3 base, Vec3 size, Vec2 topScale) {
    const Vec2 half(size.x / 2, size.z / 2);
    const Ring top = rectangle(base + Vec3(0, size.y, 0), half * topScale);
    return loft({rectangle(base, half), top}, Shading::Flat).quad(top[3], top[2], top[1], top[0]);
}

MeshBuilder& MeshBuilder::box(Vec3 centre, Vec3 size) {
    const Vec3 base = centre - Vec3(0, size.y / 2, 0);
    const Ring bottom = rectangle(base, {size.x / 2, size.z / 2});
    return block(base, size).quad(bottom[0], bottom[1], bottom[2], bottom[3]);
}

MeshBuilder& MeshBuilder::bevelledBox(Vec3 centre, Vec3 size, float bevel) {
    const Vec2 half(size.x / 2, size.z / 2);
    // For a unit cube with a bevel of 0.1, the outer rings lie at heights of ±0.5 and are 0.4 in
    // half width, and the full-width ones lie at ±0.4. The bevel must stay below half of each
    // side.
    const Vec3 end(0, size.y / 2, 0), shoulder = end - Vec3(0, bevel, 0);
    return cappedLoft(*this,
                      {rectangle(centre - end, half - bevel, bevel / 3), rectangle(centre - shoulder, half, bevel),
                       rectangle(centre + shoulder, half, bevel), rectangle(centre + end, half - bevel, bevel / 3)});
}

MeshBuilder& MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 section) {
    // The frame is a named local so that it lasts through the call to box, whose z side is the
    // length of the beam.
    const Frame frame = at((from + to) / 2.f, lookRotation(to - from));
    return box({}, {section, distance(from, to)});
}

MeshBuilder& MeshBuilder::cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Shading shading) {
    const Frame frame = at(from, rotationBetween(axis::up, to - from));
    const Ring bottom = circle(fromRadius, 0, sides), top = circle(toRadius, distance(from, to), sides);
    // An end of radius 0 is a single point repeated, so it needs no cap.
    if (fromRadius > 0) polygon(bottom);
    if (toRadius > 0) polygon(reversed(top));
    return loft({bottom, top}, shading);
}

// Each point is a radius and a height, listed from the bottom up for an outer wall. No caps are
// added: a profile closes by starting and ending at radius 0, or by returning to its start.
MeshBuilder& MeshBuilder::lathe(const std::vector<Vec2>& profile, int sides, Shading shading) {
    std::vector<Ring> rings;
    for (const Vec2 point : profile) rings.push_back(circle(point.x, point.y, sides));
    return loft(rings, shading);
}

MeshBuilder& MeshBuilder::ellipsoid(Vec3 centre, Vec3 radii, int sides, Shading shading) {
    // Integer division: 8 sides give 5 bands, while 4 sides would give 2 and are raised to 3.
    const int bands = std::max(3, sides * 2 / 3);
    std::vector<Vec2> profile{{0, -1}};
    for (int i = 1; i < bands; ++i) {
        const float angle = pi * float(i) / float(bands);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    const Frame frame = at(centre, {}, radii);
    return lathe(profile, sides, shading);
}

MeshBuilder& MeshBuilder::torus(Vec3 centre, float radius, float thickness, int sides, int tubeSides) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= tubeSides; ++i) {  // the seam lies on the inside
        const float angle = 2 * pi * float(i) / float(tubeSides);
        // Starting inwards and going down first makes the outer wall run upwards, as the winding
        // needs. The last point repeats the first to close the tube.
        profile.push_back(Vec2(radius, 0) - Vec2(std::cos(angle), std::sin(angle)) * (thickness / 2));
    }
    const Frame frame = at(centre);
    return lathe(profile, sides);
}

MeshBuilder& MeshBuilder::extrude(std::vector<Vec2> outline, float fromZ, float toZ) {
    float anticlockwise = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        anticlockwise += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area: the unit square listed anticlockwise gives 2 and is
    // reversed. The list is a copy, so the caller's stays as it was.
    if (anticlockwise > 0) std::ranges::reverse(outline);

    std::vector<Ring> ends(2);
    for (const Vec2 point : outline) {
        // Sorting the two depths keeps the loft running towards +z, whichever way round they are
        // given.
        ends[0].emplace_back(point, std::min(fromZ, toZ));
        ends[1].emplace_back(point, std::max(fromZ, toZ));
    }
    return cappedLoft(*this, ends);
}

}  // namespace kerb
