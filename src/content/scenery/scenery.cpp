/*
 * Gathers shapes and boxes into a grid of chunks and turns them into scene objects. Drawing goes
 * through SceneryBuilder or, in a spot's own frame, through a Site, and lands in one of five mesh
 * builders of the chunk that holds the spot. build() merges those five into three levels per chunk
 * and hands over the boxes; addTo() then makes renderers and colliders of the result. A Site must
 * end before build() runs, since it refers to chunks that build() takes out of the builder.
 */
#include "content/scenery/scenery.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "kits/layers.h"

namespace kerb {
namespace {

constexpr float longestSolid = 40;  // metres; rays against much longer boxes go astray

MeshPtr merged(std::initializer_list<MeshPtr> parts) {
    auto whole = std::make_shared<Mesh>();
    // Sized at once: grown by doubling, a city's chunks would hold nearly as much again unused.
    std::size_t vertices = 0, indices = 0;
    for (const MeshPtr& part : parts) vertices += part->vertices.size(), indices += part->indices.size();
    whole->vertices.reserve(vertices);
    whole->indices.reserve(indices);
    for (const MeshPtr& part : parts) {
        // Indices count from the start of their own part, so they are moved on by the vertices
        // already there: after a part of 8, index 2 becomes 10. This must be read before the
        // insert.
        const auto first = std::uint32_t(whole->vertices.size());
        whole->vertices.insert(whole->vertices.end(), part->vertices.begin(), part->vertices.end());
        for (const std::uint32_t index : part->indices) whole->indices.push_back(first + index);
    }
    whole->changed();
    return whole;
}

void show(Object& root, const MeshPtr& mesh, const MaterialPtr& material, bool shadow, float from, float to) {
    // Merging nothing gives an empty mesh, not a null one, so chunks without trim, for example,
    // get no renderer here.
    if (mesh->indices.empty()) return;
    auto& renderer = root.add<MeshRenderer>(mesh, material);
    renderer.castsShadow = shadow;
    renderer.minDistance = from;
    renderer.maxDistance = to;
}

/// Boxes that are square to the axes share one object, which keeps the scene tree small.
BoxCollider& addSolid(Object& root, const Scenery::Solid& solid) {
    const Bounds box = solid.bounds();
    const auto volume = [](Vec3 size) { return size.x * size.y * size.z; };
    // A box square to the axes fills its own bounds, even after a quarter turn; the 1% allows for
    // rounding. A 4 × 1 × 0.2 box turned by 45° has bounds of about 8.8 m³ against 0.8, so it gets
    // a child with its own rotation.
    if (volume(box.size()) < volume(solid.size) * 1.01f) return root.add<BoxCollider>(box.size(), box.centre());
    return root.addChild("Solid", solid.pose.position, solid.pose.rotation).add<BoxCollider>(solid.size);
}

void addSolids(Object& root, std::string_view name, const std::vector<Scenery::Solid>& solids, bool overhangs) {
    // Looking up a component of whatever was hit walks its object's list, so keep those lists short.
    constexpr std::size_t solidsPerObject = 16;
    Object* holder = nullptr;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        // Starts a new holder at every sixteenth box: 40 boxes make holders of 16, 16 and 8.
        if (i % solidsPerObject == 0) holder = &root.addChild(std::string(name));
        BoxCollider& box = addSolid(*holder, solids[i]);
        if (!overhangs) continue;
        // A trigger, so that the plain queries of feet, wheels and shots pass through it.
        box.asTrigger();
        // The collider may sit on the holder or on a child of it, so the layer is set on whichever
        // object owns it. Solids never share these holders, as they are added in a separate call.
        box.object().setLayer(layers::overhang);
    }
}

/// Halving long boxes until none is too long.
void addBox(std::vector<Scenery::Solid>& boxes, const Pose& pose, Vec3 size) {
    // Only the two level sides are compared and cut; a tall box keeps its height.
    const int longest = size.x > size.z ? 0 : 2;
    if (size[longest] <= longestSolid) return boxes.push_back({pose, size});
    Vec3 shift;
    size[longest] /= 2;
    // Taken after the halving, so it is a quarter of the old length. A 100 m box becomes two of 50
    // and then four of 25, centred at ±12.5 and ±37.5 along its own axis.
    shift[longest] = size[longest] / 2;
    for (const Vec3 half : {shift, -shift}) addBox(boxes, {pose.toWorld(half), pose.rotation}, size);
}

}  // namespace

// Backdrop and floor must not be null, though they may be empty, because both are read without a
// test. Near and far levels change over at the same distance, and the near one alone casts
// shadows.
Object& Scenery::addTo(Object& parent, MaterialPtr material) const {
    Object& root = parent.addChild("Scenery");
    Object& meshes = root.addChild("Meshes");
    for (const Chunk& chunk : chunks) {
        show(meshes, chunk.near, material, true, 0, nearDistance);
        show(meshes, chunk.trim, material, false, 0, nearDistance);
        show(meshes, chunk.far, material, false, nearDistance, infinity);
    }
    show(meshes, backdrop, material, false, 0, infinity);

    addSolids(root, "Solids", solids, false);
    addSolids(root, "Overhangs", overhangs, true);
    if (!floor->indices.empty()) {
        Object& ground = root.addChild("Ground");
        ground.setLayer(layers::ground);
        ground.add<MeshCollider>(floor);
    }
    return root;
}

