/*
 * Builds what a stunt track floats in the player's path, each with a drawn model and a tagged
 * trigger volume. Coins, gems, magnets and bottles share one route: a cached mesh goes to
 * addSpinning, which hangs the item above the track, and makeVolume then puts the tag and the
 * sphere on the item or on a child of it. Hoops skip that route, as they neither spin nor hover.
 * Some builders return the item and others the volume, so check which before adding to the result.
 */
#include "race/modes/stunt_pickups.h"

#include "content/scenery/lettering.h"
#include "content/scenes/modes/stunt_props.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "kits/layers.h"
#include "race/framework/level/track_tags.h"
#include "shell/utilities/motion.h"

namespace kerb::stuntProps {
namespace {

namespace track = tags::track;

// A sphere of 1.7 centred 1.2 above the surface reaches 0.5 below it, so the volume leaves no gap
// at the road.
constexpr float hover = 1.2f, reach = 1.7f, seenWithin = 260;  // metres
constexpr Finish gold{rgb(0xffc21a), 0.8f, 0.45f}, chrome{rgb(0xe4e9f0), 0.8f, 0.3f};

MeshPtr coinMesh() {
    return resources::cached("Stunts/Coin", [] {
        MeshBuilder mesh;
        mesh.paint(gold).cylinder({0, 0, -0.08f}, {0, 0, 0.08f}, 0.7f, 12);
        mesh.paint({rgb(0xffe98a), 0.8f, 0.6f}).cylinder({0, 0, -0.11f}, {0, 0, 0.11f}, 0.42f, 5);
        return mesh.build();
    });
}

MeshPtr gemMesh() {
    return resources::cached("Stunts/Gem", [] {
        MeshBuilder mesh;
        mesh.paint({rgb(0x55d2ff), 1, 0.5f})
            .lathe({{0, -0.9f}, {0.95f, 0.25f}, {0.55f, 0.7f}, {0, 0.7f}}, 6, Shading::Flat);
        return mesh.build();
    });
}

// The item itself stays still and its Model child does the turning, so volumes hung on the item do
// not spin. Model has to stay the first child, since addRefill finds it by index.
Object& addSpinning(Object& parent, std::string name, const Pose& pose, MeshPtr mesh) {
    Object& item = parent.addChild(std::move(name), pose.toWorld(axis::up * hover), pose.rotation);
    item.setLayer(layers::trigger);
    Object& model = item.addChild("Model");
    model.add<MeshRenderer>(std::move(mesh)).maxDistance = seenWithin;
    model.add<rotationScript>().rotation = {0, 170, 0};
    return item;
}

Object& makeVolume(Object& object, std::string tag, float radius = reach) {
    object.tag = std::move(tag);
    object.add<SphereCollider>(radius).asTrigger();
    return object;
}

}  // namespace

MeshPtr magnetMesh() {
    return resources::cached("Stunts/Magnet", [] {
        constexpr Finish red{rgb(0xe8392b), 0.6f, 0.4f};
        constexpr Vec3 bend[] = {{0, -0.8f, 0}, {0.4f, -0.68f, 0}, {0.68f, -0.3f, 0}, {0.7f, 0.5f, 0}};
        MeshBuilder mesh;
        mesh.bothSides([&] {
            for (int i = 0; i < 3; ++i) {
                mesh.paint(red).cylinder(bend[i], bend[i + 1], 0.26f).ellipsoid(bend[i], Vec3(0.26f), 6);
            }
            mesh.paint(chrome).cylinder(bend[3], bend[3] + axis::up * 0.45f, 0.27f);
        });
        return mesh.build();
    });
}

// The colour is baked into the mesh, so each needs a key of its own; under one key, the first
// bottle built would serve for both.
MeshPtr bottleMesh(bool blue) {
    return resources::cached(blue ? "Stunts/Blue Bottle" : "Stunts/Orange Bottle", [blue] {
        MeshBuilder mesh;
        const auto lean = mesh.at({}, euler(0, 0, 18));
        mesh.paint({blue ? rgb(0x1f8bff) : rgb(0xff7a14), 0.8f, 0.5f});
        mesh.lathe({{0, -0.95f}, {0.5f, -0.9f}, {0.5f, 0.55f}, {0.36f, 0.85f}, {0.15f, 1}}, 10);
        mesh.paint(chrome).cylinder({0, 1, 0}, {0, 1.3f, 0}, 0.16f).box({0, 1.34f, 0}, {0.55f, 0.12f, 0.16f});
        // The word goes on two opposite sides, at 0.52 from the axis to clear the body's radius of
        // 0.5.
        for (const float yaw : {0.f, 180.f}) {
            const auto face = mesh.at({}, euler(0, yaw, 90));
            lettering(mesh, "NOS", {-0.15f, 0, -0.52f}, {1.15f, 0.45f});
        }
        return mesh.build();
    });
}

// The volume is a child here, apart from the coin that carries the script, and it is the coin that
// is returned.
Object& addCoin(Object& parent, const Pose& pose) {
    Object& coin = addSpinning(parent, "Coin", pose, coinMesh());
    coin.add<coin_Script>();
    makeVolume(coin.addChild("Volume"), track::coin);
    return coin;
}

Object& addGem(Object& parent, const Pose& pose) {
    return makeVolume(addSpinning(parent, "Gem", pose, gemMesh()), track::diamond);
}

Object& addMagnet(Object& parent, const Pose& pose) {
    return makeVolume(addSpinning(parent, "Magnet", pose, magnetMesh()), track::magnet);
}

Object& addNitro(Object& parent, const Pose& pose, bool blue) {
    return makeVolume(addSpinning(parent, "Nitro", pose, bottleMesh(blue)), blue ? track::stuntNitro : track::nitro);
}

Object& addRefill(Object& parent, const Pose& pose) {
    Object& bottle = addSpinning(parent, "Refill", pose, bottleMesh(true));
    // Scaling the model alone leaves the volume at its usual reach.
    bottle.child(0).setLocalScale(Vec3(1.25f));
    return makeVolume(bottle.addChild("Volume"), "Refill");
}

Object& addHoop(Object& parent, const Pose& pose, float radius, Colour colour, std::string tag) {
    // One ring of radius 1 serves every hoop; the scale and the tint below make the differences.
    const MeshPtr ring = resources::cached("Stunts/Hoop", [] {
        MeshBuilder mesh;
        const auto upright = mesh.at({}, euler(90, 0, 0));
        return mesh.paint({.gloss = 0.5f, .glow = 0.7f}).torus({}, 1, 0.055f, 24, 5).build();
    });
    Object& hoop = parent.addChild("Hoop", pose.position, pose.rotation);
    hoop.setLayer(layers::trigger);
    Object& model = hoop.addChild("Model");
    model.setLocalScale(Vec3(radius));
    model.add<MeshRenderer>(ring).tint = colour;
    Object& volume = hoop.addChild("Volume");
    volume.tag = std::move(tag);
    // For a radius of 5 the box is 8.5 wide, so its sides lie 0.75 inside the ring while its
    // corners reach about 6, a little outside it.
    volume.add<BoxCollider>(Vec3(1.7f * radius, 1.7f * radius, 2)).asTrigger();
    return volume;
}

}  // namespace kerb::stuntProps
