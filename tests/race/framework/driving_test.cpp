/*
 * Covers driving in the race framework: nitro, touch, key and gamepad input, the school's
 * instructor, opponents' avoidance and recovery, and skid marks. Most checks read motorInput,
 * steerInput and brakeInput on RaceVehicle, where the orders of player and AI both end up, so they
 * show who has the car. Scenes are staged by moving racers or freezing them as kinematic bodies.
 */
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "kits/layers.h"
#include "openworld/vehicles/open_world_car.h"
#include "race/framework/driving/mobile_controls.h"
#include "race/framework/driving/player_control.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/driving/surfaces.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/level/nitro_custom.h"
#include "race/framework/race_test.h"

namespace kerb::Pelto {
namespace {

TEST_F(RaceTest, NitroGivesTheCarItsOwnValuesBackHoweverItIsPressed) {
    start("Race_Desert");
    NitroCustom& nitro = *NitroCustom::instance;
    const Zavik_CarControllerV3& car = *race().player->get<Zavik_CarControllerV3>();
    const float topSpeed = car.maxspeed, torque = car.engineTorque;

    nitro.onButtonUp();
    EXPECT_EQ(car.maxspeed, topSpeed);
    nitro.onButtonDown();
    // Pressed twice on purpose: values saved again here would be the boosted ones, and the release
    // would bring back 1000.
    nitro.onButtonDown();
    EXPECT_EQ(car.maxspeed, 1000);
    wait(2.05f);
    nitro.onButtonUp();
    EXPECT_EQ(nitro.Nitro_value, 200);
    EXPECT_GT(car.forwardVelocity(), 8);
    EXPECT_EQ(car.maxspeed, topSpeed);
    EXPECT_EQ(car.engineTorque, torque);

    nitro.resetNitro();
    // The button is never let go, so nitro has to end by running out, between 6.1 and 6.3 seconds.
    play("hold NOS\nwait 6.1");
    EXPECT_TRUE(nitro.isNitro);
    wait(0.2f);
    EXPECT_FALSE(nitro.isNitro);
    EXPECT_EQ(car.maxspeed, topSpeed);
    // An empty tank takes the NOS control off the screen, and driving over a pad brings it back.
    play("expect no control NOS\nplace Meridian \"Nitro Pad\"\nuntil 0.2 control NOS");
}

TEST_F(RaceTest, AMachineAnswersToTiltKeyboardAndGamepad) {
    prefs::setString("MobileControlType", "Tilt");
    start("Race_Formula");
    const RaceVehicle& car = *race().player->get<RaceVehicle>();
    play("tilt -0.5\nwait 0.1\nexpect no control Left");
    EXPECT_NEAR(car.steerInput, -0.5f, 0.01f);
    // The tilt is levelled first, so that any steering left comes from the key.
    play("tilt 0\nkey D down\nwait 0.6\nkey D up");
    EXPECT_GT(car.steerInput, 0.5f) << "the keys steer when the arrows are put away";

    race().player->get<PlayerControl>()->inputType = PlayerControl::InputTypes::Desktop;
    play("key W down\nkey D down\nwait 0.6");
    EXPECT_EQ(car.motorInput, 1);
    EXPECT_EQ(car.steerInput, 1);

    input::feed::releaseEverything();
    input::feed::key(Key::PadRightTrigger, 1);
    input::feed::key(Key::PadLeftTrigger, 0.4f);
    wait(0.1f);
    // The right trigger is fully down, yet the lighter pull on the brake cancels the throttle
    // altogether.
    EXPECT_EQ(car.motorInput, 0);
    EXPECT_FLOAT_EQ(car.brakeInput, 0.4f);
}

TEST_F(RaceTest, AnArrowPutAwayUnderTheThumbComesBackLetGo) {
    start("Race_Formula");
    const RaceVehicle& car = *race().player->get<RaceVehicle>();
    play("hold Right\nwait 0.5");
    ASSERT_EQ(car.steerInput, 1);
    // Hiding the arrows must drop the press under the thumb, or the car would go on steering right
    // once they return.
    for (int i = 0; i < 2; ++i) MobileControlManager::instance->SwitchSteering();  // to tilting and back
    frame();
    EXPECT_LT(car.steerInput, 0.1f);
}

TEST_F(RaceTest, OpponentsSteerWhileThePlayerHasTheWheel) {
    start("Race_Formula");
    ASSERT_TRUE(race().isPlayerControlActive);
    wait(16);
    EXPECT_LT(placed(1).position().x, -100);  // round the first bend
}

TEST_F(RaceTest, ASharedControlIsThePlayersOnlyWhileItIsHeld) {
    start("Race_School");
    const RaceVehicle& car = *race().player->get<RaceVehicle>();
    wait(3);
    // Nobody has touched a control yet, so this speed is the instructor's doing.
    EXPECT_GT(car.currentSpeed, 30);

    play("hold Brake\nwait 0.4");
    // A held brake also takes the throttle from the instructor, so the two don't work against each
    // other.
    EXPECT_EQ(car.motorInput, 0);
    EXPECT_EQ(car.brakeInput, 1);
    play("release Brake\nhold Gas\nwait 0.4");
    EXPECT_EQ(car.motorInput, 1);
    EXPECT_EQ(car.brakeInput, 0);

    // A thumb that rolls from one arrow to the other keeps the wheel.
    play("release Gas\nhold Left\nhold Right\nrelease Left\nwait 0.4");
    EXPECT_EQ(car.steerInput, 1);
    // Each control is shared separately: the player has the wheel while the instructor, with Gas
    // released, works the throttle.
    EXPECT_GT(car.motorInput, 0);
    play("release Right\nwait 0.1");
    EXPECT_LT(car.steerInput, 0);  // the instructor makes for the route again

    // With the throttle taken from it and no player to take it, the instructor stops the car.
    player().AIMode();
    race().isActive_AiForward = false;
    wait(0.1f);
    EXPECT_EQ(car.brakeInput, 1);
}

TEST_F(RaceTest, TheInstructorBrakesForTheBendsWhileThePlayerKeepsOffThePedals) {
    start("Race_School");
    const RaceVehicle& car = *race().player->get<RaceVehicle>();
    EXPECT_TRUE(game.waitUntil(30, [&] { return car.brakeInput > 0; }));
}

TEST_F(RaceTest, AMachinesNitroWidensTheViewUntilItIsLetGoOrRunsOut) {
    start("Race_Formula");
    const Camera& view = *Camera::main();
    // Kept from before the first press, as the view has to return to exactly this value.
    const float resting = view.fieldOfView;
    play("hold NOS\nwait 0.5");
    EXPECT_GT(view.fieldOfView, 90);
    play("release NOS\nwait 0.5");
    EXPECT_EQ(view.fieldOfView, resting);

    // With nothing in the tank, holding the button still sets usingNitro but must not widen the
    // view.
    GameManager::instance->Nitro_value = -1;
    play("hold NOS\nwait 0.5");
    EXPECT_EQ(view.fieldOfView, resting);

    const RaceVehicle& car = *race().player->get<RaceVehicle>();
    ASSERT_TRUE(car.usingNitro);
    // NOS is still held here, so only the loss of player input can switch the nitro off.
    race().DisableRacerInput(*race().player);
    wait(0.1f);
    EXPECT_FALSE(car.usingNitro) << "the race has taken the car from the player";
}

TEST_F(RaceTest, ABlockedOpponentBacksAwayAndIsPutBackIfThatDoesNotHelp) {
    start("Race_Knockout");
    Object& car = placed(1).object();
    // A kinematic body ignores the engine, so the car stays stuck however hard it tries.
    car.get<RigidBody>()->setKinematic(true);
    Object::create("Wall", car.position() + car.forward() * 8.f).add<BoxCollider>(Vec3(2, 4, 1));
    const RaceVehicle& pedals = *car.get<RaceVehicle>();
    wait(2.5f);
    // At 2.5 seconds it still pushes forward. By 3.5 it has changed to full brake with no
    // throttle, which is how it backs away, and since that can't move it either, it is put back.
    EXPECT_GT(pedals.motorInput, 0);
    wait(1);
    EXPECT_EQ(pedals.motorInput, 0);
    EXPECT_EQ(pedals.brakeInput, 1);
    EXPECT_TRUE(game.waitUntil(3, [&] { return car.layer() == layers::ignoreCollision; }));
}

TEST_F(RaceTest, AnOpponentSteersClearOfARivalAtItsSideButNotOfOneBehindAWall) {
    start("Race_Knockout");
    Object& car = placed(1).object();
    Object& rival = placed(2).object();
    // Frozen, both cars stay where they are placed, and steering changes only with the rival's
    // position.
    for (Object* racer : {&car, &rival}) racer->get<RigidBody>()->setKinematic(true);
    const RaceVehicle& wheel = *car.get<RaceVehicle>();
    // Points 30 degrees off straight ahead; 5 along it is about 4.3 forward and 2.5 to the side.
    const Vec3 flank = car.rotation() * angleAxis(-30, axis::up) * axis::forward;
    const auto steerWith = [&](Vec3 rivalAt) {
        rival.setPosition(rivalAt);
        rival.setRotation(car.rotation());
        wait(0.1f);
        return wheel.steerInput;
    };
    // The rival is 40 away here, out of reach, which gives the steering the route alone asks for.
    // The other readings are judged against it.
    const float alone = steerWith(car.position() + car.right() * 40.f);
    const float beside = steerWith(car.position() + flank * 5.f);
    EXPECT_NEAR(std::abs(beside - alone), 0.1f, 0.02f);

    // Set 2 along the same line, the wall stands between the car and the rival at 5 and hides it.
    Object::create("Wall", car.position() + flank * 2.f, car.rotation()).add<BoxCollider>(Vec3(0.6f, 4, 0.2f));
    EXPECT_NEAR(steerWith(car.position() + flank * 5.f), alone, 0.02f);
}

TEST_F(EngineTest, ARaceTrackKeepsItsSkidMarksApartAndBreaksThemWhereAWheelJumped) {
    Object& object = Object::create("Marks");
    const MeshRenderer& renderer = object.add<MeshRenderer>();
    auto& marks = object.add<Skidmark>();
    // noMark begins a new trail; passing an earlier index joins the section to that one.
    const int first = marks.AddSkidMark({}, axis::up, 1, Skidmark::noMark);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0.5f}, axis::up, 1, first), 1) << "the first section holds no one back";
    // Only 0.3 from the last section, so nothing is added and the old index comes back for the
    // next call to join on to.
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0.8f}, axis::up, 1, 1), 1) << "too near the last";
    // At 39.5 from the section it names, this one is stored but not joined, or a streak would
    // cross the gap.
    const int jumped = marks.AddSkidMark({0, 0, 40}, axis::up, 1, 1);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 42}, axis::up, 1, jumped), jumped + 1);
    frame();
    // Of the four sections only 0 to 1 and the pair after the jump are joined: two quads of two
    // triangles.
    EXPECT_EQ(renderer.mesh->triangleCount(), 2 * 2) << "one quad after the start, one after the jump";
}

TEST_F(RaceTest, ARacerOnItsRoofIsPutBackAndIsSolidAgainThreeSecondsLater) {
    start("Race_Desert");
    Object& car = placed(1).object();
    wait(4);
    car.setPose({car.position() + Vec3(-9, 2, 0) - axis::right * car.position().x, euler(0, 0, 180)});
    car.get<RigidBody>()->setKinematic(true);
    ASSERT_TRUE(game.waitUntil(5.2f, [&] { return car.layer() == layers::ignoreCollision; }));
    EXPECT_GT(car.up().y, 0.99f);
    EXPECT_NEAR(car.position().x, 0, 0.5f);
    wait(3.1f);
    EXPECT_EQ(car.layer(), layers::vehicle);

    // One knocked out stays out of everyone's way, however often it is put back.
    race().KnockoutRacer(*car.get<Statistics>());
    // Putting a racer back normally makes it solid again in 3 seconds, so the same wait shows that
    // the knockout outranks this.
    car.get<Statistics>()->respawn();
    wait(3.1f);
    EXPECT_EQ(car.layer(), layers::ignoreCollision);
}

}  // namespace
}  // namespace kerb::Pelto
