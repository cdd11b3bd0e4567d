// What moves on the skyline and along the shore.
#include "content/scenes/city/attractions/attractions.h"
#include "content/scenes/city/districts.h"
#include "content/sounds/car_sounds.h"
#include "content/templates/effects.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "kits/spline/spline_mover.h"
#include "shell/utilities/displays.h"
#include "shell/utilities/motion.h"
#include "shell/utilities/reactions.h"

namespace kerb::city {
namespace {

using palette::whitewash, palette::ironwork;

constexpr Colour festive[] = {rgb(0xe2503f), rgb(0x2f9ec4), rgb(0xf2b544), rgb(0x58b58a)};

// Metres.
constexpr float wheelRadius = 21, wheelHub = 26;
constexpr int gondolas = 12;
constexpr float turbineHeight = 44;
constexpr float railX = -316, railHeight = 8, railStart = -285, railEnd = 345, carriageLength = 11;

// The shed at the start covers z from -299 to -261, so the first pillar, at -245, stands clear of
// it.
constexpr float firstPillar = railStart + 40, pillarGap = 25;
// The beam is 1 m thick with its top at railHeight, so pillars one metre shorter end at its
// underside.
constexpr Vec3 pillarSize{0.9f, railHeight - 1, 0.9f};
// The train's path starts and ends at these same two points, which hides it at both ends.
constexpr float shedCentres[] = {railStart + 5, limits.max.y + 14};
constexpr Vec3 shedSize{5.4f, railHeight + 4.4f, 38};

MeshRenderer& addModel(Object& parent, std::string name, void (*draw)(MeshBuilder&), Vec3 position = {}) {
    // The name alone is the key, so objects of one name share a mesh, as the gondolas do, and a
    // name must not be used with two draw functions. The name is read here before it is moved from
    // below.
    const MeshPtr mesh = resources::cached("City/" + name, [&] {
        MeshBuilder builder;
        draw(builder);
        return builder.build();
    });
    return addTrinket(parent, std::move(name), mesh, infinity, position);
}

// The rate is in degrees a second about the given axis, and a negative one turns the other way.
void turn(Object& object, Vec3 about, float rate) {
    auto& rotation = object.add<GenericRotation>();
    rotation.RotationTransform = about;
    rotation.RotationSpeed = rate;
}

SplineMover& sendRound(Object& object, float speed, std::vector<Vec3> path) {
    // The position is taken from the path before the path is moved into the mover. An empty path
    // is not allowed.
    object.setPosition(path.front());
    auto& mover = object.add<SplineMover>();
    mover.path = std::move(path);
    mover.speed = speed;
    mover.loops = true;
    return mover;
}

// Index 0 is the top of the wheel and each step is 30 degrees. An index of 12 comes back to the
// top, so loops may ask for i + 1 without wrapping it.
Vec3 rimPoint(int index) { return euler(0, 0, 360.f * float(index) / gondolas) * axis::up * wheelRadius; }

void drawPier(MeshBuilder& mesh) {
    mesh.paint(palette::timber).box({0, 1.2f, 0}, {46, 0.6f, 16});
    for (float x = -21; x < 22; x += 7) mesh.paint(ironwork).cylinder({x, -1, 7}, {x, 1, 7}, 0.4f, 4);
    mesh.paint(whitewash).bothSides([&] {
        // The legs lean inwards both ways, from 11 m out and 5.2 m to the side at the foot to 2.6
        // m from the middle at the hub.
        for (const float z : {-2.6f, 2.6f}) mesh.cylinder({11, 1, 2 * z}, {0, wheelHub, z}, 0.55f, 5);
    });
    mesh.paint(festive[0]).cylinder({0, wheelHub, -3}, {0, wheelHub, 3}, 1.5f);
    mesh.bothSides([&] {
        mesh.paint(whitewash).block({18, 1.5f, 2}, {6, 3, 6}).paint(festive[0]).block({18, 4.5f, 2}, {7, 3, 7}, {});
    });
}

void drawWheel(MeshBuilder& mesh) {
    for (int i = 0; i < gondolas; ++i) {
        // Two equal faces, 1.7 m either side of the middle, leave room for the gondolas between
        // them.
        for (const Vec3 side : {Vec3(0, 0, -1.7f), Vec3(0, 0, 1.7f)}) {
            mesh.paint(whitewash).cylinder(side, rimPoint(i) + side, 0.18f, 3);
            // The inner ring runs at 0.6 of the radius, or 12.6 m from the hub.
            mesh.cylinder(rimPoint(i) * 0.6f + side, rimPoint(i + 1) * 0.6f + side, 0.18f, 3);
            mesh.paint(festive[0]).cylinder(rimPoint(i) + side, rimPoint(i + 1) + side, 0.32f, 3);
        }
    }
}

void drawGondola(MeshBuilder& mesh) {
    // The origin is the point it hangs from and the body lies wholly below it, so placing it on
    // the rim and turning it about that point works without an offset.
    mesh.lathe({{0, -3.6f}, {1.4f, -3.5f}, {1.6f, -2.4f}}, 6).lathe({{1.7f, -1.3f}, {0, 0}}, 6);
    // The glass is left out of the tint, so it stays dark whichever colour the gondola gets.
    mesh.paint({.colour = rgb(0x27405e), .tinted = false}).lathe({{1.5f, -2.4f}, {1.5f, -1.3f}}, 6);
}

void addBigWheel(Object& root) {
    // One round takes 72 seconds.
    constexpr float rate = 5;  // degrees a second
    Object& pier = addModel(root, "Pier", drawPier, {-200, 0, -374}).object();
    Object& wheel = addModel(pier, "Big Wheel", drawWheel, axis::up * wheelHub).object();
    turn(wheel, axis::forward, rate);
    // The gondolas are children of the wheel, which carries them round and would tip them over.
    // Four colours over twelve gondolas give each colour three times.
    for (int i = 0; i < gondolas; ++i) {
        MeshRenderer& gondola = addModel(wheel, "Gondola", drawGondola, rimPoint(i));
        gondola.tint = festive[i % std::size(festive)];
        turn(gondola.object(), axis::forward, -rate);  // so that it hangs level
    }
}

void drawMast(MeshBuilder& mesh) {
    // The mast reaches 12 m below its origin. Placed at height 10, its foot is at -2, beneath the
    // surface.
    mesh.paint(whitewash).lathe({{1.5f, -12}, {0.7f, turbineHeight}}, 6).box({0, turbineHeight, 1}, {2, 2, 5});
}

void drawBlades(MeshBuilder& mesh) {
    for (const float angle : {0.f, 120.f, 240.f}) {
        // The frame ends with each pass, so the three angles do not add up.
        const auto frame = mesh.at({}, euler(0, 0, angle));
        mesh.paint(whitewash).extrude({{-0.5f, 0}, {-0.3f, 21}, {0.2f, 21}, {1.6f, 4}, {0.5f, 0}}, -0.2f, 0.2f);
    }
}

void addTurbines(Object& root) {
    for (const Vec2 spot : {Vec2(-372, -200), Vec2(-378, -100), Vec2(-372, 0), Vec2(-200, 378), Vec2(200, 378)}) {
        Object& mast = addModel(root, "Turbine", drawMast, {spot.x, 10, spot.y}).object();
        mast.setAngles({0, -50, 0});
        // The blades are a child of the mast and take its heading. The speed depends on the mast's
        // place among its siblings, so no two turn in step: as the first things under the root
        // they get 44, 47, 50, 53 and 56 degrees a second.
        turn(addModel(mast, "Blades", drawBlades, {0, turbineHeight, -1.8f}).object(), axis::forward,
             44 + 3 * float(mast.siblingIndex()));
    }
}

void drawAirship(MeshBuilder& mesh) {
    mesh.paint({.colour = whitewash, .glow = 0.25f}).ellipsoid({}, {7, 7, 24}, 12);
    mesh.paint(ironwork).box({0, -7.6f, 2}, {2.6f, 2, 8});
    mesh.paint(festive[0]).box({0, 0, -19.5f}, {0.4f, 15, 6}).box({0, 0, -19.5f}, {15, 0.4f, 6});
    // One sign for each flank. It sits at 7.1 m, just outside the hull's radius of 7.
    for (const float yaw : {90.f, 270.f}) {
        const auto side = mesh.at({}, euler(0, yaw, 0));
        signBoard(mesh, "Fizz Cola", {0, -0.5f, -7.1f}, {20, 4.4f}, festive[0]);
    }
}

void drawLaunch(MeshBuilder& mesh) {
    {
        // The outline is drawn as a plan and tipped by 90 degrees, so its y becomes the length of
        // the boat and the depth runs vertically, from -0.2 to 0.8. The braces end the frame
        // before the cabin, which is drawn upright and starts at 0.8.
        const auto plan = mesh.at({}, euler(90, 0, 0));
        mesh.paint(festive[0]).extrude({{-1.3f, -3.5f}, {-1.4f, 1}, {0, 4.5f}, {1.4f, 1}, {1.3f, -3.5f}}, 0.2f, -0.8f);
    }
    mesh.paint(whitewash).block({0, 0.8f, -0.6f}, {2.3f, 0.35f, 4.6f});
    mesh.paint({.colour = rgb(0x27405e), .gloss = 1}).block({0, 1.15f, 0.2f}, {2, 0.7f, 2.2f}, {0.8f, 0.5f});
}

void addLaunch(Object& root) {
    constexpr float y = -0.45f;
    Object& launch = addModel(root, "Launch", drawLaunch).object();
    sendRound(launch, 14,
              {{-140, y, -366},
               {-20, y, -364},
               {120, y, -366},
               {160, y, -378},
               {100, y, -380},
               {-20, y, -376},
               {-130, y, -382},
               {-160, y, -374}});
    // The spray starts just behind the stern, which is at z = -3.5.
    effects::groundDust(0xffffff).createUnder(launch).setLocalPosition({0, 0.2f, -3.6f});
}

void drawRail(MeshBuilder& mesh) {
    mesh.paint(palette::kerbstone).beam({0, railHeight - 0.5f, railStart}, {0, railHeight - 0.5f, railEnd}, {1, 1});
    // addMonorail repeats this loop for the colliders, so the two must change together.
    for (float z = firstPillar; z < railEnd; z += pillarGap) mesh.block({0, 0, z}, pillarSize);
    // The shed that the train leaves from, and the tunnel that it runs into.
    for (const float z : shedCentres) {
        mesh.paint(palette::brickPaving).block({0, 0, z}, shedSize);
        mesh.paint(festive[1]).block({0, railHeight + 4.4f, z}, {6.4f, 1.6f, 39}, {0.2f, 1});
        // The dark box is 0.2 m longer than the shed and shows at both ends as the mouth of a
        // tunnel.
        mesh.paint(rgb(0x14181f)).box({0, railHeight + 1.4f, z}, {3.8f, 4.4f, 38.2f});
    }
    // Turned so that the local -z looks towards +x. The frame is 0.05 m outside the shed's wall,
    // and the front is then drawn in its own x and y.
    const auto front = mesh.at({2.75f, 0, railStart + 5}, euler(0, 270, 0));
    signBoard(mesh, "Beach Station", {0, railHeight + 2, -0.05f}, {20, 2.4f}, festive[1]);
    mesh.paint(whitewash).box({0, 7.9f, 0}, {shedSize.z + 0.4f, 0.4f, 0.5f});
    mesh.paint(festive[1]).box({0, 3.9f, -0.9f}, {shedSize.z - 4, 0.25f, 1.8f});
    for (float x = -15; x < 16; x += 5) {
        for (const float y : {1.75f, 5.9f}) {
            // Frame and glass stand at slightly different depths, so that the glass is seen in
            // front.
            mesh.paint(whitewash).panel({x, y, -0.04f}, {3.4f, 3});
            for (const float side : {-0.8f, 0.8f})
                mesh.paint({.colour = rgb(0x3b5d7a), .gloss = 0.8f}).panel({x + side, y, -0.08f}, {1.4f, 2.6f});
        }
    }
}

void drawTrain(MeshBuilder& mesh) {
    // Three carriages centred on the origin, so the train's position is the middle of the second
    // one.
    for (const float z : {-carriageLength, 0.f, carriageLength}) {
        mesh.paint({.colour = whitewash, .gloss = 0.5f})
            .bevelledBox({0, 1.3f, z}, {2.8f, 3.2f, carriageLength - 0.4f}, 0.6f);
        mesh.paint(festive[0]).box({0, 0.7f, z}, {2.86f, 0.5f, carriageLength - 1.6f});
        // A little wider than the body of 2.8 m, so the band of windows stands out from the sides.
        // The narrower box after it does the same at the ends, being 0.1 m longer than the body.
        mesh.paint({.colour = rgb(0x27405e), .gloss = 1}).box({0, 1.75f, z}, {2.86f, 0.9f, carriageLength - 2.4f});
        mesh.box({0, 1.75f, z}, {1.6f, 0.9f, carriageLength - 0.3f});
    }
}

/// It leaves the beach whenever the player comes down to that end of town.
void addMonorail(Object& root) {
    Object& rail = addModel(root, "Monorail", drawRail, {railX, 0, 0}).object();
    // A block is placed by its base but a collider by its centre, hence half the height.
    for (const float z : shedCentres) rail.add<BoxCollider>(shedSize, Vec3(0, shedSize.y / 2, z));
    for (float z = firstPillar; z < railEnd; z += pillarGap)
        rail.add<BoxCollider>(pillarSize, Vec3(0, pillarSize.y / 2, z));
    Object& train = addModel(root, "Train", drawTrain).object();
    SplineMover& mover =
        sendRound(train, 19, {{railX, railHeight, railStart + 5}, {railX, railHeight, limits.max.y + 14}});
    // sendRound sets it to loop and leaves it running. This train makes a single run and waits
    // until it is started.
    mover.loops = false;
    mover.setEnabled(false);
    // One event for each point of the path, so the last one fires on arrival. It stops the train
    // and puts it back at the start, ready for the next run.
    mover.events.resize(mover.path.size());
    mover.events.back().add(mover, [&mover] {
        mover.setEnabled(false);
        mover.rewind();
    });
    auto& horn = train.add<AudioSource>(carSounds::horn(carSounds::Engine::Diesel));
    horn.positional = true;
    horn.minDistance = 25, horn.maxDistance = 220;

    Object& approach = root.addChild("Station Approach", {-290, 5, -250});
    // The trigger covers x from -312 to -268 and z from -315 to -185.
    approach.add<BoxCollider>(Vec3(44, 10, 130)).asTrigger();
    approach.add<TrainActivator>().Trainobject = train;
}

/// Foam that drifts along the water's edge.
void addSurf(Object& root) {
    constexpr float length = 530, crestLength = 24;  // metres
    const TexturePtr foam = paintTexture(128, 32, [](Vec2 uv) {
        // Both waves fit a whole number of times into the width, one and three, so the crest joins
        // up where the texture repeats.
        const float crest = 0.5f + 0.2f * std::sin(2 * pi * uv.x) + 0.09f * std::sin(6 * pi * uv.x + 1);
        // Clear above the crest. Below it the foam is densest at the edge, at 0.8, and fades out
        // over the next 0.3.
        return colours::white.withAlpha(uv.y > crest ? 0 : 0.8f * inverseLerp(crest - 0.3f, crest, uv.y));
    });
    // Repeating is needed because u runs to 530 / 24, about 22, and goes on moving as the strip
    // scrolls.
    foam->repeat = foam->mipmaps = true;
    MeshBuilder strip;
    strip.quad({0, 0, -6}, {0, 0, 0}, {length, 0, 0}, {length, 0, -6}, {{0, 0}, {length / crestLength, 1}});
    MeshRenderer& surf = addTrinket(root, "Surf", strip.build(), 150, {limits.min.x, -0.4f, limits.min.y + 4});
    surf.material = makeMaterial({.texture = foam, .blend = Blend::Alpha, .lit = false});
    surf.object().add<OffsetMover>().scrollSpeed = 0.07f;
}

/// A lamp on a post either side of the police station's yard.
void addPoliceLamps(Object& root) {
    constexpr float sight = 120;  // metres
    // Both lamps share the one post mesh and the one globe mesh.
    const MeshPtr post =
        MeshBuilder().paint(ironwork).lathe({{0.16f, 0}, {0.07f, 3}, {0.34f, 3.1f}, {0, 3.15f}}, 6).build();
    const MeshPtr globe = MeshBuilder().paint({.glow = 1}).ellipsoid({}, Vec3(0.36f)).build();
    for (const float side : {-4.5f, 4.5f}) {
        Object& lamp =
            addTrinket(root, "Police Lamp", post, sight, sites::policeDoor.toWorld({side, 0, -2.5f})).object();
        // The changer sits on the post but is given the globe's renderer, so only the globe
        // changes colour.
        lamp.add<ColorChanger>().spriteRenderer = addTrinket(lamp, "Globe", globe, sight, axis::up * 3.45f);
    }
}

void drawAwning(MeshBuilder& mesh) {
    constexpr int stripes = 8;
    for (int stripe = 0; stripe < stripes; ++stripe) {
        // Eight slices of 45 degrees. At 5 m from the middle the half width of a slice is 5 × tan
        // 22.5°, about 2.07, so neighbours meet without a gap. Another number of stripes needs
        // another width.
        const auto frame = mesh.at({}, euler(0, 360.f * float(stripe) / stripes, 0));
        mesh.paint(stripe % 2 ? whitewash : festive[0]).triangle({-2.07f, 2.6f, -5}, {0, 4.6f, 0}, {2.07f, 2.6f, -5});
        // The valance keeps the colour of its slice. Each slice sets a pole at one corner only, as
        // its neighbour supplies the other.
        mesh.panel({0, 2.4f, -5}, {4.14f, 0.4f}).paint(whitewash).cylinder({2.07f, 0, -5}, {2.07f, 2.6f, -5}, 0.06f, 4);
    }
}

/// Its canvas turns clear while the player is beneath it, or the camera would see nothing else.
void addMarquee(Object& root) {
    MeshRenderer& awning = addModel(root, "Marquee", drawAwning, onGround({-125, -160}));
    // addModel sets no limit on the distance, so this one is set afterwards.
    awning.maxDistance = 160;
    // A radius of 6 m reaches past the canvas edge, so the change starts just before the player is
    // under it.
    awning.object().add<SphereCollider>(6).asTrigger();
    auto& ghost = awning.object().add<GhostMaker>();
    ghost.body = awning.object();
    // The same material is what the awning wears now and what it goes back to. Both materials are
    // double-sided, since the canvas is also seen from beneath.
    ghost.normal_mat = awning.material = makeMaterial({.doubleSided = true});
    ghost.ghost_mat =
        makeMaterial({.colour = colours::white.withAlpha(0.3f), .blend = Blend::Alpha, .doubleSided = true});
}

}  // namespace

void addLandmarks() {
    constexpr float cruisingHeight = 120;  // metres
    Object& root = Object::create("Moving Landmarks");
    // The turbines come first, because their speeds follow from their place under the root.
    addTurbines(root);
    addBigWheel(root);
    addLaunch(root);
    addMonorail(root);
    addSurf(root);
    addPoliceLamps(root);
    addMarquee(root);
    sendRound(addModel(root, "Airship", drawAirship).object(), 7,
              {{-230, cruisingHeight, 60},
               {-150, cruisingHeight, -90},
               {150, cruisingHeight, -170},
               {270, cruisingHeight, 40},
               {170, cruisingHeight, 270},
               {-170, cruisingHeight, 260}});
}

}  // namespace kerb::city
