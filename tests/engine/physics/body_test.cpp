/*
 * Checks how rigid bodies rest, slide, turn and hang together, from single shapes to stacks,
 * joints and nested objects. Tests build a scene from crates, blocks and ribbons, let simulated
 * time pass, and compare positions and velocities with worked-out values. Crates are one unit
 * across, so one at rest on ground at height 0 has its centre at 0.5. The last test starts its own
 * runs to compare two from scratch.
 */
#include "engine/physics/joint.h"
#include "engine/physics/physics_scenes.h"

namespace kerb {
namespace {

using Bodies = EngineTest;

TEST_F(Bodies, EveryShapeComesToRestOnBoxAndMeshGround) {
    // Box ground, with its top at 0, lies under x = -500 and mesh ground under x = 500; the same
    // four shapes are dropped on both.
    block({-1000, -1, 0}, {2000, 2, 2000});
    ribbon({{1000, 0, -1000}, {1000, 0, 1000}}, 1000);
    auto wedge = std::make_shared<Mesh>();
    // The wedge's base is half a unit below its origin, so it too rests at 0.5 like the other
    // shapes.
    wedge->vertices = {{{-1, -0.5f, -1}}, {{1, -0.5f, -1}}, {{0, -0.5f, 1}}, {{0, 0.5f, 0}}};
    wedge->indices = {0, 1, 2, 0, 3, 1};
    wedge->changed();

    std::vector<Ref<RigidBody>> bodies;
    for (const float x : {-500.f, 500.f}) {
        const auto drop = [&](float z) -> Object& {
            Object& object = Object::create("Thing", {x, 2, z}, euler(5, 20, 0));
            bodies.push_back(object.add<RigidBody>(5));
            // Drag on turning brings the sphere and the capsule to a stop, without which they
            // could roll on and not sleep.
            bodies.back()->angularDrag = 3;
            return object;
        };
        drop(0).add<BoxCollider>();
        drop(10).add<SphereCollider>();
        drop(20).add<MeshCollider>(wedge);
        drop(40).add<CapsuleCollider>(0.5f, 2);
    }
    wait(10);
    for (const auto& body : bodies) {
        // The capsule is 2 tall, so standing it would be at 1; 0.5 means that it has toppled and
        // lies on its side.
        EXPECT_NEAR(body->position().y, 0.5f, 0.02f) << body->position().x << ", " << body->position().z;
        EXPECT_TRUE(body->sleeping()) << body->position().x << ", " << body->position().z;
    }
}

TEST_F(Bodies, AStackSleepsUntilItsFloorGoes) {
    Object& floor = vastGround();
    crate({0, 0.5f, 0}), crate({0.1f, 1.5f, 0});
    RigidBody& top = crate({0, 2.6f, 0.1f});
    wait(3);
    EXPECT_TRUE(top.sleeping());
    EXPECT_TRUE(near(top.position(), {0, 2.5f, 0.1f}, 0.03f));
    // Nothing touches the sleeping crates here; losing what they rest on has to wake them.
    floor.setActive(false);
    wait(1);
    EXPECT_LT(top.position().y, -1);
}

TEST_F(Bodies, SlideOverTheSeamsOfAMesh) {
    std::vector<Vec3> spine;
    // Seams come every 0.7 and the spine runs on to 104, so 80 units of sliding cross over a
    // hundred of them without reaching the end.
    for (int i = -5; i < 150; ++i) spine.push_back({0, 0, i * 0.7f});
    ribbon(spine);
    RigidBody& box = crate({-2, 0.8f, 0});
    Object& walker = Object::create("Walker", {2, 1.2f, 0});
    walker.add<CapsuleCollider>(0.3f, 1.8f);
    walker.add<RigidBody>(70).lockRotation = Locks::all();
    for (const auto body : {Ref(box), walker.get<RigidBody>()}) {
        // With no friction, any speed lost must come from catching on a seam.
        body->get<Collider>()->material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.friction = 0});
        body->setVelocity({0, 0, 20});
    }
    wait(4);
    EXPECT_TRUE(near(box.velocity(), {0, 0, 20}, 0.1f));
    EXPECT_TRUE(near(walker.get<RigidBody>()->velocity(), {0, 0, 20}, 0.1f));
}

TEST_F(Bodies, ForceModesAndLocks) {
    // The gains from a push of 100 fit a mass of 10 and a single step of 0.02: 100 / 10 * 0.02 =
    // 0.2 for a force, 100 * 0.02 = 2 for an acceleration, 100 / 10 = 10 for an impulse.
    const std::pair<ForceMode, float> gains[] = {{ForceMode::Force, 0.2f},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 10},
                                                 {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, gain] : gains) {
        // The heights, from 2 to 1000, keep the crates clear of one another, and the lock on y
        // keeps them from falling.
        RigidBody& body = crate({0, gain * 10, 0});
        body.lockPosition = {.y = true};
        body.lockRotation = {.x = true};
        body.addForce({100, 100, 0}, mode);
        body.addTorque({1, 1, 0}, ForceMode::VelocityChange);
        wait(0.1f);
        EXPECT_TRUE(near(body.velocity(), {gain, 0, 0}));
        EXPECT_TRUE(near(body.angularVelocity(), {0, 1, 0}, 0.01f));
    }
}

