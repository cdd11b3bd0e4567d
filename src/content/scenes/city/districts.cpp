/*
 * Gives the district builders their shared tools: ground surfaces, painted lines, scattered
 * plants, and frontages that measure a lot from one of its sides. Flat layers are stacked by
 * `coats`, each a small step higher, so that those which overlap do not flicker. Large surfaces go
 * to the backdrop and small ones to the mesh for their spot. Random choices come from the layout's
 * own stream, so the order of the draws decides how a block looks.
 */
#include "content/scenes/city/districts.h"

#include "engine/core/noise.h"

namespace kerb::city {

void Layout::cover(const Rect& area, Colour colour, float height) {
    constexpr float mottleSize = 26;  // metres
    MeshBuilder& mesh = scenery.backdrop();
    // Rounded up, so no cell is wider than 26 m: 60 by 30 m gives 3 by 2 cells. The area needs
    // some size both ways, as the next steps divide by these counts.
    const glm::ivec2 cells = glm::ceil(area.size() / mottleSize);
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const Vec2 point = area.min + area.size() * Vec2(column, row) / Vec2(cells);
            mesh.paint(colour.shaded(lerp(0.9f, 1.1f, noise(point.x / 31, point.y / 31))));
            // Each row has cells.x + 1 vertices, so `below` is the same column one row back. This
            // needs consecutive indices: add no other vertices inside the loop. The first row and
            // column only supply corners.
            const std::uint32_t corner = mesh.vertex({point.x, height, point.y}, axis::up),
                                below = corner - cells.x - 1;
            if (row == 0 || column == 0) continue;
            mesh.face(below - 1, corner - 1, corner);
            mesh.face(below - 1, corner, below);
        }
    }
}

void Layout::pave(const Rect& area, Colour colour, int coats) {
    const Vec3 centre = onGround(area.centre()) + axis::up * coat * float(coats);
    const bool large = std::max(area.size().x, area.size().y) > 25;  // it would stretch a chunk's bounds
    (large ? scenery.backdrop() : scenery.mesh(centre, Drawn::Trim)).paint(colour).floor(centre, area.size());
}

void Layout::pave(Vec2 centre, float radius, const Finish& finish, int coats) {
    scenery.backdrop().paint(finish).disc(onGround(centre) + axis::up * coat * float(coats), axis::up, radius, 24);
}

// `slab` must be above zero, or the lines would never advance.
void Layout::score(const Rect& area, float slab, Colour joints) {
    constexpr float jointWidth = 0.08f, longestJoint = 24;
    for (const int along : {0, 1}) {
        const int across = 1 - along;
        for (float line = area.min[across] + slab; line < area.max[across] - jointWidth; line += slab) {
            // Joints are cut at 24 m to stay under the 25 m at which pave() turns to the backdrop.
            // A 60 m joint becomes pieces of 24, 24 and 12 m.
            for (float start = area.min[along]; start < area.max[along]; start += longestJoint) {
                Rect joint;
                joint.min[along] = start, joint.max[along] = std::min(start + longestJoint, area.max[along]);
                joint.min[across] = line, joint.max[across] = line + jointWidth;
                pave(joint, joints, 2);
            }
        }
    }
}

void Layout::strew(const Rect& lawn, int count, const std::function<bool(Vec2)>& isBare) {
    for (int i = 0; i < count; ++i) {
        // Braces fix the order of the two draws, x before z; as arguments in parentheses they
        // could be swapped by the compiler.
        const Vec2 where{random.range(lawn.min.x, lawn.max.x), random.range(lawn.min.y, lawn.max.y)};
        // A bare spot is not replaced, so fewer than `count` may grow.
        if (isBare(where)) continue;
        MeshBuilder& mesh = scenery.mesh(onGround(where), Drawn::Trim);
        const auto frame = mesh.at(onGround(where), euler(0, random.range(0, 360), 0));
        if (i % 3 == 0) {
            mesh.paint(i % 2 ? palette::whitewash : palette::amberPaint);
            for (const Vec3 daisy : {Vec3(0, 0.05f, 0), Vec3(0.4f, 0.05f, 0.2f), Vec3(0.1f, 0.05f, 0.5f)})
                mesh.floor(daisy, Vec2(0.13f));
        } else {
            mesh.paint(palette::grass.shaded(0.85f)).lathe({{0.12f, 0}, {0, 0.32f}}, 3);
            const auto beside = mesh.at({0.16f, 0, 0.05f}, euler(0, 0, -25));
            mesh.lathe({{0.1f, 0}, {0, 0.26f}}, 3);
        }
    }
}

void Layout::markBay(const Pose& bay) {
    MeshBuilder& mesh = scenery.mesh(bay.position, Drawn::Trim);
    // The third coat, above the joints that score() lays at the second.
    const auto frame = mesh.at(bay.position + axis::up * coat * 3.f, bay.rotation);
    mesh.paint(palette::roadPaint).floor({0, 0, sites::baySize.y / 2}, {sites::baySize.x, 0.12f});
    // Side lines are centred on the bay's edge, so neighbours share one. The end behind the car
    // stays open.
    mesh.bothSides([&] { mesh.floor({sites::baySize.x / 2, 0, 0}, {0.12f, sites::baySize.y}); });
}

void Layout::plant(const Prop& prop, Vec2 where) {
    // Drawn in its own statement, because the order of two draws within one call would be
    // unspecified.
    const float yaw = random.range(0, 360);
    scenery.place(prop, onGround(where), yaw, random.range(0.88f, 1.2f));
}

// Sides 0 to 3 are south, west, north and east, each facing into the lot. Odd sides swap width and
// depth: on a lot of 174 by 74 m, side 0 is 174 m wide and side 1 is 74 m.
Frontage::Frontage(const Rect& lot, int side) : yaw(90.f * float(side)), width(lot.size()[side % 2]) {
    pose.rotation = euler(0, yaw, 0);
    pose.position = onGround(lot.centre()) + pose.rotation * axis::back * lot.size()[1 - side % 2] / 2.f;
}

Rect Frontage::area(Vec2 from, Vec2 to) const {
    // Turning can swap the corners, so they are sorted again into a lowest and a highest.
    const Vec2 a = at(from.x, from.y), b = at(to.x, to.y);
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace kerb::city
