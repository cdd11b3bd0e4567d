// A car of the fleet, with all that the highway can bolt on to it.
#include "content/scenes/highway/road.h"
#include "content/scenes/highway/vehicles.h"
#include "content/sounds/combat_sounds.h"
#include "content/templates/drivable_car.h"
#include "content/templates/effects.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/scene/resources.h"
#include "highway/mod_applier.h"
#include "highway/player.h"
#include "highway/threats.h"
#include "kits/projectiles/gun.h"
#include "kits/tags.h"
#include "vehicle/highway_car.h"

namespace kerb::highway {
namespace {

constexpr Finish gunmetal{rgb(0x2b2f36), 0.5f}, chrome{rgb(0xc9ced6), 0.9f};

// The mesh is cached by name alone, so both guns share one and `draw` runs only when the name is
// new. Two different shapes therefore need different names, or the second would get the mesh of
// the first.
Object& addPart(Object& parent, const std::string& name, Vec3 position, void (*draw)(MeshBuilder&)) {
    Object& part = parent.addChild(name, position);
    part.add<MeshRenderer>(resources::cached("Highway/" + name, [draw] {
        MeshBuilder mesh;
        draw(mesh);
        return mesh.build();
    }));
    return part;
}

// The barrel points along +z and ends at 1.05; addGuns sets the muzzle just past it, at 1.1. Move
// both together.
void drawGun(MeshBuilder& mesh) {
    mesh.paint(gunmetal).bevelledBox({}, {0.2f, 0.2f, 0.6f}, 0.03f).beam({}, {0, -0.3f, 0}, {0.12f, 0.3f});
    mesh.cylinder({0, 0, 0.3f}, {0, 0, 0.7f}, 0.065f).paint(chrome).cylinder({0, 0, 0.7f}, {0, 0, 1.05f}, 0.035f);
    mesh.paint(rgb(0x5d6b3a)).box({0, 0.13f, -0.1f}, {0.16f, 0.1f, 0.3f});
}

void drawBomb(MeshBuilder& mesh) {
    for (const float z : {-0.15f, 0.f, 0.15f})
        mesh.paint(rgb(0xc8281e)).cylinder({-0.36f, 0.07f, z}, {0.36f, 0.07f, z}, 0.08f);
    // The origin is the point that rests on the roof: the sticks lie 0.07 above it, and this box
    // reaches up to 0.27, just under the lamp at 0.3.
    mesh.paint(gunmetal).box({0, 0.2f, 0}, {0.3f, 0.14f, 0.26f});
    mesh.bothSides([&] { mesh.box({0.23f, 0.07f, 0}, {0.05f, 0.18f, 0.48f}); });
}

void drawAirScoop(MeshBuilder& mesh) {
    mesh.paint(gunmetal).bevelledBox({}, {0.42f, 0.2f, 0.42f}, 0.04f);
    for (const float x : {-0.13f, 0.f, 0.13f}) {
        mesh.paint(chrome).cylinder({x, 0.14f, -0.12f}, {x, 0.14f, 0.22f}, 0.065f);
        // The disc stands 0.005 in front of the pipe's end at 0.22, so the two don't share a plane
        // and flicker.
        mesh.paint(rgb(0xd02a20)).disc({x, 0.14f, 0.225f}, axis::forward, 0.05f);
    }
}

void addGuns(const HighwayCar& car) {
    for (const float side : {-1.f, 1.f}) {
        // Mirrored about the middle of the car: a hull that reaches 0.95 to the side puts the guns
        // at -0.83 and 0.83.
        const Vec3 mount(side * (car.model.hull.max.x - 0.12f), car.model.bonnet.y + 0.16f, car.model.bonnet.z - 0.3f);
        Object& barrel = addPart(*car.chassis, "Gun", mount, drawGun);
        barrel.setActive(false);
        auto& gun = barrel.add<Gun>();
        // The unequal intervals keep the pair from firing as one: started together, they coincide
        // again only after 0.6, at the sixth shot of one and the fifth of the other.
        gun.damage = 13, gun.interval = side < 0 ? 0.1f : 0.12f, gun.range = 60, gun.spread = 0.5f, gun.magazine = 0;
        gun.owner = car.controller->object();
        gun.impact = effects::bulletImpact();
        gun.muzzle = barrel.addChild("Muzzle", axis::forward * 1.1f);
        // The flash is created under the muzzle, so the muzzle has to be assigned first.
        gun.flash = effects::muzzleFlash().createUnder(gun.muzzle).get<ParticleSystem>();
        // Only the left gun gets a sound, so the pair doesn't play it twice over.
        if (side < 0) gun.shotSound = sounds::gunshot(0);
    }
}

void addBomb(const HighwayCar& car, const fleet::Vehicle& vehicle) {
    const Bounds& cabin = car.model.cabin;
    // A model with an empty cabin has no roof to measure, so the bomb goes above the origin at the
    // vehicle's full height, at (0, 1.4, 0) for one 1.4 high.
    const Vec3 roof = cabin.empty() ? axis::up * vehicle.size.y : withY(cabin.centre(), cabin.max.y);
    Object& bomb = addPart(*car.chassis, "Bomb", roof, drawBomb);
    addLamp(bomb, {0, 0.3f, -0.1f}, colours::red, {Vec3()}, 1.1f);
    bomb.add<Mivo_Bomb>();
}

/// A blue glow on the road beneath a car that has nitrous.
Object& addUnderglow(Object& root, const fleet::Vehicle& vehicle) {
    const MeshPtr patch =
        resources::cached("Highway/Underglow", [] { return MeshBuilder().floor({}, {1, 1}).build(); });
    auto& glow = root.addChild("Underglow", axis::up * 0.08f).add<MeshRenderer>(patch, haloMaterial());
    // The shared patch is one unit square and takes its size here: a car 2 wide and 4.5 long gets
    // a glow of 5.6 by 9.
    glow.object().setLocalScale({vehicle.size.x * 2.8f, 1, vehicle.size.z * 2});
    // Tinted on the renderer, since the halo material is shared with the road's lamps and must
    // keep its own colour.
    glow.tint = rgb(0x2a8cff);
    glow.castsShadow = false;
    return glow.object();
}

void addMods(Object& root, const HighwayCar& car, const fleet::Vehicle& vehicle) {
    auto& mods = root.add<Mivo_ModApplier>();
    mods.bodyRenderers = car.model.painted;
    // The ceilings are relative to the car's own figures, so the controller must be set up by now.
    // A car with a maxspeed of 200 can be raised to 240.
    mods.maxUpgradeSpeed = car.controller->maxspeed + 40;
    mods.maxUpgradeHandling = car.controller->highwaySteeringHelper + 3;
    mods.maxUpgradeBrake = car.controller->highwayBrakingHelper + 3;
    mods.nosKit = addUnderglow(root, vehicle);
    // Sunk by 0.06, the box shows only its upper 0.04 above the bonnet point, while the pipes
    // stand clear of it.
    mods.turboKit = addPart(*car.chassis, "Air Scoop", car.model.bonnet + Vec3(0, -0.06f, 0.15f), drawAirScoop);
}

/// Police cars that box the player in. The rules find them by their index.
void addRoadblock(Object& root, const fleet::Vehicle& vehicle) {
    Object& roadblock = root.addChild("Roadblock");
    roadblock.setActive(false);
    // Adding or removing a child of the car ahead of this one would shift the index and make the
    // rules pick another object.
    roadblock.setSiblingIndex(Mivo_PlayerHandler::bustedMarkerIndex);
    // For a car 4.4 long, centred on its origin, the police cars stand at -5.4 and 5.0.
    buildPoliceCar(roadblock.addChild("Police", {0, 0, -vehicle.size.z / 2 - 3.2f}, euler(0, 24, 0)));
    buildPoliceCar(roadblock.addChild("Police", {0, 0, vehicle.size.z / 2 + 2.8f}, euler(0, -55, 0)));
}

void buildPlayerCar(Object& root, const fleet::Vehicle& vehicle) {
    // Everything below reads the finished car: its model, chassis, lights and controller.
    const HighwayCar car = buildHighwayCar(root, vehicle);
    root.tag = tags::player;
    const Vec3 toLeftLamp(car.model.leftTailLamp.x, 0, 0);
    // The lights are looked up by the name of the brake lamps' object, so the two names must stay
    // the same.
    addHaloes(*car.lights->find(car.model.brakeLamps->object().name), {toLeftLamp, -toLeftLamp}, 1.5f);
    // Raised, to see the lane ahead over the roof and over whatever is on the bonnet.
    root.findBelow("TPS Camera")->move(axis::up * 0.45f);
    root.findBelow("Hood Camera")->move(axis::up * 0.2f);
    addGuns(car);
    addBomb(car, vehicle);
    addMods(root, car, vehicle);
    addRoadblock(root, vehicle);

    // Smoke and fire hang under one inactive parent, so the player's handler needs only this
    // object to start both.
    Object& smoke = root.addChild("Wreck Smoke", car.model.bonnet);
    smoke.setActive(false);
    for (const Template& effect : {effects::engineSmoke(), effects::fire()}) effect.createUnder(smoke);
    root.add<Mivo_PlayerHandler>().wreckSmoke = smoke;
}

}  // namespace

Template playerCar(const fleet::Vehicle& vehicle) {
    // The lambda holds `vehicle` by reference, so the fleet entry must outlive the template and
    // not be a temporary.
    return {vehicle.name, [&vehicle](Object& root) { buildPlayerCar(root, vehicle); }};
}

}  // namespace kerb::highway
