/*
 * Rides a complete motorbike, with its chase camera and on-screen controls, over a wide flat
 * ground and checks what the rider would see and feel. Input goes in as scripted touches and keys,
 * and the results are read from the rigid body, the bike's own fields, the camera and the marks on
 * the road. The fixture hands the bike to the camera and then switches the rider on; the camera
 * also passes on the rider's input and shows the speed. Obstacles, second bikes and police lights
 * are added by the tests that need them.
 */
#include "content/templates/motorbike.h"
#include "content/theme/theme.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_scenes.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "openworld/player_type.h"
#include "openworld/vehicles/bike_camera.h"
#include "openworld/vehicles/bike_control.h"
#include "openworld/vehicles/bike_parts.h"

namespace kerb {
namespace {

class Bike : public EngineTest {
protected:
    Bike() {
        vastGround();
        {
            const Construction construction;
            bike = buildMotorbike(Object::create("Bike"), fleet::showroom()[10]).controller;
            camera = buildBikeCamera();
            controls = addBikeControls(theme::canvas("HUD"), *camera);
        }
        camera->follow(*bike);
        // The rider must be on before a test starts: with him off, the bike loses its Player tag
        // and nothing tagged Car is found.
        bike->CustomDriver->setActive(true);
        wait(0.5f);
    }

    // In the bike's own axes z is the speed ahead and x the sideways slide, whichever way the bike
    // is heading.
    Vec3 localVelocity() const { return bike->object().directionToLocal(bike->myRigidbody->velocity()); }
    float yawRate() const { return bike->myRigidbody->angularVelocity().y; }

