#include "content/scenery/props.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "kits/camera_rig/lens_room.h"
#include "kits/layers.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

constexpr float lensRadius = 0.35f;  // metres

/// A shop front at z = 0 with an awning out over its pavement, and a street tree ten metres along.
class Overhangs : public EngineTest {
protected:
    Overhangs() {
        const Construction scene;
        SceneryBuilder scenery;
        {
            Site shop(scenery, {});
            shop.block(colours::white, {0, 0, 4}, {12, 6, 8});
            shop.overhang({0, 2.5f, -0.8f}, {11, 0.75f, 1.6f});
        }
        scenery.place(props::tree(), {10, 0, -1});
        scenery.build().addTo(Object::create("Street"));
        frame();
    }
};

TEST_F(Overhangs, CamerasStopShortOfThemWhileFeetWheelsAndShotsPassUnder) {
    // A camera swung round behind a car on the road, towards the shop: it comes in to the awning's front edge.
    const Vec3 car(0, 2, -8), behind(0, 0.8f, 8);
    const float room = lensRoom(car, lensRadius, behind, layers::scenery);
    EXPECT_NEAR(car.z + behind.z * room, -1.6f - lensRadius, 0.1f);
    // Plain queries see the wall behind it, and nothing under it.
    const auto shot = physics::raycast(car, behind, 20);
    ASSERT_TRUE(shot);
    EXPECT_NEAR(shot->point.z, 0, 0.01f);
    EXPECT_TRUE(physics::overlapSphere({0, 2.8f, -0.8f}, 0.3f).empty());

    // The same goes for a tree's crown, and a camera that has room goes all the way.
    EXPECT_LT(lensRoom({10, 4.5f, -9}, lensRadius, {0, 0, 8}, layers::scenery), 0.8f);
    EXPECT_EQ(lensRoom({0, 1.5f, -12}, lensRadius, {0, 0.5f, 6}, layers::scenery), 1);
}

TEST_F(Overhangs, WhatFallsOnThemFallsThrough) {
    Object& crate = Object::create("Crate", {0, 5, -0.8f});
    crate.add<SphereCollider>(0.3f);
    crate.add<RigidBody>(20);
    wait(1.2f);
    EXPECT_LT(crate.position().y, 1);
}

}  // namespace
}  // namespace kerb
