// Curved panels that can be cut, painted and marked after they are shaped.
#pragma once

#include <optional>

#include "content/models/mesh_builder.h"

namespace kerb::fleet {

/// A convex shape, wound either way.
using Outline = std::vector<Vec2>;

Outline oblong(Vec2 low, Vec2 high);
/// The same with its corners cut off.
Outline lozenge(Vec2 low, Vec2 high, Vec2 cut);
Outline oval(Vec2 centre, Vec2 radii, int sides = 8);

/// Where an outline is seen from. Its axes are (x, y) from either end, (z, y) from the right and (x, z) from above.
enum class View { Front, Rear, Right, Top };

/// A convex piece of space.
struct Region {
    std::vector<Vec4> planes;  // inside is where dot(xyz, point) >= w
    Vec3 facing;               // unless zero, only surfaces that face this way count

    /// What shows through an outline.
    Region(View view, const Outline& outline);
    /// The same, leaving out what lies further from the viewer than `point`.
    Region nearerThan(Vec3 point) const;
    /// The same, taking in the surfaces that face away too.
    Region rightThrough() const;
};

struct Corner {
    Vec3 position, normal;
};

/// Rows of equal length. Rows that run from tail to nose and climb the right flank face outwards.
using Grid = std::vector<std::vector<Corner>>;

/// Gives the points smooth normals. A doubled point makes a crease; points at x = 0 meet their mirror image smoothly.
Grid smoothed(const std::vector<MeshBuilder::Ring>& rows);

/// A cross-section of a rounded shell.
struct Section {
    float z, bottom, top, halfWidth;
};

class Skin {
public:
    /// The finish of the cell after a row and a column, or none to leave it out.
    using Pattern = std::function<std::optional<Finish>(int row, int column)>;

    Skin() = default;
    Skin(const Grid& grid, const Pattern& pattern);
    Skin(const Grid& grid, const Finish& finish);
    /// The right half of a shell through sections listed from tail to nose. A squareness of 2 makes them ellipses.
    static Skin pod(const std::vector<Section>& sections, const Finish& finish, int bands, float squareness = 2.6f);
    /// A whole box with softly shaded edges.
    static Skin block(Vec3 centre, Vec3 size, const Finish& finish = {});

    /// A copy of what lies in the region.
    Skin within(const Region& region) const;
    /// Takes out what lies in the region, and hands it over.
    Skin cut(const Region& region);
    Skin painted(const Finish& finish) const;
    /// Moved outwards, to lie on the surface it came from.
    Skin lifted(float height) const;
    Skin insideOut() const;
    Skin mirrored() const;
    Skin& operator+=(const Skin& other);

    /// The nearest point of the surface behind a point of a view, if there is one.
    std::optional<Vec3> pointAt(View view, Vec2 at) const;
    Bounds bounds() const;
    void addTo(MeshBuilder& mesh) const;
    void addToBothSides(MeshBuilder& mesh) const;

private:
    struct Facet {
        std::vector<Corner> corners;  // convex
        Finish finish;
    };

    /// What is left of a facet in a region; the rest goes to `offcuts`.
    static std::optional<Facet> clip(Facet facet, const Region& region, std::vector<Facet>& offcuts);

    std::vector<Facet> facets_;
};

}  // namespace kerb::fleet
