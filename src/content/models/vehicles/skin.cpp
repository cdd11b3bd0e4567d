/*
 * Builds surfaces out of convex facets and cuts pieces from them. Points arrive as rows,
 * smoothed() gives them normals, and a Skin turns each grid cell into a facet with its own finish.
 * A Region is a set of planes raised from a 2D outline; cut() sends facets through clip(), which
 * splits them at the planes, so the piece taken and the remainder still fit edge to edge. Facets
 * must stay convex and keep their winding, since clipping, facing tests and triangle fans rest on
 * both.
 */
#include "content/models/vehicles/skin.h"

#include <utility>

namespace kerb::fleet {
namespace {

constexpr float hair = 0.0005f;  // m; closer than this, a point is on a plane

struct Axes {
    Vec3 across, up, towardsViewer;
};

Axes axesOf(View view) {
    switch (view) {
        case View::Front: return {axis::right, axis::up, axis::forward};
        case View::Rear: return {axis::right, axis::up, axis::back};
        case View::Right: return {axis::forward, axis::up, axis::right};
        case View::Top: return {axis::right, axis::forward, axis::up};
    }
    return {};
}

/// Twice the area, along the normal.
Vec3 areaOf(const std::vector<Corner>& corners) {
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    }
    return sum;
}

float turn(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Outline oblong(Vec2 low, Vec2 high) { return {low, {low.x, high.y}, high, {high.x, low.y}}; }

// On each axis the cut must be above zero and below half the size. At either limit corners
// coincide or fall in line, which may rob Region of an edge direction or a winding.
Outline lozenge(Vec2 low, Vec2 high, Vec2 cut) {
    const Vec2 a = low + cut, b = high - cut;
    return {{low.x, a.y},  {low.x, b.y},  {a.x, high.y}, {b.x, high.y},
            {high.x, b.y}, {high.x, a.y}, {b.x, low.y},  {a.x, low.y}};
}

Outline oval(Vec2 centre, Vec2 radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts an edge, not a corner, at the top: with 8 sides the first corner lies
        // at 22.5 degrees, so the shape reaches 0.92 of the radius upwards.
        const float angle = 2 * pi * (float(i) + 0.5f) / float(sides);
        outline.push_back(centre + radii * Vec2(std::sin(angle), std::cos(angle)));
    }
    return outline;
}

Region::Region(View view, const Outline& outline) {
    const Axes axes = axesOf(view);
    facing = axes.towardsViewer;
    // Minus one for a clockwise outline such as oblong() returns. The first three points must not
    // lie in line: a zero here makes each plane zero, and clip() then finds nothing inside.
    const float winding = sign(turn(outline[1] - outline[0], outline[2] - outline[1]));
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 along = normalised(outline[(i + 1) % outline.size()] - outline[i]);
        // A quarter turn to the left points into an anticlockwise outline; the winding flips it
        // for the other kind. An oblong's edge from (0, 0) to (0, 1) gives (-1, 0) times -1, or
        // (1, 0), so inside is across >= 0.
        const Vec2 inwards = Vec2(-along.y, along.x) * winding;
        planes.emplace_back(axes.across * inwards.x + axes.up * inwards.y, dot(inwards, outline[i]));
    }
}

// Must come before rightThrough(), which clears facing: the plane added here would then be all
// zero, and clip() counts a facet that lies on a plane as outside.
Region Region::nearerThan(Vec3 point) const {
    Region region = *this;
    region.planes.emplace_back(facing, dot(facing, point));
    return region;
}

Region Region::rightThrough() const {
    Region region = *this;
    region.facing = {};
    return region;
}

Grid smoothed(const std::vector<MeshBuilder::Ring>& rows) {
    Grid grid(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const Vec3 point : rows[row]) grid[row].push_back({point, {}});
    }
    // Weighting by area keeps wide panels flat and leaves the turning to the narrow ones between them.
    for (std::size_t row = 0; row + 1 < grid.size(); ++row) {
        for (std::size_t i = 0; i + 1 < grid[row].size(); ++i) {
            Corner &a = grid[row][i], &b = grid[row][i + 1], &c = grid[row + 1][i + 1], &d = grid[row + 1][i];
            const Vec3 area = cross(c.position - a.position, d.position - b.position);
            // Dividing by the root of the length leaves that root as the weight, so cells of 4 and
            // 1 pull as 2 and 1. The small term avoids a division by zero in a collapsed cell,
            // such as the one between doubled points.
            const Vec3 weighted = area / std::sqrt(length(area) + 1e-9f);
            for (Corner* corner : {&a, &b, &c, &d}) corner->normal += weighted;
        }
    }
    for (auto& row : grid) {
        for (Corner& corner : row) {
            // Half a skin ends at x = 0. With no sideways part left in position or normal, its
            // mirror image meets it there without a gap or a change in shading.
            if (std::abs(corner.position.x) < hair) corner.position.x = corner.normal.x = 0;
            corner.normal = length(corner.normal) > 0 ? glm::normalize(corner.normal) : axis::up;
        }
    }
    return grid;
}

