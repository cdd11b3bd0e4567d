/*
 * Runs whole race scenes and checks nitro, the player's input devices, opponents' steering and the
 * rescue of an overturned racer. start() brings up the scene, then input arrives through play(),
 * input::feed or direct calls, and the car's state is read after a wait.
 */
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "kits/layers.h"
#include "openworld/vehicles/open_world_car.h"
#include "race/framework/driving/player_control.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/level/nitro_custom.h"
#include "race/race_test.h"

namespace kerb::Pelto {
namespace {

TEST_F(RaceTest, NitroGivesTheCarItsOwnValuesBackHoweverItIsPressed) {
    start("Race_Desert");
    NitroCustom& nitro = *NitroCustom::instance;
    const Zavik_CarControllerV3& car = *race().player->get<Zavik_CarControllerV3>();
    // Copied before any press, since nitro changes the car's own fields and has to restore them
    // exactly.
    const float topSpeed = car.maxspeed, torque = car.engineTorque;

    // A release with no press before it has no saved values to restore and must leave the car
    // alone.
    nitro.onButtonUp();
    EXPECT_EQ(car.maxspeed, topSpeed);
    nitro.onButtonDown();
    // The second press must not save the boosted 1000 as the car's own top speed, or the release
    // would restore 1000.
    nitro.onButtonDown();
    EXPECT_EQ(car.maxspeed, 1000);
    wait(2.05f);
    nitro.onButtonUp();
    EXPECT_EQ(nitro.Nitro_value, 200);
    EXPECT_GT(car.forwardVelocity(), 8);
    EXPECT_EQ(car.maxspeed, topSpeed);
    EXPECT_EQ(car.engineTorque, torque);

    nitro.resetNitro();
    // Nitro is still on after 6.1 seconds and off by 6.3, with the button held throughout.
    play("hold NOS\nwait 6.1");
    EXPECT_TRUE(nitro.isNitro);
    wait(0.2f);
    EXPECT_FALSE(nitro.isNitro);
    EXPECT_EQ(car.maxspeed, topSpeed);
    play("expect no control NOS\nplace Meridian \"Nitro Pad\"\nuntil 0.2 control NOS");
}

TEST_F(RaceTest, AMachineAnswersToTiltKeyboardAndGamepad) {
    // Set before the scene starts, so the race comes up already steering by tilt.
    prefs::setString("MobileControlType", "Tilt");
    start("Race_Formula");
    const RaceVehicle& car = *race().player->get<RaceVehicle>();
    play("tilt -0.5\nwait 0.1\nexpect no control Left");
    EXPECT_NEAR(car.steerInput, -0.5f, 0.01f);

    race().player->get<PlayerControl>()->inputType = PlayerControl::InputTypes::Desktop;
    play("key W down\nkey D down\nwait 0.6");
    EXPECT_EQ(car.motorInput, 1);
    EXPECT_EQ(car.steerInput, 1);

    // Without this W would still be down and could hide whether the triggers work.
    input::feed::releaseEverything();
    input::feed::key(Key::PadRightTrigger, 1);
    input::feed::key(Key::PadLeftTrigger, 0.4f);
    wait(0.1f);
    // With both triggers pulled the brake wins: full throttle on the right counts for nothing.
    EXPECT_EQ(car.motorInput, 0);
    EXPECT_FLOAT_EQ(car.brakeInput, 0.4f);
}

TEST_F(RaceTest, OpponentsSteerWhileThePlayerHasTheWheel) {
    start("Race_Formula");
    ASSERT_TRUE(race().isPlayerControlActive);
    wait(16);
    EXPECT_LT(placed(1).position().x, -100);  // round the first bend
}

TEST_F(RaceTest, ARacerOnItsRoofIsPutBackAndIsSolidAgainThreeSecondsLater) {
    start("Race_Desert");
    Object& car = placed(1).object();
    wait(4);
    // Taking away the car's own x puts it at -9 wherever it was: from (3, 0, 50) it goes to (-9,
    // 2, 50), upside down.
    car.setPose({car.position() + Vec3(-9, 2, 0) - axis::right * car.position().x, euler(0, 0, 180)});
    // Physics can no longer tip or drop the car, so it stays on its roof until the rescue moves
    // it.
    car.get<RigidBody>()->setKinematic(true);
    ASSERT_TRUE(game.waitUntil(5.2f, [&] { return car.layer() == layers::ignoreCollision; }));
    EXPECT_GT(car.up().y, 0.99f);
    EXPECT_NEAR(car.position().x, 0, 0.5f);
    wait(3.1f);
    EXPECT_EQ(car.layer(), layers::vehicle);
}

}  // namespace
}  // namespace kerb::Pelto
