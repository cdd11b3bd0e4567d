/*
 * Moves the player about with keys, buttons and the camera and checks position, speed and posture
 * after a set time. A key pressed with "down" stays pressed across later play calls until an "up",
 * and several tests rely on that. Blocks are placed by their centre, so half of the height counts
 * upwards from the given point.
 */
#include "kits/character/on_foot.h"

namespace kerb {
namespace {

TEST_F(OnFoot, RunsWhereTheCameraLooksSprintsAndStops) {
    play("key W down\nwait 1");
    EXPECT_TRUE(near(player.body.velocity(), {0, 0, player.input.runSpeed}, 0.05f));
    // W is still held, so turning the camera alone has to change the direction of the run from +z
    // to +x.
    player.camera.look({90, 0});
    play("hold \"Sprint\"\nwait 1");
    EXPECT_TRUE(near(player.body.velocity(), {player.input.sprintSpeed, 0, 0}, 0.05f));
    EXPECT_TRUE(near(player.object.forward(), axis::right, 0.02f));
    play("key W up\nwait 1");
    EXPECT_TRUE(near(player.body.velocity(), {}));
    EXPECT_NEAR(where().y, 0, 0.01f);
}

TEST_F(OnFoot, ClimbsStairsAndJumpsOntoWhatIsTooHighToStepOn) {
    // Centred on the ground, the steps rise 0.2 each, to tops at 0.2, 0.4, 0.6 and 0.8, and their
    // front edges lie 0.35 apart.
    for (int step = 1; step <= 4; ++step) block({0, 0, 7 + 0.35f * float(step)}, {6, 0.4f * float(step), 10});
    // The top is at 1.6 and the face at z 7. From the last step that is 0.8 up, too high to walk
    // onto, so the player halts at z 6.73.
    block({0, 0.8f, 10}, {6, 1.6f, 6});
    play("key W down\nwait 3");
    EXPECT_TRUE(near(where(), {0, 0.8f, 6.73f}, 0.05f));
    play("tap \"Jump\"\nwait 0.2");
    EXPECT_FALSE(player.motor.grounded());
    play("wait 0.9");
    EXPECT_TRUE(player.motor.grounded());
    EXPECT_NEAR(where().y, 1.6f, 0.02f);
}

TEST_F(OnFoot, LandsFromAnyHeightAndRisesOutOfTheGround) {
    // The last height starts below the ground, and the player has to come up out of it.
    for (const float height : {120.f, 3.f, -0.5f}) {
        wait(3);  // long enough to doze off
        player.object.setPosition({0, height, 0});
        wait(5);
        EXPECT_TRUE(near(where(), {}, 0.02f)) << height;
    }
}

TEST_F(OnFoot, TheCameraStaysOnThisSideOfAWall) {
    // The near face of the wall is at z -1.5, so the camera has to stay in front of that. Once the
    // wall is gone it moves back to its usual distance.
    Object& wall = block({0, 2, -2}, {20, 4, 1});
    frame();
    EXPECT_GT(player.camera.position().z, -1.3f);
    wall.destroy();
    wait(1);
    EXPECT_LT(player.camera.position().z, -3.4f);
}

TEST_F(OnFoot, DiesLimpIgnoresTheControlsAndCanBeRevived) {
    int deaths = 0;
    player.health.died.add([&] { ++deaths; });
    player.health.takeDamage({.amount = 1000});
    // A blow to someone already dead must not raise died again.
    player.health.takeDamage({});
    play("key W down\nwait 2.5");
    EXPECT_EQ(deaths, 1);
    EXPECT_LT(player.animator.bone(Bone::Head).position().y, 0.6f);
    EXPECT_LT(where().z, 1);

    player.health.revive();
    // W has been held since before the revival, so the player runs on without a new press.
    wait(2);
    EXPECT_GT(where().z, 5);
    EXPECT_GT(player.animator.bone(Bone::Head).position().y, 1.3f);
}

}  // namespace
}  // namespace kerb
