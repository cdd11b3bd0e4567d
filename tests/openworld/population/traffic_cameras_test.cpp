/*
 * Exercises two cameras against a bare scene by moving their inputs, letting time pass and
 * measuring where each one ends up, with the target at the origin so that positions read as
 * offsets.
 */
#include "openworld/population/traffic_cameras.h"

#include "engine/physics/collider.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using TrafficCameras = EngineTest;

TEST_F(TrafficCameras, TheVehicleCameraKeepsClearOfWallsAndCyclesItsViews) {
    auto& camera = Object::create("Camera").add<VehicleCamera>();
    camera.target = Object::create("Car");
    camera.Angle = 0;
    camera.lineOfSightMask = LayerMask::all();
    camera.cameraSwitchView = {Object::create("Bonnet", {0, 1, 2})};
    wait(0.1f);
    EXPECT_TRUE(near(camera.position(), {0, 1, -5}));
    play("key C press\nwait 0.1");
    EXPECT_TRUE(near(camera.position(), {0, 1, 2}));
    // The wall is 1 thick about z = -3.5, so its near face at z = -3 stops a view that would
    // otherwise sit at -5.
    Object::create("Wall", {0, 0, -3.5f}).add<BoxCollider>(Vec3(10, 10, 1));
    play("key C press\nwait 0.1");
    EXPECT_TRUE(near(camera.position(), {0, 1, -3}, 0.05f));
}

TEST_F(TrafficCameras, TheOrbitCameraComesCloserWhenItLooksUp) {
    auto& camera = Object::create("Camera").add<PlayerCamera>();
    camera.target = Object::create("Walker");
    frame();
    // A pitch of 100 is held at 60, while -30 is kept.
    for (const auto& [pitch, held, gap] : {std::tuple(100.f, 60.f, 2.4f), {-30.f, -30.f, 1.4f}}) {
        camera.y = pitch;
        wait(2);
        EXPECT_NEAR(deltaAngle(0, camera.object().angles().x), held, 0.1f);
        EXPECT_NEAR(length(camera.position()), gap, 0.02f);
    }
}

}  // namespace
}  // namespace kerb
