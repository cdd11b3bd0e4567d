/*
 * Builds a road twice over in one pass: the meshes that are seen, which go into the scenery, and
 * plainer unseen ones, which `RoadSolids::addTo` later turns into colliders. `layRoad` cuts a
 * stretch into slices and has the surface and then both sides drawn for each, working outwards
 * from the edge. The seen barrier and the unseen wall work out their foot separately and must
 * agree on it. Markings are laid on top and have no solids.
 */
#include "content/scenery/track/road.h"

#include "engine/core/noise.h"
#include "engine/physics/terrain.h"
#include "engine/scene/resources.h"
#include "kits/layers.h"

namespace kerb {
namespace {

constexpr float kerbWidth = 1.2f, lineWidth = 0.25f, barrierThickness = 0.5f;
constexpr float kerbedRadius = 130;   // bends tighter than this have kerbs
constexpr Vec2 embankment{5, -2.6f};  // out and down from the barrier
// Keeps marks from flickering against the surface they lie on.
constexpr float markLift = 0.025f;
// Strips of shading across the road, not painted lanes.
constexpr int lanes = 4;

/// The piece of track between two cross-sections. A profile point is (beyond the edge, above the surface).
class Slice {
public:
    Slice(const TrackLine& line, float from, float to) : line_(line), from_(from), to_(to) {}

    /// Its front is up when `outer` lies further out than `inner`, and towards the track when it lies higher.
    void flank(MeshBuilder& mesh, float side, Vec2 inner, Vec2 outer) const {
        // Mirroring a profile to the left would turn its face over; swapping the ends turns it
        // back.
        if (side < 0) std::swap(inner, outer);
        band(mesh, side, inner, side, outer);
    }

