// Coins, gems, cash, first aid and the poles that give way.
#include "content/scenes/city/attractions/attractions.h"
#include "content/scenes/city/districts.h"
#include "content/sounds/car_sounds.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/effects.h"
#include "content/templates/map.h"
#include "content/theme/theme.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "kits/effect_switch.h"
#include "kits/tags.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/pickups.h"

namespace kerb::city {
namespace {

// Metres.
constexpr float coinSight = 95, poleSight = 75, onFootSight = 60;

// The rim is turned around the vertical axis, which would leave the coin lying flat, so everything
// is drawn through a quarter turn that stands it on edge.
MeshPtr coinMesh() {
    MeshBuilder mesh;
    const auto upright = mesh.at({}, euler(90, 0, 0));
    mesh.paint({.colour = rgb(0xffb81c), .gloss = 0.8f, .glow = 0.45f})
        .lathe({{0.42f, -0.04f}, {0.55f, -0.09f}, {0.55f, 0.09f}, {0.42f, 0.04f}}, 10, Shading::Flat);
    mesh.paint({.colour = rgb(0xffe071), .gloss = 0.8f, .glow = 0.55f});
    // The faces have a radius of 0.43 and sit 0.045 from the middle, against 0.42 and 0.04 for the
    // inner edge of the rim. That small overlap closes the gap between them.
    for (const Vec3 face : {axis::up, axis::down}) mesh.disc(face * 0.045f, face, 0.43f, 10);
    return mesh.build();
}

MeshPtr gemMesh() {
    return MeshBuilder()
        .paint({.colour = theme::gem, .gloss = 1, .glow = 0.4f})
        .lathe({{0, -0.65f}, {0.65f, 0.15f}, {0.38f, 0.5f}, {0, 0.5f}}, 6, Shading::Flat)
        .build();
}

MeshPtr crossMesh() {
    MeshBuilder mesh;
    mesh.paint({.colour = theme::good, .gloss = 0.5f, .glow = 0.6f});
    // The upright bar is 0.01 m deeper than the crossbar. With equal depths their faces would
    // share a plane where they cross and flicker.
    return mesh.bevelledBox({}, {0.8f, 0.28f, 0.2f}, 0.04f).bevelledBox({}, {0.28f, 0.8f, 0.21f}, 0.04f).build();
}

MeshPtr videoBadgeMesh() {
    MeshBuilder mesh;
    mesh.paint({.colour = theme::accent, .glow = 0.7f}).bevelledBox({}, {0.62f, 0.44f, 0.08f}, 0.03f);
    // The triangle goes right through the badge, which is 0.08 m deep, and shows 0.01 m on either
    // side, so it can be seen from the front and the back.
    return mesh.paint(theme::textOnAccent)
        .extrude({{-0.1f, -0.13f}, {-0.1f, 0.13f}, {0.14f, 0}}, -0.05f, 0.05f)
        .build();
}

MeshPtr cashMesh() {
    MeshBuilder mesh;
    const auto tilted = mesh.at({}, euler(-50, 0, 0));
    mesh.paint({.colour = rgb(0x58b85c), .glow = 0.4f}).box({}, {0.62f, 0.14f, 0.3f});
    // The pale band is 0.01 m taller and deeper than the notes, enough to wrap around them without
    // sharing a surface.
    return mesh.paint({.colour = rgb(0xf5f2ea), .glow = 0.4f}).box({}, {0.14f, 0.15f, 0.31f}).build();
}

MeshPtr poleMesh() {
    return resources::cached("City/Pole", [] {
        MeshBuilder mesh;
        mesh.paint(rgb(0x9aa1ab)).lathe({{0.055f, 0}, {0.045f, 2.9f}}, 4);
        // The plate is a stack of discs, each a little further forward than the last so that none
        // flickers through another: the grey back, the red disc, the white one and then the
        // digits. White at 0.32 m on red at 0.42 m leaves a red ring 0.1 m wide.
        mesh.disc({0, 2.6f, -0.055f}, axis::forward, 0.42f, 10);
        mesh.paint(rgb(0xd8402f)).disc({0, 2.6f, -0.06f}, axis::back, 0.42f, 10);
        mesh.paint(colours::white).disc({0, 2.6f, -0.07f}, axis::back, 0.32f, 10);
        lettering(mesh.paint(rgb(0x1c2028)), "40", {0, 2.6f, -0.085f}, {0.42f, 0.3f});
        return mesh.build();
    });
}

// All tokens of a kind share one sound source, which belongs to the parent, so it goes on playing
// if the token itself is removed.
void addToken(Object& parent, Vec3 position, bool gem, AudioSource& chime) {
    Object& token = parent.addChild(gem ? "Gem" : "Coin", position);
    token.add<SphereCollider>(1, axis::up).asTrigger();
    auto& pickup = token.add<GemCollection>();
    pickup.str = gem ? "gems" : "coins";
    pickup.Audio = chime;
    const MeshPtr mesh = gem ? resources::cached("City/Gem", gemMesh) : resources::cached("City/Coin", coinMesh);
    Object& model = addTrinket(token, "Model", mesh, coinSight, axis::up * 0.8f).object();
    // The index counts all tokens under the parent, not those of one row. The first four coins
    // start at 0, 25, 50 and 75 degrees, and the next row carries on from there.
    model.setLocalAngles({0, 25.f * float(token.siblingIndex()), 0});  // a row turns as a wave
    hover(model, 160);
}

/// Rows of coins in the lanes, and now and then a gem between them.
void strewRoads() {
    Object& root = Object::create("Road Pickups");
    AudioSource &coinChime = root.add<AudioSource>(sounds::coin(), 0.6f),
                &gemChime = root.add<AudioSource>(sounds::pickup());
    // A fixed seed gives the same layout on every run. Each draw shifts all later ones, so adding,
    // removing or reordering a call to `random` changes the streets that follow.
    Random random(5);
    for (const Street& street : streets()) {
        const Street way = random.chance(0.5f) ? street : street.reversed();
        // True for a street whose point at 50 m lies within 30 m of where the car starts. Such a
        // street gets its coins for certain.
        const bool outsideHome = distance(street.at(50).position, sites::carStart.position) < 30;
        // Near the start the second test is skipped and uses up no draw. Elsewhere 42% of the
        // streets get coins, and a quarter of the remaining 58%, about 14.5%, get a gem.
        if (outsideHome || random.chance(0.42f)) {
            for (const float along : {36.f, 44.f, 52.f, 60.f})
                addToken(root, way.at(along).toWorld({laneOffset, 0, 0}), false, coinChime);
        } else if (random.chance(0.25f)) {
            // No lane offset here: the gem floats over the middle of the road, where the driver
            // has to leave the lane for it.
            addToken(root, way.at(50).position, true, gemChime);
        }
    }
}

// Both the player in `hub` and the manager's parent for the health triggers must be set before
// this runs, as they are used at once.
void addHealthPickups(MyGameManager& hub, MyOpenWorldManager& manager) {
    manager.playerHealthPickupParticles =
        hub.Player->addChild("Health Effect", axis::up).add<EffectSwitch>(effects::sparkle()).object();
    manager.playerHealthPickupParticles->setActive(false);

    const Vec2 spots[] = {{-150, -223}, {-125, -160}, {50, 22},    {143, 34},  {222, 40},
                          {228, 222},   {150, -88},   {-40, -318}, {-189, 50}, {-11, 189}};
    for (const Vec2 spot : spots) {
        Object& root = manager.playerHealthTriggers->addChild("Health Pickup", onGround(spot));
        root.add<BoxCollider>(Vec3(1.4f, 2, 1.4f), axis::up).asTrigger();
        auto& pickup = root.add<PlayerHealthPickupTrigger>();
        pickup.healthAlreadyFullNotification = noticeTemplate("Health is already full", "favorite", theme::text);
        pickup.healthIncreaseNotification = noticeTemplate("Health +10%", "favorite", theme::good);
        pickup.healthIncreaseWithRewardedAdNotification = noticeTemplate("Health restored", "favorite", theme::good);
        manager.playerHealthPickupTriggers.push_back(pickup);

        // All that is visible hangs under this child, while the collider and the script stay on
        // the root. The look can thus be hidden without switching off the script.
        Object& look = *(pickup.pickupHealthParticles = root.addChild("Look"));
        addBeacon(look, theme::good, 0.75f, onFootSight);
        addMapIcon(look, "favorite", theme::good).size *= 0.75f;
        Object& cross =
            addTrinket(look, "Cross", resources::cached("City/Cross", crossMesh), onFootSight, axis::up).object();
        hover(cross);
        const MeshPtr badge = resources::cached("City/Video badge", videoBadgeMesh);
        // A child of the cross, so it turns and bobs along with it. It starts hidden.
        pickup.rewardedAdIcon = addTrinket(cross, "Video Badge", badge, onFootSight, axis::up * 0.8f).object();
        pickup.rewardedAdIcon->setActive(false);
    }
}

/// Short trails of notes along the pavements.
void dropCash() {
    constexpr int notesInTrail = 6;
    Object& root = Object::create("Cash Trails");
    Random random(9);
    for (const Block& block : blocks()) {
        // Blocks of the home district always get a trail and use up no draw, since the first test
        // settles it. Of the others, 60% get one.
        if (block.district != District::Home && random.chance(0.4f)) continue;
        const Pose start = nearestPavement(onGround({block.kerb.max.x - 38, block.kerb.max.y}));
        Object& trail = root.addChild("Cash Trail", start.position, start.rotation);
        trail.add<CashCollectorParent>();
        for (int i = 0; i < notesInTrail; ++i) {
            // Notes lie 2.2 m apart along the trail's own forward axis, so six of them cover 11 m.
            Object& cash = trail.addChild("Cash", axis::forward * (2.2f * float(i)));
            // The notes start switched off, but the trail that carries `CashCollectorParent` stays
            // on.
            cash.setActive(false);
            cash.add<SphereCollider>(0.7f, axis::up * 0.7f).asTrigger();
            cash.add<CollectableItem>();
            auto& pickup = cash.add<MyEvents>();
            pickup.Tag = pickup.Tag_1 = tags::player;
            pickup.IsCash = true;
            hover(addTrinket(cash, "Notes", resources::cached("City/Cash", cashMesh), onFootSight, axis::up * 0.6f)
                      .object());
        }
    }
}

void buildBrokenPole(Object& root) {
    effects::splinters().createUnder(root).setLocalPosition(axis::up * 0.6f);
    Object& pole = addTrinket(root, "Flying Pole", poleMesh(), poleSight).object();
    auto& body = pole.add<RigidBody>(20);
    // About half way up the 2.9 m pole, so that it tumbles around its middle and not around its
    // foot.
    body.setCentreOfMass(axis::up * 1.5f);
    body.setVelocity(axis::up * 8.f + flattened(dice().direction()) * 3.f);
    // A second draw, so the way the pole spins does not depend on the way it flies.
    body.setAngularVelocity(flattened(dice().direction()) * 7.f);
    // Splinters and pole both hang under the root, so this one delayed call clears everything the
    // break has made.
    root.destroy(2.5f);
}

/// A speed limit after every junction, just where a corner is cut.
void raisePoles(MyOpenWorldManager& manager) {
    Object& root = Object::create("Poles");
    manager.poleBreakingAundioSource = root.add<AudioSource>(carSounds::crashes().front(), 0.7f);
    // Made once and handed to every pole. The pieces are built only when the template is used, so
    // a pole left standing costs no extra bodies.
    const Template broken("Broken Pole", buildBrokenPole);
    for (const Street& street : streets()) {
        // Each street is walked from both ends, which puts one pole after each of its two
        // junctions, on opposite sides of the road.
        for (const Street& way : {street, street.reversed()}) {
            const Pose spot = way.at(stopLine + 1) * Pose{{roadHalfWidth + 0.6f, kerbHeight, 0}};
            Object& pole = root.addChild("Pole", spot.position, spot.rotation);
            pole.addChild("Particles").add<EffectSwitch>(broken);
            addTrinket(pole, "Mesh", poleMesh(), poleSight);
            // A trigger and not a solid box, so a vehicle drives on through the pole instead of
            // being stopped by it.
            pole.add<BoxCollider>(Vec3(0.3f, 3, 0.3f), axis::up * 1.5f).asTrigger();
            auto& handler = pole.add<ParticlesPoleHandler>();
            handler._myOpenWorldManager = manager;
            // Keep this call last, when the "Particles" and "Mesh" children and the manager are
            // all in place.
            handler.GetParticleandMesh();
        }
    }
}

}  // namespace

// The coins and the cash draw from separate generators with their own seeds, so a change to one
// layout leaves the other as it was.
void addPickups(MyGameManager& hub, MyOpenWorldManager& manager) {
    strewRoads();
    addHealthPickups(hub, manager);
    dropCash();
    raisePoles(manager);
}

}  // namespace kerb::city