Skin::Skin(const Grid& grid, const Pattern& pattern) {
    for (std::size_t row = 0; row + 1 < grid.size(); ++row) {
        for (std::size_t i = 0; i + 1 < grid[row].size(); ++i) {
            const std::optional<Finish> finish = pattern(int(row), int(i));
            const std::vector corners{grid[row][i], grid[row][i + 1], grid[row + 1][i + 1], grid[row + 1][i]};
            // Collapsed cells are dropped because clip() normalises areaOf(), which has no
            // direction at zero.
            if (finish && length(areaOf(corners)) > square(hair)) facets_.push_back({corners, *finish});
        }
    }
}

Skin::Skin(const Grid& grid, const Finish& finish) : Skin(grid, [&](int, int) { return finish; }) {}

Skin Skin::pod(const std::vector<Section>& sections, const Finish& finish, int bands, float squareness) {
    const auto squared = [&](float x) {
        // An exponent below 1 would enlarge the rounding error of sin(pi) and push the top point
        // off x = 0, so tiny values become zero. At squareness 2.6 the exponent is 0.77, and 0.707
        // at 45 degrees becomes 0.766, which fills out the corner.
        return std::abs(x) < 1e-4f ? 0 : sign(x) * std::pow(std::abs(x), 2 / squareness);
    };
    std::vector<MeshBuilder::Ring> rows;
    const auto addRow = [&](const Section& section, float scale) {
        const Vec3 centre(0, (section.bottom + section.top) / 2, section.z);
        const Vec3 radii(section.halfWidth, (section.top - section.bottom) / 2, 0);
        auto& row = rows.emplace_back();
        for (int i = 0; i <= bands; ++i) {
            const float angle = pi * float(i) / float(bands);
            row.push_back(centre + radii * scale * Vec3(squared(std::sin(angle)), -squared(std::cos(angle)), 0));
        }
    };
    // Scaled to zero, the first and last sections shrink to their centres and close the ends. The
    // list must not be empty.
    addRow(sections.front(), 0);
    for (const Section& section : sections) addRow(section, 1);
    addRow(sections.back(), 0);
    return {smoothed(rows), finish};
}

Skin Skin::block(Vec3 centre, Vec3 size, const Finish& finish) {
    Skin skin;
    for (const Vec3 out : {axis::right, axis::left, axis::up, axis::down, axis::forward, axis::back}) {
        const Vec3 u(out.z, out.x, out.y), v = cross(out, u);
        Facet& facet = skin.facets_.emplace_back(Facet{{}, finish});
        for (const Vec3 corner : {out - u - v, out + u - v, out + u + v, out - u + v}) {
            // For out = (1, 0, 0) a corner (1, -1, -1) gets the normal (3, -1, -1), which leans
            // about 25 degrees from the face.
            facet.corners.push_back({centre + corner * size / 2.f, normalised(corner + out * 2.f)});
        }
    }
    return skin;
}

std::optional<Skin::Facet> Skin::clip(Facet facet, const Region& region, std::vector<Facet>& offcuts) {
    // Turns away facets that face backwards or stand within about one degree of edge-on.
    if (region.facing != Vec3(0) && dot(glm::normalize(areaOf(facet.corners)), region.facing) < 0.02f) return {};
    // Offcuts wait here until the last plane is passed. If a later plane rejects the facet, cut()
    // keeps the whole of it, and offcuts already handed over would cover it twice.
    std::vector<Facet> trimmed;
    for (const Vec4 plane : region.planes) {
        const auto depth = [&](const Corner& corner) {
            const float inside = dot(Vec3(plane), corner.position) - plane.w;
            return std::abs(inside) < hair ? 0 : inside;
        };
        if (std::ranges::all_of(facet.corners, [&](const Corner& corner) { return depth(corner) <= 0; })) return {};
        if (std::ranges::all_of(facet.corners, [&](const Corner& corner) { return depth(corner) >= 0; })) continue;

        std::vector<Corner> kept, lost;
        for (std::size_t i = 0; i < facet.corners.size(); ++i) {
            const Corner &a = facet.corners[i], &b = facet.corners[(i + 1) % facet.corners.size()];
            if (depth(a) >= 0) kept.push_back(a);
            if (depth(a) <= 0) lost.push_back(a);
            if (depth(a) * depth(b) >= 0) continue;
            // Depths of 3 and -1 put the crossing 3 / 4 of the way along. Both halves get the same
            // new corner, so they meet exactly.
            const float share = depth(a) / (depth(a) - depth(b));
            kept.push_back({lerp(a.position, b.position, share), normalised(lerp(a.normal, b.normal, share))});
            lost.push_back(kept.back());
        }
        trimmed.push_back({lost, facet.finish});
        facet.corners = kept;
    }
    offcuts.insert(offcuts.end(), trimmed.begin(), trimmed.end());
    return facet;
}