    /// Between profile points of either side, listed from the left as seen from its front.
    void band(MeshBuilder& mesh, float leftSide, Vec2 left, float rightSide, Vec2 right) const {
        mesh.quad(line_.edge(from_, leftSide, left.x, left.y), line_.edge(to_, leftSide, left.x, left.y),
                  line_.edge(to_, rightSide, right.x, right.y), line_.edge(from_, rightSide, right.x, right.y));
    }

private:
    const TrackLine& line_;
    float from_, to_;
};

void drawSurface(MeshBuilder& mesh, const Slice& slice, const RoadStyle& style, int index) {
    // Patches of slightly different wear are what make speed felt.
    for (int lane = 0; lane < lanes; ++lane) {
        // Steps of 0.37 make wear change gradually along the road, while 7.3 sets neighbouring
        // strips far apart in the noise.
        const float wear = noise(float(index) * 0.37f, float(lane) * 7.3f);
        const bool rubbered = lane > 0 && lane < lanes - 1;
        mesh.paint({style.surface.shaded(lerp(0.93f, 1.07f, wear) * (rubbered ? 0.95f : 1)), 0.08f});
        // Lane 1 of 4 runs from -0.5 to 0, the left half's inner part.
        slice.band(mesh, 2.f * float(lane) / lanes - 1, {}, 2.f * float(lane + 1) / lanes - 1, {});
    }
}

void drawSide(MeshBuilder& mesh, const Slice& slice, const RoadStyle& style, float side, int index, bool kerbed) {
    const float rim = kerbed ? kerbWidth : lineWidth;
    slice.flank(mesh.paint(kerbed && index % 2 == 0 ? style.kerb : style.lines), side, {}, {rim, 0});
    // With no verge the edge line still takes its 0.25 m, and the barrier stands behind it.
    const float foot = std::max(style.verge, rim);
    mesh.paint(style.vergeColour.shaded(index / 2 % 2 == 0 ? 1 : 0.96f));
    if (foot > rim) slice.flank(mesh, side, {rim, 0}, {foot, 0});

    const Vec2 brow{foot + (style.barrierHeight > 0 ? barrierThickness : 0), 0};
    // The bank ends 2.6 m down, well below the 0.45 m by which `Landscape` lies under the track,
    // so its foot is buried where the land isn't dug away.
    if (style.deck == 0) slice.flank(mesh, side, brow, brow + embankment);
    mesh.paint(index / 2 % 3 == 0 ? style.barrierStripe : style.barrier);
    if (style.barrierHeight > 0) {
        const float height = style.barrierHeight;
        // Inner face, top, outer face. The last profile runs downwards, which turns it away from
        // the track.
        slice.flank(mesh, side, {foot, 0}, {foot + 0.12f, height});
        slice.flank(mesh, side, {foot + 0.12f, height}, {brow.x, height});
        slice.flank(mesh, side, {brow.x, height}, brow);
    }
    if (style.deck == 0) return;
    slice.flank(mesh, side, brow, {brow.x, -style.deck});
    // Half of the underside, from the middle to this side's brow; the call for the other side adds
    // the rest. It faces down, so left and right change places: for side 1 the band runs from the
    // right edge to 0.
    slice.band(mesh.paint(style.surface.shaded(0.7f)), std::max(side, 0.f), {side > 0 ? brow.x : 0, -style.deck},
               std::min(side, 0.f), {side < 0 ? brow.x : 0, -style.deck});
}

Object& addSolid(Object& parent, std::string name, const MeshPtr& mesh, ground::Surface material, Layer layer) {
    Object& solid = parent.addChild(std::move(name));
    solid.setLayer(layer);
    // An empty mesh leaves the child without a collider.
    if (!mesh->indices.empty()) solid.add<MeshCollider>(mesh).material = std::move(material);
    return solid;
}

}  // namespace

RoadSolids layRoad(SceneryBuilder& scenery, const TrackLine& line, const RoadStyle& style, Stretch stretch) {
    MeshBuilder road, verges, walls;
    const float span = std::min(stretch.to, line.length()) - stretch.from;
    // Rounding up and sharing out the span leaves no stub at the end: 10 m at 4 m a slice gives
    // three of 3.33 m. An empty span gives no slices, so `distanceOf` never divides by 0.
    const int count = int(std::ceil(span / style.slice));
    const auto distanceOf = [&](int index) { return stretch.from + span * float(index) / float(count); };
    for (int index = 0; index < count; ++index) {
        const float from = distanceOf(index);
        const Slice slice(line, from, distanceOf(index + 1));
        // Counted in the default 4 m, not the style's own slice, so that patterns keep their
        // length on finely cut track: 1 m slices from 6, 7, 8 and 9 m all fall in stripe 2.
        // Measuring from the line's start also keeps the pattern in step across stretches.
        const int stripe = int(from / RoadStyle().slice + 0.5f);
        const bool kerbed = style.verge >= kerbWidth && std::abs(line.curvatureAt(from)) > 1 / kerbedRadius;
        MeshBuilder& mesh = scenery.mesh(line.at(from).position, style.deck > 0 ? Drawn::Always : Drawn::Ground);

        drawSurface(mesh, slice, style, stripe);
        // One stripe in three: dashes of 4 m with gaps of 8.
        if (style.centreLine && stripe % 3 == 0) {
            markRoad(mesh.paint(style.lines), line, from + style.slice / 2, 0, {lineWidth, style.slice});
        }
        // The strip a kerb would take counts as road even where none is drawn. A verge of 4 gives
        // asphalt to 1.2 m and loose ground to 4; a verge of 1 is asphalt throughout.
        const float paved = style.verge >= kerbWidth ? kerbWidth : std::max(style.verge, lineWidth);
        const float foot = std::max(style.verge, paved);
        slice.band(road, -1, {paved, 0}, 1, {paved, 0});
        for (const float side : {-1.f, 1.f}) {
            drawSide(mesh, slice, style, side, stripe, kerbed);
            if (foot > paved) slice.flank(verges, side, {paved, 0}, {foot, 0});
            // Starts 1 m below the surface, so that nothing slips under. Without a barrier there
            // is no wall, and cars can leave the track.
            if (style.barrierHeight > 0) slice.flank(walls, side, {foot, -1}, {foot, style.wallHeight});
        }
    }
    return {road.build(), verges.build(), walls.build()};
}

Object& RoadSolids::addTo(Object& parent, ground::TerrainLayer vergeLayer) const {
    // A wall that grips would stop a car dead, where this one lets it scrape along.
    const auto slippery =
        resources::cached("Track/Wall", [] { return std::make_shared<const PhysicsMaterial>("Wall", 0.1f, 0.f); });
    Object& root = parent.addChild("Road");
    addSolid(root, "Surface", road, ground::asphalt(), layers::ground);
    addSolid(root, "Walls", walls, slippery, layers::standard);
    if (verges->indices.empty()) return root;

    auto& terrain = addSolid(root, "Verges", verges, ground::terrain(), layers::ground).add<Terrain>();
    const Bounds& extent = verges->bounds;
    terrain.layers = ground::terrainLayers();
    // The negative inset widens the area by 1 m, so the verges' outermost points lie inside it.
    terrain.area = Rect{{extent.min.x, extent.min.z}, {extent.max.x, extent.max.z}}.inset(-1);
    // Captures the layer by value, as the terrain keeps this function after `addTo` returns.
    terrain.paint = [vergeLayer](Vec3, std::span<float> weights) { weights[vergeLayer] = 1; };
    return root;
}

// Takes the four corners from the line, so the patch banks and turns with the road. Between them
// it is straight, so a long patch would cut across a bend.
void markRoad(MeshBuilder& mesh, const TrackLine& line, float distance, float across, Vec2 size) {
    const auto corner = [&](float x, float z) {
        return line.at(distance + z * size.y / 2, across + x * size.x / 2, markLift).position;
    };
    mesh.quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
}

void markChequers(SceneryBuilder& scenery, const TrackLine& line, float distance) {
    constexpr int rows = 3, columns = 16;
    const float square = line.widthAt(distance) / columns;
    MeshBuilder& mesh = scenery.mesh(line.at(distance).position, Drawn::Trim);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            mesh.paint((row + column) % 2 == 0 ? rgb(0xf6f6f2) : rgb(0x17181c));
            // On a 12 m road the squares are 0.75 m: column 0 is centred 5.625 m left, its outer
            // side on the edge at 6. `row - 1` centres the three rows on `distance`.
            markRoad(mesh, line, distance + float(row - 1) * square, (float(column) - (columns - 1) / 2.f) * square,
                     Vec2(square));
        }
    }
}

}  // namespace kerb
