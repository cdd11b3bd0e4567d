/*
 * Builds the obstacles of the stunt tracks, each on a pose on the deck with x across and z along
 * it. The hammer, slider, windmill and gate pair a fixed frame, which has a mesh but no collider,
 * with a kinematic mover that carries the collider. A tween or a rotation script drives the mover,
 * and the gate's tween waits until its approach volume is entered. The crates have no frame: they
 * are separate bodies, held still at first, each with a trigger volume around the whole stack.
 */
#include "content/scenery/lettering.h"
#include "content/scenery/prop_workshop.h"
#include "content/scenes/modes/stunt_deck.h"
#include "content/scenes/modes/stunt_props.h"
#include "content/sounds/interface_sounds.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"
#include "kits/layers.h"
#include "race/framework/level/track_tags.h"
#include "race/modes/stunt_pickups.h"
#include "shell/utilities/motion.h"

namespace kerb::stuntProps {
namespace {

constexpr Colour ivory = rgb(0xf6f3ea), steel = rgb(0x4a5362);

/// A frame over the track, for something to hang from.
Object& addPortal(Object& parent, std::string name, const Pose& pose, float width, float height, Colour colour) {
    MeshBuilder mesh;
    // The posts stand outside the given width: for 12 they are centred at 8 and -8, with their
    // inner faces at 7.25. They start 1.5 m below the pose, where the lower bar ties them together
    // just beneath a deck 0.9 m thick.
    const float x = width / 2 + 2;
    mesh.bothSides([&] {
        mesh.paint(colour).block({x, -1.5f, 0}, {1.5f, height + 1.5f, 1.5f}, Vec2(0.7f));
        mesh.paint(steel).beam({x, height - 3, 0}, {x - 3, height, 0}, Vec2(0.4f));
    });
    mesh.paint(steel).box({0, height, 0}, {2 * x + 1.6f, 0.9f, 1.2f}).box({0, -1.5f, 0}, {2 * x + 1.6f, 0.9f, 1.6f});
    Object& portal = parent.addChild(std::move(name), pose.position, pose.rotation);
    portal.add<MeshRenderer>(mesh.build());
    return portal;
}

/// A part that is moved from outside, and shoves what it meets. It is no scenery, so the camera does not duck it.
Object& addMover(Object& parent, Vec3 position, MeshBuilder& mesh) {
    Object& mover = parent.addChild("Mover", position);
    mover.setLayer(layers::debris);
    // Kinematic, so a collision does not push it off its path. The caller adds the collider, as
    // its shape differs for each obstacle.
    mover.add<RigidBody>().setKinematic(true);
    mover.add<MeshRenderer>(mesh.build());
    return mover;
}

// The amount is the whole change from where the mover starts, so a caller sets the starting
// position or angle first. The sine easing slows the motion at both ends.
TweenAnimation& animate(Object& mover, TweenAnimation::Kind kind, Vec3 amount, float seconds, bool repeats) {
    auto& animation = mover.add<TweenAnimation>();
    animation.kind = kind, animation.amount = amount, animation.duration = seconds;
    animation.ease = Ease::InOutSine;
    animation.playOnEnable = true;
    animation.repeats = repeats;
    return animation;
}

/// A box in bands of the colour and white, side by side along x.
void stripedBox(MeshBuilder& mesh, Vec3 centre, Vec3 size, int bands, Colour colour) {
    // A width of 3.5 in 5 bands gives bands of 0.7, centred from -1.4 to 1.4. An odd count puts
    // the colour at both ends.
    const float band = size.x / float(bands);
    for (int i = 0; i < bands; ++i) {
        mesh.paint({i % 2 == 0 ? colour : ivory, 0.4f, 0.4f});
        mesh.box(centre + axis::right * (band * (float(i) + 0.5f) - size.x / 2), {band, size.y, size.z});
    }
}

}  // namespace

void addHammer(Object& parent, const Pose& pose, float width, Colour colour) {
    // The pivot is at 13 and the head hangs 11.4 below it with a radius of 1.4, so it passes 0.2 m
    // above the deck. Change one of the three and this clearance changes with it.
    constexpr float height = 13, arm = 11.4f, swing = 34, radius = 1.4f, halfHead = 1.7f;
    Object& portal = addPortal(parent, "Hammer", pose, width + 4, height, colour);
    MeshBuilder mesh;
    mesh.paint(steel).cylinder({}, axis::down * arm, 0.25f).cylinder({0, 0, -0.9f}, {0, 0, 0.9f}, 0.7f);
    mesh.paint({colour, 0.6f, 0.4f}).cylinder({-halfHead, -arm, 0}, {halfHead, -arm, 0}, radius, 14);
    mesh.paint({ivory, 0.6f, 0.4f}).bothSides([&] {
        mesh.cylinder({halfHead - 0.8f, -arm, 0}, {halfHead - 0.2f, -arm, 0}, radius + 0.1f, 14);
    });
    Object& hammer = addMover(portal, axis::up * height, mesh);
    // Covers the head and not the arm, which a car can pass through.
    hammer.add<BoxCollider>(2.f * Vec3(halfHead, radius, radius), axis::down * arm);
    // Starts at one end of the swing, so turning by twice the angle ends at the other. There the
    // head is 6.4 m to the side and its middle 3.5 m up.
    hammer.setLocalAngles({0, 0, -swing});
    animate(hammer, TweenAnimation::Kind::Rotate, {0, 0, 2 * swing}, 1.7f, true);
}

void addSlider(Object& parent, const Pose& pose, float width, Colour colour) {
    constexpr Vec3 size{3.5f, 2.4f, 2};
    Object& bed = parent.addChild("Slider", pose.position, pose.rotation);
    MeshBuilder mesh;
    for (const float z : {-0.6f, 0.6f}) mesh.paint(steel).block({0, 0, z}, {width, 0.06f, 0.3f});
    bed.add<MeshRenderer>(mesh.build());
    stripedBox(mesh, {}, size, 5, colour);
    mesh.paint({.colour = rgb(0xffb020), .glow = 1}).ellipsoid(axis::up * (size.y / 2), Vec3(0.45f));
    // The block stops flush with the edges. On a width of 12 it travels 8.5, from -4.25 to 4.25,
    // and leaves 8.5 m free at either end but 4.25 on each side in the middle. The width must
    // exceed the block's 3.5.
    const float travel = width - size.x;
    Object& block = addMover(bed, {-travel / 2, size.y / 2 + 0.05f, 0}, mesh);
    block.add<BoxCollider>(size);
    animate(block, TweenAnimation::Kind::Move, axis::right * travel, 2.6f, true);
}

void addWindmill(Object& parent, const Pose& pose, float width, Colour colour) {
    constexpr float hub = 8.2f;
    // One long box makes both sails. Its corners turn at a radius of 7.96 about a hub at 8.2, so
    // they clear the deck by 0.24 m.
    constexpr Vec3 sail{2 * hub - 0.6f, 2, 0.6f};
    Object& portal = addPortal(parent, "Windmill", pose, width + 2, hub, colour);
    MeshBuilder mesh;
    stripedBox(mesh, {}, sail, 9, colour);
    mesh.paint(steel).cylinder({0, 0, -0.7f}, {0, 0, 1}, 1.3f, 12);
    // Set forward of the frame, so that the sails turn in front of the posts. Their back is at
    // -1.1 and the posts reach to -0.75.
    Object& sails = addMover(portal, {0, hub, -1.4f}, mesh);
    sails.add<BoxCollider>(sail);
    sails.add<rotationScript>().rotation = {0, 0, 50};
}

void addGate(Object& parent, const Pose& pose, float width, Colour colour) {
    constexpr float height = 10, lift = 5.5f, warning = 75;
    // The extra 2.5 fills the opening exactly from post to post. Raised by 5.5, the shutter ends
    // at 9.5, just below the top bar.
    const Vec3 size{width + 2.5f, 4, 0.5f};
    Object& portal = addPortal(parent, "Gate", pose, width, height, colour);
    MeshBuilder mesh;
    stripedBox(mesh, {}, size, 9, colour);
    Object& shutter = addMover(portal, axis::up * (size.y / 2), mesh);
    shutter.add<BoxCollider>(size);

    // Reaches from 75 m before the gate up to it, and from 15 m below the pose to 15 above. At 155
    // km/h that leaves 1.7 s, and the shutter takes 1 s to rise.
    Object& approach = addVolume(portal, "Approach", {{0, -15, -warning / 2}}, {width + 40, 30, warning});
    auto& opener = approach.add<Prop_Anim_Player>();
    opener.Prop_Animator = animate(shutter, TweenAnimation::Kind::Move, axis::up * lift, 1, false);
    // The tween plays as soon as it is enabled, so it is switched off here to keep the gate shut
    // until the opener starts it. It does not repeat, so the gate stays up.
    opener.Prop_Animator->setEnabled(false);
    opener.EffectSource = approach.add<AudioSource>();
    opener.SoundEffect = sounds::whoosh();
}

void addCrates(Object& parent, const Pose& pose) {
    constexpr float side = 1.2f, mass = 12;
    constexpr int rows = 4;
    // Planked, banded at the edges, and stencilled front and back with which way up it goes.
    const MeshPtr crate = resources::cached("Stunts/Crate", [] {
        constexpr float face = side / 2 - 0.04f;
        MeshBuilder mesh;
        mesh.paint(rgb(0xd9a566)).box({}, Vec3(side - 0.08f)).paint(props::timber.shaded(0.85f));
        // The upright bands are 2 cm smaller than the level ones, so their faces do not lie in one
        // plane where they cross.
        for (const float offset : {-0.51f, 0.51f}) {
            mesh.box(axis::up * offset, {side, 0.17f, side})
                .box(axis::right * offset, {0.17f, side - 0.02f, side - 0.02f});
        }
        for (const float yaw : {0.f, 180.f}) {
            const auto front = mesh.at({}, euler(0, yaw, 0));
            mesh.paint(rgb(0xb07c44));
            for (const float y : {-0.17f, 0.17f}) mesh.box({0, y, -face}, {side - 0.34f, 0.025f, 0.02f});
            mesh.paint(rgb(0x9a2a22));
            // Stands 5 mm proud of the plank seams, which would otherwise cut through the letters.
            lettering(mesh, "FRAGILE", {0, 0.02f, -face - 0.015f}, {0.7f, 0.14f});
            mesh.paint(rgb(0x2b2d31));
            for (const float x : {-0.12f, 0.12f}) {
                mesh.triangle({x - 0.07f, -0.27f, -face - 0.015f}, {x, -0.17f, -face - 0.015f},
                              {x + 0.07f, -0.27f, -face - 0.015f});
            }
        }
        return mesh.build();
    });
    Object& stack = parent.addChild("Crates", pose.position, pose.rotation);
    stack.setLayer(layers::debris);
    for (int row = 0; row < rows; ++row) {
        // Rows of 4, 3, 2 and 1 make ten crates. Each row is centred, so every crate rests across
        // the joint of two below: the lowest lie at -1.95, -0.65, 0.65 and 1.95.
        for (int i = 0; i < rows - row; ++i) {
            const float x = (float(i) - float(rows - row - 1) / 2) * (side + 0.1f), y = (float(row) + 0.5f) * side;
            Object& box = stack.addChild("Crate", {x, y, 0});
            // Held still, so the stack does not topple by itself before a car arrives.
            box.add<RigidBody>(mass).setKinematic(true);
            box.add<BoxCollider>(Vec3(side));
            box.add<MeshRenderer>(crate);
            // Taking away the crate's own offset puts all ten volumes in the same place, at the
            // foot of the stack. A car therefore enters them together, 5 m before the crates,
            // whichever one it is going to hit.
            addVolume(box, tags::track::looseProp, {{-x, -y, 0}}, {rows * side + 2, 3, 10});
        }
    }
}

}  // namespace kerb::stuntProps