TEST_F(Bodies, MoveEvenlyWhileTheGameCorrectsTheirPoseEveryFrame) {
    RigidBody& body = crate({});
    body.useGravity = false;
    body.angularDrag = 0;
    body.setVelocity({0, 0, 30});
    body.setAngularVelocity({0, 1, 0});
    wait(0.1f);
    for (int i = 0; i < 30; ++i) {
        // Tilt and height flicker by 0.01 while heading and z are written back as read, which must
        // not disturb the motion.
        body.object().setAngles({0, body.object().angles().y, i % 2 * 0.01f});
        body.object().setPosition(withY(body.position(), i % 2 * 0.01f));
        const Pose before = body.object().pose();
        frame();
        // 30 units a second over a 1/60 frame is 0.5. Bare steps of 0.02 would show moves of 0 or
        // 0.6 instead.
        ASSERT_NEAR(body.position().z - before.position.z, 0.5f, 0.001f);
        ASSERT_NEAR(deltaAngle(anglesOf(before.rotation).y, body.object().angles().y), degrees(1) / 60, 0.01f);
    }
    body.object().setPosition({100, 0, 0});
    body.setVelocity({});
    frame();
    EXPECT_TRUE(near(body.position(), {100, 0, 0}));
}

TEST_F(Bodies, NestedOnesGoTheirOwnWayUnlessKinematic) {
    vastGround();
    // The rider starts 0.3 deep in the cart; being kinematic, it is carried by its parent, while
    // the dropped crate stays at x = 5 although it has the same parent.
    RigidBody &cart = crate({0, 0.5f, 0}), &rider = crate({0, 1.2f, 0}), &dropped = crate({5, 0.5f, 0});
    rider.setKinematic(true);
    rider.object().setParent(cart.object());
    dropped.object().setParent(cart.object());
    wait(2);
    cart.setVelocity({0, 0, 3});
    wait(2);
    EXPECT_GT(cart.position().z, 1);
    EXPECT_TRUE(near(rider.position(), cart.position() + Vec3(0, 0.7f, 0), 0.01f));
    EXPECT_TRUE(near(dropped.position(), {5, 0.5f, 0}, 0.01f));
}

TEST_F(Bodies, AKinematicPlatformCarriesItsLoad) {
    RigidBody& platform = block({0, -0.5f, 0}, {10, 1, 10}).add<RigidBody>();
    platform.setKinematic(true);
    RigidBody& load = crate({0, 0.5f, 0});
    wait(2);
    // Moving 1/60 a frame makes a speed of 1, which friction has to pass on to the load within the
    // two seconds.
    for (int i = 0; i < 120; ++i) platform.object().move({1 / 60.f, 0, 0}), frame();
    EXPECT_TRUE(near(load.velocity(), {1, 0, 0}, 0.02f));
}

TEST_F(Bodies, AHingeSwingsToItsLimit) {
    RigidBody& flap = crate({0, 0, 1});
    Joint& hinge = flap.object().add<Joint>();
    // One unit behind the flap's centre, the anchor falls on the world's origin, and gravity
    // swings the flap down about it.
    hinge.anchor = {0, 0, -1};
    hinge.turning[0] = {-5, 40};
    // Off and on again once the settings are in place, so that the joint is enabled with them.
    hinge.setEnabled(false), hinge.setEnabled(true);
    wait(2);
    EXPECT_TRUE(near(flap.position(), euler(40, 0, 0) * axis::forward, 0.03f));
}

TEST_F(Bodies, AChainOfLimbsFallsInAHeapAndHoldsTogether) {
    vastGround();
    std::vector<Ref<RigidBody>> limbs;
    for (int i = 0; i < 11; ++i) {
        Object& limb = Object::create("Limb", {0, 0.5f + 0.4f * i, 0});
        limb.add<CapsuleCollider>(0.09f, 0.45f);
        RigidBody& body = limb.add<RigidBody>(i % 3 ? 3 : 15);
        body.angularDrag = 1;
        body.setVelocity({0.3f * i, 0, 12});
        if (i > 0) {
            Joint& joint = limb.add<Joint>();
            // The limb's own body is added to the list further down, so the last entry is still
            // the one below it.
            joint.connectedBody = limbs.back();
            joint.anchor = {0, -0.2f, 0};
            joint.turning = {Freedom::within(70), Freedom::within(20), Freedom::within(40)};
            joint.setEnabled(false), joint.setEnabled(true);
        }
        limbs.push_back(body);
    }
    wait(10);
    for (int i = 1; i < 11; ++i) {
        // Limbs are 0.4 apart, so 0.2 down from one and 0.2 up from the one below are the same
        // point, and must remain so.
        EXPECT_TRUE(near(limbs[i]->object().pointToWorld({0, -0.2f, 0}),
                         limbs[i - 1]->object().pointToWorld({0, 0.2f, 0}), 0.02f));
        EXPECT_LT(limbs[i]->speed(), 0.1f);
    }
}

TEST(PhysicsRuns, RepeatExactly) {
    const auto run = [] {
        HeadlessRun game({.startsGame = false});
        vastGround();
        std::vector<Ref<RigidBody>> pile;
        // Levels 1.1 apart leave a gap of 0.1 between crates, and the shifting x and z make the
        // pile tumble.
        for (int i = 0; i < 20; ++i) pile.push_back(crate({i % 3 * 0.4f, 1 + 1.1f * i, i % 4 * 0.3f}));
        game.wait(4);
        std::vector<Vec3> places;
        for (const auto& body : pile) places.push_back(body->position());
        return places;
    };
    // Compared without tolerance: the slightest difference between the runs fails.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace kerb
