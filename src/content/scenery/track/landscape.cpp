/*
 * Models the ground round a track as a grid of heights, worked out once in the constructor.
 * `ground`, `draw` and `scatter` read the same heights and split cells the same way, so that
 * whatever is placed stands on the facets that are seen. Beyond the grid lies a level plain, to
 * which the heights run out at the rim.
 */
#include "content/scenery/track/landscape.h"

#include "engine/core/noise.h"

namespace kerb {
namespace {

// Metres
constexpr float cell = 18, margin = 170;
constexpr float levelWithin = 22, ownShapeFrom = 75;  // of the track's edge
constexpr float belowTrack = 0.45f;                   // so that no facet pokes through the road
constexpr float plainHeight = -2.2f, plainSize = 5000, runOut = 70;

}  // namespace

// Keeps a reference to `line`, which must outlive this object; `relief` and `dig` are used here
// and not kept. The 2 added to the corner counts makes up for rounding down and for the corner
// that closes the last cell: 540 m gives 32 corners, so 31 cells covering 558 m.
Landscape::Landscape(const TrackLine& line, const Relief& relief, const Relief& dig)
    : line_(line),
      origin_(flattened(line.bounds().min - margin)),
      columns_(int((line.bounds().size().x + 2 * margin) / cell) + 2),
      rows_(int((line.bounds().size().z + 2 * margin) / cell) + 2) {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const Vec3 place = origin_ + Vec3(column, 0, row) * cell;
            const Vec3 track = line.at(line.nearestTo(place)).position;
            // 0 up to 22 m from the edge, 1 from 75 m on, and 0.5 at 48.5 m, where the height is
            // halfway between track and relief.
            const float away =
                inverseLerp(levelWithin, ownShapeFrom, length(flattened(track - place)) - line.widthAt(0) / 2);
            // `dig` comes off after the blend; inside it, a gorge would fill up towards the track.
            const float height = smoothStep(track.y - belowTrack, relief(place), away) - (dig ? dig(place) : 0);
            const int fromRim = std::min({row, column, rows_ - 1 - row, columns_ - 1 - column});
            // Rim corners get exactly the plain's height, so no gap opens there; four cells in, at
            // 72 m, the ground has its own height. The push order, row by row, is what `corner`
            // indexes by.
            heights_.push_back(smoothStep(plainHeight, height, float(fromRim) * cell / runOut));
        }
    }
}

Vec3 Landscape::corner(int column, int row) const {
    return withY(origin_ + Vec3(column, 0, row) * cell, heights_[row * columns_ + column]);
}

// Ignores the height of `place`. Off the grid it gives the plain.
Vec3 Landscape::ground(Vec3 place) const {
    const Vec3 grid = (place - origin_) / cell;
    const int column = int(std::floor(grid.x)), row = int(std::floor(grid.z));
    if (column < 0 || row < 0 || column + 1 >= columns_ || row + 1 >= rows_) return withY(place, plainHeight);

    // Each cell is split along the diagonal from its first corner to its last.
    const float x = grid.x - float(column), z = grid.z - float(row);
    const float first = corner(column, row).y, last = corner(column + 1, row + 1).y;
    const float between = (x > z ? corner(column + 1, row) : corner(column, row + 1)).y;
    // Goes along the longer axis first, then the shorter. With corners at 0, 2 and 3 and a place
    // at x 0.75, z 0.25: 0 + 2 × 0.75 + 1 × 0.25 = 1.75.
    return withY(place, first + (between - first) * std::max(x, z) + (last - between) * std::min(x, z));
}

void Landscape::draw(MeshBuilder& mesh, Colour low, Colour high) const {
    const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 middle = (a + b + c) / 3.f;
        const float tone = 0.65f * noise(middle.x / 70, middle.z / 70) + 0.35f * noise(middle.x / 7, middle.z / 7);
        mesh.paint(lerp(low, high, inverseLerp(0.3f, 0.7f, tone))).triangle(a, b, c);
    };
    for (int row = 0; row + 1 < rows_; ++row) {
        for (int column = 0; column + 1 < columns_; ++column) {
            // The shared edge must stay the diagonal that `ground` assumes, or props would float
            // or sink.
            facet(corner(column, row), corner(column, row + 1), corner(column + 1, row + 1));
            facet(corner(column, row), corner(column + 1, row + 1), corner(column + 1, row));
        }
    }
    const Vec3 corners[] = {corner(0, 0), corner(0, rows_ - 1), corner(columns_ - 1, rows_ - 1),
                            corner(columns_ - 1, 0)};
    const Vec3 middle = (corners[0] + corners[2]) / 2.f;
    // The corners are all at the plain's height, so the push outwards is level. The four quads
    // leave the middle open, where a single floor would cover hollows and the gorge.
    const auto horizon = [&](Vec3 from) { return from + normalised(from - middle) * plainSize / 2.f; };
    mesh.paint(lerp(low, high, 0.5f));
    for (int i = 0; i < 4; ++i) {
        const Vec3 from = corners[i], to = corners[(i + 1) % 4];
        mesh.quad(horizon(from), horizon(to), to, from);
    }
}

std::vector<Vec3> Landscape::scatter(int count, float nearest, float furthest, Random& random) const {
    std::vector<Vec3> places;
    for (int i = 0; i < count; ++i) {
        const float distance = random.range(0, line_.length()), side = random.chance(0.5f) ? 1 : -1;
        const Vec3 place = line_.edge(distance, side, random.range(nearest, furthest));
        // In a bend, a spot beside one stretch can lie on or near another. Such spots are dropped
        // and not replaced, so the result may be shorter than `count`.
        if (line_.clearanceOf(place) >= nearest) places.push_back(ground(place));
    }
    return places;
}

}  // namespace kerb