Skin Skin::within(const Region& region) const { return Skin(*this).cut(region); }

Skin Skin::cut(const Region& region) {
    Skin taken;
    // Emptying the list first lets clip() add offcuts, and the loop put back rejected facets,
    // without disturbing the walk; neither is cut again.
    for (Facet& facet : std::exchange(facets_, {})) {
        if (const std::optional<Facet> inside = clip(facet, region, facets_)) {
            taken.facets_.push_back(*inside);
        } else {
            facets_.push_back(std::move(facet));
        }
    }
    return taken;
}

Skin Skin::painted(const Finish& finish) const {
    Skin skin = *this;
    for (Facet& facet : skin.facets_) facet.finish = finish;
    return skin;
}

Skin Skin::lifted(float height) const {
    // Corners that meet at a crease must move as one, or the skin would split there.
    const auto outwardsAt = [&](Vec3 position) {
        Vec3 sum;
        for (const Facet& facet : facets_) {
            for (const Corner& corner : facet.corners) {
                if (lengthSquared(corner.position - position) < square(hair)) sum += corner.normal;
            }
        }
        return normalised(sum);
    };
    Skin skin = *this;
    for (Facet& facet : skin.facets_) {
        // The lookup reads the unmoved corners in facets_, not the copy, so corners moved earlier
        // don't alter later sums.
        for (Corner& corner : facet.corners) corner.position += outwardsAt(corner.position) * height;
    }
    return skin;
}

Skin Skin::insideOut() const {
    Skin skin = *this;
    for (Facet& facet : skin.facets_) {
        std::reverse(facet.corners.begin() + 1, facet.corners.end());  // the same fan, so the same triangles
        for (Corner& corner : facet.corners) corner.normal = -corner.normal;
    }
    return skin;
}

Skin Skin::mirrored() const {
    Skin skin = insideOut();
    for (Facet& facet : skin.facets_) {
        // A reflection reverses the winding, hence insideOut() first. That also negated the
        // normal, so flipping y and z back leaves just x turned: (0.6, 0.8, 0) becomes (-0.6,
        // -0.8, 0), then (-0.6, 0.8, 0).
        for (Corner& corner : facet.corners) corner.position.x *= -1, corner.normal *= Vec3(1, -1, -1);
    }
    return skin;
}

Skin& Skin::operator+=(const Skin& other) {
    facets_.insert(facets_.end(), other.facets_.begin(), other.facets_.end());
    return *this;
}

std::optional<Vec3> Skin::pointAt(View view, Vec2 at) const {
    const Axes axes = axesOf(view);
    const auto offset = [&](Vec3 point) { return Vec2(dot(point, axes.across), dot(point, axes.up)) - at; };
    std::optional<Vec3> nearest;
    for (const Facet& facet : facets_) {
        for (std::size_t i = 2; i < facet.corners.size(); ++i) {
            const Vec3 a = facet.corners[0].position, b = facet.corners[i - 1].position, c = facet.corners[i].position;
            // Each share is the area opposite one corner. Dividing by their sum makes them add up
            // to 1 and cancels the winding, so surfaces that face away count too.
            Vec3 shares(turn(offset(b), offset(c)), turn(offset(c), offset(a)), turn(offset(a), offset(b)));
            const float whole = shares.x + shares.y + shares.z;
            if (std::abs(whole) < square(hair)) continue;
            shares /= whole;
            if (std::min({shares.x, shares.y, shares.z}) < -hair) continue;
            const Vec3 point = a * shares.x + b * shares.y + c * shares.z;
            if (!nearest || dot(point - *nearest, axes.towardsViewer) > 0) nearest = point;
        }
    }
    return nearest;
}

Bounds Skin::bounds() const {
    Bounds bounds;
    for (const Facet& facet : facets_) {
        for (const Corner& corner : facet.corners) bounds.include(corner.position);
    }
    return bounds;
}

void Skin::addTo(MeshBuilder& mesh) const {
    for (const Facet& facet : facets_) {
        mesh.paint(facet.finish);
        std::uint32_t first = 0;
        for (std::uint32_t i = 0; i < facet.corners.size(); ++i) {
            const std::uint32_t index = mesh.vertex(facet.corners[i].position, facet.corners[i].normal);
            if (i == 0) first = index;
            // A fan from the first corner. The previous corner is taken as index - 1, so the
            // vertices of a facet must be numbered in sequence.
            if (i >= 2) mesh.face(first, index - 1, index);
        }
    }
}

void Skin::addToBothSides(MeshBuilder& mesh) const {
    mesh.bothSides([&] { addTo(mesh); });
}

}  // namespace kerb::fleet