    Ref<BikeControl> bike;
    Ref<BikeCamera> camera;
    Ref<Object> controls;
};

TEST_F(Bike, RidesLeansBrakesAndReversesByTouch) {
    play("hold Gas\nwait 4");
    EXPECT_GT(localVelocity().z, 25);
    EXPECT_GE(bike->currentGear, 3);
    // The bike's speed is its forward velocity in metres a second times 2.7, so 25 m/s reads as
    // 67.5. Limits given in that unit are divided by 2.7 before they are compared with a velocity.
    EXPECT_NEAR(bike->speed, localVelocity().z * 2.7f, 1);
    EXPECT_EQ(camera->BikeUI.speedText->text, fmt::format("{} KM/H", int(bike->speed)));
    // The view widens by one degree for each 10 of speed: 60 at rest, 70 at a speed of 100, and no
    // wider than 90, which is reached at 300.
    EXPECT_FLOAT_EQ(camera->getInChildren<Camera>()->fieldOfView, clamp(bike->speed / 10 + 60, 60, 90));

    play("hold Right\nwait 3");
    EXPECT_GT(yawRate(), 0.4f);
    EXPECT_LT(std::abs(localVelocity().x), 4) << "full lock at speed must not spin it";
    // Only the visible body leans. Its up axis must tip towards the bike's right by more than
    // about 24 degrees, while the object that carries the physics stays within about 8 degrees of
    // upright.
    EXPECT_GT(dot(bike->bikeSetting.MainBody->up(), bike->object().right()), 0.4f) << "it leans into the turn";
    EXPECT_GT(bike->object().up().y, 0.99f);

    // Holding the brake past standstill goes on into reverse, so six seconds must cover both the
    // stop and the run up to the backward limit.
    play("release Right\nrelease Gas\nhold Brake\nwait 6");
    EXPECT_EQ(bike->currentGear, 0);
    EXPECT_NEAR(localVelocity().z, -bike->bikeSetting.LimitBackwardSpeed / 2.7f, 0.5f);
    play("release Brake\nwait 3");
    EXPECT_LT(bike->speed, 0.1f);
}

TEST_F(Bike, FromTheSaddleTheRiderSeesTheBarsAndHandsBelowTheRoadAhead) {
    play("key C press\nwait 0.2");
    ASSERT_EQ(camera->Switch, 1);
    const Ref<Camera> eye = camera->getInChildren<Camera>();
    const BikeAnimation::IKPointsClass& hands = bike->CustomDriver->get<BikeAnimation>()->IKPoints;
    for (const Ref<Object>& hand : {hands.leftHand, hands.rightHand}) {
        // In the viewport x and y run from 0 to 1 over the picture, y from the bottom, and z is
        // the distance from the eye. A hand nearer than the near clip plane would be cut away even
        // with x and y in range.
        const Vec3 seen = eye->worldToViewport(hand->position());
        EXPECT_GT(seen.z, eye->nearClip);
        EXPECT_TRUE(seen.x > 0.1f && seen.x < 0.9f && seen.y > 0 && seen.y < 0.3f) << seen.x << " " << seen.y;
    }
    const Vec3 roadAhead = eye->worldToViewport(bike->object().pointToWorld({0, 0, 30}));
    EXPECT_TRUE(roadAhead.y > 0.5f && roadAhead.y < 0.9f) << roadAhead.y;
}

TEST_F(Bike, TheStuntButtonShowsFromSeventyOneOutsideMissionsOnly) {
    bool inMission = false;
    // The flag is captured by reference, so setting it later changes the answer without installing
    // a new callback.
    camera->offersStunts = [&inMission] { return !inMission; };
    Object& stunt = *(camera->StuntBtnBike = Object::create("Stunt"));
    play("hold Gas");
    EXPECT_TRUE(game.waitUntil(10, [&] { return bike->speed >= 71; }));
    frame();
    EXPECT_TRUE(stunt.active());

    play("release Gas\nhold Brake");
    // Cutting off the fraction accepts speeds from 70 up to just below 71, the last step under the
    // threshold. The frame after it gives the camera its turn to hide the button.
    EXPECT_TRUE(game.waitUntil(10, [&] { return int(bike->speed) == 70; }));
    frame();
    EXPECT_FALSE(stunt.active());

    inMission = true;
    // The brake is still held, so the speed stays below 71 for the whole wait. Outside a mission
    // that would hide the button.
    stunt.setActive(true);
    wait(3);
    EXPECT_TRUE(stunt.active()) << "a mission may want it";
}

TEST_F(Bike, KeysLetGoOfItWhenReleasedOrWhenTheRiderLeaves) {
    // With the touch controls off, the keys alone steer and accelerate.
    controls->setActive(false);
    play("key W down\nkey A down\nwait 1.5");
    EXPECT_LT(yawRate(), -0.5f);
    play("key A up\nwait 1.5");
    EXPECT_NEAR(yawRate(), 0, 0.02f);

    // W is still down here. Unless the bike lets go of its input along with the camera, it would
    // keep accelerating.
    camera->object().setActive(false);
    wait(7);
    EXPECT_LT(bike->speed, 0.1f);
}

TEST_F(Bike, EitherHandbrakeSkidsTheRearAndMarksTheRoad) {
    play("hold Gas\nwait 4\nhold Handbrake\nhold Left\nwait 1");
    EXPECT_TRUE(bike->brake) << "the idle key must not cancel the button";
    EXPECT_GT(bike->slip, 1.5f);
    EXPECT_GT(findFirst<Skidmarks>()->get<MeshRenderer>()->mesh->triangleCount(), 0);
    play("release Handbrake\nwait 0.1");
    EXPECT_FALSE(bike->brake);
    // Gas and Left were still held on screen. Taking the controls away leaves the Space key as the
    // one source of the handbrake.
    controls->setActive(false);
    play("key Space down\nwait 0.1");
    EXPECT_TRUE(bike->brake);
}

TEST_F(Bike, NitroLiftsTheFrontAndStaysLockedUntilTheTankRecovers) {
    play("hold Gas\nwait 3\nhold NOS\nwait 2");
    EXPECT_NEAR(bike->powerShift, 60, 1);
    EXPECT_GT(bike->Wheelie, 20);
    // The button stays held to the end of the test. At a charge of 10 the boost is off in spite of
    // that, and 1.3 seconds later it is on again without a new press.
    wait(4);
    EXPECT_FALSE(bike->shifting);
    EXPECT_NEAR(bike->powerShift, 10, 1);
    EXPECT_EQ(bike->Wheelie, 0);
    wait(1.3f);
    EXPECT_TRUE(bike->shifting);
}

TEST_F(Bike, ClimbsKerbsJumpsAndGlancesOffWallsWithoutFalling) {
    // The course is a low kerb set askew, its top 0.15 above the ground, then a ramp rising 2.5
    // over 12 metres, then a long wall turned 12 degrees across the path.
    block({0, 0, 25}, {20, 0.3f, 20}, euler(0, 30, 0));
    ribbon({{0, 0, 70}, {0, 2.5f, 82}});
    block({0, 2, 220}, {1, 4, 120}, euler(0, 12, 0));
    play("hold Gas");
    float highest = 0, leastUpright = 1;
    for (int i = 0; i < 600; ++i) {
        frame();
        // The extremes are gathered frame by frame, because a jump or a near fall would be over by
        // the time the final checks run.
        highest = std::max(highest, bike->position().y);
        leastUpright = std::min(leastUpright, bike->object().up().y);
    }
    EXPECT_GT(highest, 3);
    EXPECT_GT(leastUpright, 0.8f);
    EXPECT_GT(bike->position().z, 260);
    EXPECT_GT(localVelocity().z, 25);
}

TEST_F(Bike, StaysOnItsWheelsWhenRiddenStraightIntoAWall) {
    block({0, 10, 80}, {40, 20, 2});
    play("hold Gas");
    // The condition describes failure, tipping past about 45 degrees or climbing the wall, so the
    // wait has to run its full eight seconds and return false.
    EXPECT_FALSE(game.waitUntil(8, [&] { return bike->object().up().y < 0.7f || bike->position().y > 1.5f; }));
    // The wall is 2 thick and centred at 80, so its near face is at 79. The point tested lies 0.9
    // ahead of the bike's origin and must not have gone through.
    EXPECT_LT(bike->object().pointToWorld({0, 0.5f, 0.9f}).z, 79);
    play("release Gas\nhold Brake\nwait 2");
    EXPECT_LT(localVelocity().z, -3) << "it backs away again";
}

TEST_F(Bike, AResetRightsItButNotTwiceInTwoSeconds) {
    bike->object().setPose({{0, 1.6f, 0}, euler(0, 0, 180)});
    play("wait 1\ntap Reset\nwait 1.5");
    EXPECT_GT(bike->object().up().y, 0.99f);
    // This tap comes about 1.5 seconds after the first, inside the two. A bike still on the ground
    // shows that it was not lifted a second time.
    play("tap Reset\nwait 0.3");
    EXPECT_NEAR(bike->position().y, 0, 0.05f);
}

TEST_F(Bike, AManualGearboxPassesThroughNeutral) {
    bike->bikeSetting.automaticGear = false;
    // Gear 0 stands both for neutral and for the gear below it, and NeutralGear tells them apart.
    // The last PageDown finds nothing lower and must change nothing.
    const std::tuple<const char*, int, bool> changes[] = {{"PageUp", 0, true},
                                                          {"PageUp", 1, false},
                                                          {"PageDown", 0, true},
                                                          {"PageDown", 0, false},
                                                          {"PageDown", 0, false}};
    for (const auto& [key, gear, neutral] : changes) {
        play(fmt::format("key {0} down\nwait 1.1\nkey {0} up\nwait 0.1", key));
        EXPECT_EQ(std::pair(bike->currentGear, bike->NeutralGear), std::pair(gear, neutral));
    }
}

TEST_F(Bike, CountsAsThePlayerOnlyWhileRidden) {
    // Pins the rider's place in the hierarchy by child index. Adding or reordering parts ahead of
    // him breaks this.
    EXPECT_EQ(&bike->object().child(3).child(3).child(0), bike->bikeSetting.bikerMan.get());
    EXPECT_TRUE(bike->hasTag("Player"));
    EXPECT_EQ(bike->get<PlayerType>()->_playerType, PlayerTypeEnum::Bike);
    EXPECT_TRUE(findTagged("Car"));
    bike->CustomDriver->setActive(false);
    EXPECT_FALSE(findTagged("Player") || findTagged("Car"));
}

TEST_F(Bike, ASwitchGivesTheControlsToOneBikeOnly) {
    auto& bikes = Object::create("Switch").add<BikeSwitch>();
    {
        const Construction construction;
        bikes.Bikes = {bike, buildMotorbike(Object::create("Other", {5, 0, 0}), fleet::showroom()[9]).controller};
    }
    bikes.MyCamera = camera->object();
    // The first bike is given gas before the switch and never told to release it. It must stand
    // still afterwards, while the same call made after the switch drives the second bike.
    camera->BikeAccelForward(1);
    bikes.CurrentBikeActive(1);
    camera->BikeAccelForward(1);
    wait(1.5f);
    EXPECT_LT(bike->speed, 1);
    EXPECT_GT(bikes.Bikes[1]->speed, 10);
}

TEST_F(Bike, TurnsStiffensTheRearTyre) {
    camera->Turns(true);
    wait(0.1f);
    EXPECT_NEAR(bike->wheels.back().collider->sidewaysFriction.stiffness, 3, 0.01f);
}

TEST_F(Bike, ASwingArmPointsAwayFromItsSibling) {
    Object& frame = Object::create("Frame", {7, 0, 7});
    Object& arm = frame.addChild("Arm", {0, 1, 0});
    arm.add<RearLookAt>().target = frame.addChild("Hub", {0, 0, -1});
    wait(0.05f);
    // The arm sits at (0, 1, 0) and the hub at (0, 0, -1) under the same parent, so the direction
    // from hub to arm is (0, 1, 1). The parent stands away from the origin, so mixing up local and
    // world positions would show.
    EXPECT_TRUE(near(arm.forward(), normalised(Vec3(0, 1, 1)), 0.01f));
}

TEST_F(Bike, PoliceLightsFlashRedThenBlueUntilSwitchedOff) {
    Object& object = bike->object();
    auto &red = object.add<MeshRenderer>(), &blue = object.add<MeshRenderer>();
    {
        const Construction construction;
        // The object is inactive while the lights are wired up, so they come alive with both lamp
        // lists and the sound source in place.
        object.setActive(false);
        auto& lights = object.add<PoliceLights>();
        lights.policeAudioSource = object.add<AudioSource>();
        lights.RedLights = {red};
        lights.BlueLights = {blue};
        object.setActive(true);
    }
    std::string seen = " ";
    for (int i = 0; i < 34; ++i) {
        frame();
        const char now = red.glow > 0 ? 'R' : blue.glow > 0 ? 'B' : ' ';
        // A letter is added only when the state changes, so the string holds the order of the
        // flashes and not their length: two red, then two blue, each followed by darkness.
        if (now != seen.back()) seen += now;
    }
    EXPECT_EQ(seen, " R R B B ");
    play("key E down\nwait 0.1\nkey E up\nwait 0.1\nkey E down\nwait 0.1");
    EXPECT_TRUE(object.get<PoliceLights>()->policeAudioSource->mute);
}

}  // namespace
}  // namespace kerb