SceneryBuilder::SceneryBuilder(float chunkSize, float nearDistance, Vec2 gridOrigin)
    : chunkSize_(chunkSize), nearDistance_(nearDistance), gridOrigin_(gridOrigin) {}

MeshBuilder& SceneryBuilder::mesh(Vec3 where, Drawn drawn) {
    // Rounds down rather than towards zero: with 100 m chunks and no offset, x = -30 falls in cell
    // -1. Cutting off the fraction would put it in cell 0 and make that cell twice as wide.
    const Vec2 cell = glm::floor((Vec2(where.x, where.z) - gridOrigin_) / chunkSize_);
    // The first use of a cell creates its five builders. A map keeps its elements in place when
    // others are added, which lets a Site hold on to these references.
    return chunks_[{int(cell.x), int(cell.y)}][std::size_t(drawn)];
}

void SceneryBuilder::solid(const Pose& pose, Vec3 size) { addBox(solids_, pose, size); }

void SceneryBuilder::overhang(const Pose& pose, Vec3 size) { addBox(overhangs_, pose, size); }

void SceneryBuilder::place(const Prop& prop, Vec3 position, float yaw, float scale) {
    // The site lasts for this one statement, so the meshes are back in the scenery's own frame
    // afterwards. The yaw turns the prop, not the site.
    Site(*this, position).place(prop, {}, yaw, scale);
}

Scenery SceneryBuilder::build() {
    Scenery scenery{
        {},           backdrop_.build(), floor_.build(), std::exchange(solids_, {}), std::exchange(overhangs_, {}),
        nearDistance_};
    for (auto& [cell, builders] : std::exchange(chunks_, {})) {
        const auto take = [&](Drawn drawn) { return builders[std::size_t(drawn)].build(); };
        // Built once and kept, because each of the two goes into two levels. Ground joins the trim
        // close by and the far level beyond, neither of which casts a shadow.
        const MeshPtr always = take(Drawn::Always), ground = take(Drawn::Ground);
        const Scenery::Chunk chunk{merged({always, take(Drawn::Near)}), merged({take(Drawn::Trim), ground}),
                                   merged({always, take(Drawn::Far), ground})};
        // With the same bounds, the levels of a chunk change over in the same frame.
        Bounds bounds;
        for (const MeshPtr& level : {chunk.near, chunk.trim, chunk.far}) bounds.include(level->bounds);
        for (const MeshPtr& level : {chunk.near, chunk.trim, chunk.far}) level->bounds = bounds;
        scenery.chunks.push_back(chunk);
    }
    return scenery;
}

// Whatever is drawn here goes to the chunk of `position`, however far it reaches. Frames nest, so
// drawing into the same chunk past the site would be moved by the site's pose too. `frames_` is
// declared last because it needs the references and the pose.
Site::Site(SceneryBuilder& scenery, Vec3 position, float yaw)
    : always(scenery.mesh(position, Drawn::Always)),
      near(scenery.mesh(position, Drawn::Near)),
      far(scenery.mesh(position, Drawn::Far)),
      trim(scenery.mesh(position, Drawn::Trim)),
      ground(scenery.mesh(position, Drawn::Ground)),
      scenery_(scenery),
      pose_{position, euler(0, yaw, 0)},
      frames_{always.at(position, pose_.rotation), near.at(position, pose_.rotation), far.at(position, pose_.rotation),
              trim.at(position, pose_.rotation), ground.at(position, pose_.rotation)} {}

void Site::solid(Vec3 base, Vec3 size) {
    scenery_.solid({pose_.toWorld(base + axis::up * size.y / 2.f), pose_.rotation}, size);
}

void Site::overhang(Vec3 base, Vec3 size, Quat turn) {
    // The box rises along its own turned up axis, so `base` stays the middle of its lower face
    // when it tilts.
    scenery_.overhang({pose_.toWorld(base + turn * axis::up * size.y / 2.f), pose_.rotation * turn}, size);
}

void Site::block(Colour colour, Vec3 base, Vec3 size) {
    always.paint(colour).block(base, size);
    solid(base, size);
}

void Site::place(const Prop& prop, Vec3 position, float yaw, float scale) {
    const Pose local{position, euler(0, yaw, 0)};
    const auto stamp = [&](MeshBuilder& mesh, const Mesh& model) {
        const auto frame = mesh.at(local.position, local.rotation, Vec3(scale));
        mesh.add(model);
    };
    stamp(near, *prop.mesh);
    if (prop.farMesh) stamp(far, *prop.farMesh);
    // The meshes already stand in the site's frame and need only the local pose, but boxes go to
    // the builder in scenery coordinates, so here the two poses are joined by hand.
    const Pose pose = pose_ * local;
    // Comes before the return below, as a prop such as the parasol has an overhang but no solid.
    if (!prop.overhang.empty())
        scenery_.overhang({pose.toWorld(prop.overhang.centre() * scale), pose.rotation}, prop.overhang.size() * scale);
    if (prop.solid.empty()) return;
    const Vec3 size = prop.solid.size() * scale;
    // An unturned box can share an object in addSolid(). The test uses the scaled size: a 1.4 m
    // rock counts as a post at scale 1, but at 1.1 it is 1.54 m wide and turns.
    const bool post = size.x == size.z && size.x < 1.5f;  // as good as round, so its box need not turn
    scenery_.solid({pose.toWorld(prop.solid.centre() * scale), post ? Quat() : pose.rotation}, size);
}

}  // namespace kerb
