/*
 * Drives three small scene helpers in bare scenes built by hand: an on-screen arrow, an orbiting
 * camera and a checkpoint trigger. A test creates the objects, assigns the component's public
 * fields, lets frames or seconds pass, and then reads back positions, texts or active states.
 * Nothing is loaded from the real game, so the objects a component needs must be assigned before
 * the first frame runs.
 */
#include "openworld/managers/followers.h"

#include "content/theme/theme.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "openworld/managers/scene_triggers.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using Followers = EngineTest;

TEST_F(Followers, TheArrowPointsTheWayToTurnOnlyWhileTheTargetIsOutOfSight) {
    Object& screen = theme::canvas("HUD");
    auto& indicator = screen.add<ScreenOffsetIndicator>();
    // The half turn makes the camera look along -z, so its right is -x. The target at z = -10
    // therefore starts in plain view.
    indicator.playerCamera = Object::create("Camera", {}, euler(0, 180, 0)).add<Camera>();
    indicator.target = Object::create("Target", {0, 0, -10});
    indicator.indicatorImage = theme::picture(screen, "Arrow", {}, {});
    indicator.distanceText = theme::label(screen, "", {});
    frame();
    EXPECT_FALSE(indicator.indicatorImage->enabled());
    EXPECT_EQ(indicator.distanceText->text, "");

    // In camera terms this is 3 to the left and 4 behind, hence the arrow's half turn and a
    // distance of sqrt(9 + 16) = 5.
    indicator.target->setPosition({3, 0, 4});  // behind the camera, on its left
    frame();
    EXPECT_TRUE(indicator.indicatorImage->enabled());
    EXPECT_NEAR(indicator.indicatorImage->object().localAngles().z, 180, 0.1f);
    EXPECT_EQ(indicator.distanceText->text, "5.0m");
}

TEST_F(Followers, TheOrbitCameraCirclesItsCarAndKeepsLookingAtIt) {
    auto& orbit = Object::create("Camera").add<CarOrbitCamera>();
    orbit.carTransform = Object::create("Car", {5, 0, 5});
    orbit.offset = axis::up * 3.f;
    wait(9);
    // That is the car at (5, 0, 5) plus 10 along x and the offset of 3 up.
    EXPECT_TRUE(near(orbit.position(), {15, 3, 5}, 0.1f));
    EXPECT_LT(angleBetween(orbit.object().forward(), Vec3(-10, -3, 0)), 1);
}

using SceneTriggers = EngineTest;

TEST_F(SceneTriggers, ACheckpointAnswersItsTagsOnceAndShowsTheNext) {
    Object& next = Object::create("Next");
    next.setActive(false);
    // Held as a Ref because the checkpoint destroys itself when answered, and the test must be
    // able to see that.
    const Ref<Object> point = Object::create("Checkpoint");
    point->add<SphereCollider>(2).asTrigger();
    auto& events = point->add<MyEvents>();
    events.Tag = "Player", events.Tag_1 = "Car";
    events.IsCheckPoint = true;
    events.NextPoint = next;
    int entries = 0;
    events.whenEntered.add([&entries] { ++entries; });

    const auto send = [&](const char* tag) {
        Object& visitor = Object::create("Visitor");
        visitor.tag = tag;
        visitor.add<RigidBody>().setKinematic(true);
        visitor.add<SphereCollider>();
        // With two colliders on one body a single arrival can touch the trigger twice, yet the
        // entry must be counted once.
        visitor.add<BoxCollider>();
        wait(0.1f);
    };
    send("Enemy");
    EXPECT_FALSE(next.active());
    send("Car");
    EXPECT_TRUE(next.active());
    EXPECT_FALSE(point);
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace kerb
