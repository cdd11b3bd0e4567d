/*
 * Fills the city with its side attractions and supplies small parts to build them from.
 * addAttractions sets two templates on the hub and then calls the adders in turn. The helpers
 * attach trinkets, beacons, motion or solid posts to an object passed in, and those that return a
 * renderer leave it open to further changes.
 */
#include "content/scenes/city/attractions/attractions.h"

#include "content/models/mesh_builder.h"
#include "content/templates/effects.h"
#include "content/templates/wrecks.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "engine/time/tween.h"
#include "openworld/managers/game_manager.h"
#include "shell/utilities/motion.h"

namespace kerb::city {
namespace {

/// One metre in radius and height, fading upwards.
MeshPtr beaconMesh() {
    constexpr int sides = 20;
    MeshBuilder mesh;
    mesh.lathe({{1, 0.04f}, {1, 1}}, sides).lathe({{1, 0.035f}, {0.86f, 0.036f}}, sides);
    const MeshPtr beacon = mesh.build();
    // Fades from 0.7 at the foot to 0 at the top. This counts on a mesh 1 m tall, so a beacon's
    // size belongs in its object's scale.
    for (Vertex& vertex : beacon->vertices) vertex.colour = colours::white.withAlpha(0.7f * (1 - vertex.position.y));
    return beacon;
}

}  // namespace

void addAttractions(const Context& city) {
    city.hub.SmokeParticle = effects::engineSmoke();
    city.hub.DestroyedCar = wreckOf(fleet::showroom().front());
    addDrivingExtras(city);
    // The stunt sites are made first, as the missions take them by reference.
    addSideMissions(city, addStuntSites());
    addSpeedCameras(city.manager);
    addPickups(city.hub, city.manager);
    addLandmarks();
}

MeshRenderer& addTrinket(Object& parent, std::string name, MeshPtr mesh, float sight, Vec3 position) {
    auto& renderer = parent.addChild(std::move(name), position).add<MeshRenderer>(std::move(mesh));
    renderer.castsShadow = false;
    renderer.maxDistance = sight;
    return renderer;
}

void hover(Object& object, float turnRate) {
    object.add<rotationScript>().rotation = axis::up * turnRate;
    auto& bob = object.add<TweenAnimation>();
    bob.amount = axis::up * 0.3f;
    bob.ease = Ease::InOutSine;
    bob.playOnEnable = bob.repeats = true;
}

void addPostPair(Object& parent, const Pose& between, float reach, Vec2 size) {
    Object& pair = parent.addChild("Posts", between.position, between.rotation);
    // Raising the box's centre by half its height stands the post's foot level with the pose.
    for (const float x : {-reach, reach}) pair.add<BoxCollider>(Vec3(size.x, size.y, size.x), Vec3(x, size.y / 2, 0));
}

MeshRenderer& addBeacon(Object& parent, Colour colour, float radius, float sight) {
    // Beacons share one cached mesh and material. Colour and size are set on the renderer and its
    // object, so no beacon alters another; a radius of 5 gives a column 7 m tall.
    MeshRenderer& beacon = addTrinket(parent, "Beacon", resources::cached("City/Beacon", beaconMesh), sight);
    beacon.material = resources::cached(
        "City/Beacon light", [] { return makeMaterial({.blend = Blend::Alpha, .lit = false, .doubleSided = true}); });
    beacon.tint = colour;
    beacon.object().setLocalScale({radius, radius * 1.4f, radius});
    return beacon;
}

}  // namespace kerb::city
