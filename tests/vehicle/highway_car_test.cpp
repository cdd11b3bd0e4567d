/*
 * Drives the highway car through its physics: speed limits, gears, boost, grip, damage, lamps and
 * wheel set-up. Each test spawns a car, often setting fields in the callback before it starts,
 * then presses controls and waits until a speed or a state is reached. Many tests change a field
 * on a running car, so the controller has to notice the change rather than rely on what it read at
 * the start. Checks made before the main step show that the car really was in the state that
 * matters. The skid mark test needs no car and fills the ring directly.
 */
#include "content/templates/ground.h"
#include "engine/physics/terrain.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "vehicle/car_lights.h"
#include "vehicle/highway_link.h"
#include "vehicle/highway_track.h"
#include "vehicle/skid_marks.h"

namespace kerb {
namespace {

using HighwayCarTest = HighwayTrack;

TEST_F(HighwayCarTest, NeverStopsStraightensUpAndKeepsToTheRoad) {
    Object::create("Road").add<HighwayRoad>().roadWidth = 6;
    // The start overrides some of this: ABS is switched off and the front anti-roll is raised to
    // 5000, while the rear's 8000 is above that and stays.
    spawn([&] { car->ABS = true, car->antiRollFrontHorizontal = 3000, car->antiRollRearHorizontal = 8000; });
    EXPECT_FALSE(car->ABS);
    EXPECT_EQ(car->antiRollFrontHorizontal, 5000);
    EXPECT_EQ(car->antiRollRearHorizontal, 8000);

    wait(5);
    EXPECT_NEAR(car->speed, 20, 3) << "it rolls at the minimum speed by itself";

    reach(100);
    // Full gas and full right. The heading rises at first, but at the limit of the road it must
    // return to zero with the steering still held.
    press(1, 0, 1);
    wait(0.8f);
    EXPECT_GT(heading(), 5);
    EXPECT_LT(heading(), 16);
    wait(5);
    EXPECT_LT(car->position().x, 12) << "steering further out does nothing";
    EXPECT_NEAR(heading(), 0, 1);

    // Six seconds of full brake may neither stop the car nor put it into reverse; it stays near
    // its minimum speed.
    press(0, 1);
    wait(6);
    EXPECT_NEAR(car->speed, 18, 5);
    EXPECT_EQ(car->direction, 1);
}

TEST_F(HighwayCarTest, GearTablesFollowTheTopSpeedAndStandAnyGearCount) {
    spawn([&] { car->maxspeed = 220, car->totalGears = 6; });
    // The 220 is shared out over 6 gears, 36.67 each. The second gear's top is 2 x 36.67 plus a
    // tenth, 80.67; the fifth gear's target is 85% of 5 x 36.67, 155.83.
    EXPECT_NEAR(car->maxSpeedForGear[1], 80.67f, 0.01f);
    EXPECT_NEAR(car->targetSpeedForGear[4], 155.83f, 0.01f);
    EXPECT_NEAR(car->engineTorqueCurve[0](8.07f), 2.5f, 0.01f);
    EXPECT_NEAR(car->engineTorqueCurve[1](27.5f), 0.917f, 0.01f);
    EXPECT_EQ(car->engineTorqueCurve[1](500), -3);

    // Zero gears would leave nothing to select or divide by, so the car takes it as one and still
    // drives.
    car->totalGears = 0;
    reach(60);
    EXPECT_EQ(car->totalGears, 1);
    car->totalGears = 8;
    reach(120);
    EXPECT_GT(car->currentGear, 3);
    // One physics step is enough: the changed top speed rebuilds the curves and drops the gear to
    // 0.
    car->maxspeed = 240;
    wait(time::stepLength);
    EXPECT_EQ(car->currentGear, 0) << "new curves start from the bottom gear";
}

TEST_F(HighwayCarTest, ACarHeldStillWithTheGasDownPullsAwayOnceFreed) {
    spawn();
    Object& wall = block({0, 1, 4}, {10, 2, 2});
    press(1);
    wait(3);
    // Confirms that the block really held the car; otherwise the speed after its removal would say
    // nothing.
    ASSERT_LT(car->speed, 5);
    wall.destroy();
    wait(2);
    EXPECT_GT(car->speed, 10) << "the launching clutch must never open all the way";
}

TEST_F(HighwayCarTest, TheEngineWaitsForTheCameraAndAKilledStartStaysDead) {
    auto& view = Object::create("Camera").add<HighwayView>();
    view.isMivoMode = false;
    spawn();
    wait(1.5f);
    EXPECT_FALSE(car->engineRunning);

    // Starting takes time, so the kill arrives while the start is still pending and has to cancel
    // it. The 1.5 s wait is long enough for the start to have come through.
    view.isMivoMode = true;
    car->StartEngine();
    car->KillEngine();
    wait(1.5f);
    EXPECT_FALSE(car->engineRunning);

    // Here the object is switched off and on during the start, and the engine must still come up.
    car->StartEngine();
    car->object().setActive(false);
    car->object().setActive(true);
    wait(1.5f);
    EXPECT_TRUE(car->engineRunning && car->engineSoundIdle->playing());
    car->KillEngine();
    wait(1.5f);
    EXPECT_FALSE(car->engineSoundIdle->playing());
}

TEST_F(HighwayCarTest, BoostDrainsTheTankWhichRefillsAfterAPause) {
    spawn();
    // Set after the spawn, so the turbo's sound has to be made ready on a car that is already
    // running.
    car->useTurbo = true;
    reach(52);
    press(0.9f);
    EXPECT_TRUE(game.waitUntil(1, [&] { return car->blowSound->playing(); })) << "a turbo fitted late blows off too";

    car->useNOS = true;
    car->boostInput = CarController::fullBoost;
    press(1);
    ASSERT_TRUE(game.waitUntil(8, [&] { return car->NoS <= 5; }));
    // The input still asks for full boost, but an almost empty tank gives a factor of 1, which is
    // none.
    EXPECT_EQ(car->boost(), 1);
    car->boostInput = 1;
    // After the boost is let go, nothing comes back for at least 2.8 s; by 4 s the tank has gone
    // from 5 or less to over 15.
    wait(2.8f);
    EXPECT_LE(car->NoS, 5);
    wait(1.2f);
    EXPECT_GT(car->NoS, 15);
}

TEST_F(HighwayCarTest, WheelsLeftUndrivenLoseTheirTorque) {
    spawn();
    reach(10);
    // The front wheel must be driven first, or the zero after the switch to rear drive would prove
    // nothing.
    ASSERT_GT(frontWheel().motorTorque, 0);
    car->_wheelTypeChoise = CarController::WheelType::RWD;
    frame();
    EXPECT_EQ(frontWheel().motorTorque, 0);
    EXPECT_GT(rearWheel().motorTorque, 0);
}

TEST_F(HighwayCarTest, GripComesFromTheMaterialOrTheTerrainLayer) {
    const auto& rows = Zavik_GroundMaterials_Mivo::Instance()->frictions;
    auto& terrain = ground.object().add<Terrain>();
    terrain.layers = ground::terrainLayers();
    terrain.area = {{-10, -10}, {10, 10}};
    // Left of x = 0 is all sand and the rest all snow, so the layer a wheel finds depends on its
    // own place.
    terrain.paint = [](Vec3 point, std::span<float> weights) {
        weights[point.x < 0 ? ground::sandLayer : ground::snowLayer] = 1;
    };
    spawn();
    // Swaps the ground under the standing car and gives the wheel a moment to take up the new
    // grip.
    const auto gripOn = [&](ground::Surface surface) {
        ground.material = surface;
        wait(0.1f);
        return frontWheel().forwardFriction.stiffness;
    };
    EXPECT_EQ(gripOn(ground::grass()), rows[ground::grassLayer].forwardStiffness);
    EXPECT_EQ(gripOn(ground::terrain()), rows[ground::sandLayer].forwardStiffness);
    // At x = 50 the car is beyond the painted area of 10 each way. There is no layer to mix there,
    // so the asphalt row is used.
    car->object().move({50, 0, 0});
    EXPECT_TRUE(TerrainSurface::GetTextureMix(car->position()).empty());
    EXPECT_EQ(gripOn(ground::terrain()), rows[ground::asphaltLayer].forwardStiffness);
}

TEST_F(HighwayCarTest, HardKnocksDentOnlyThatCarWithinALimitUntilRepaired) {
    spawn();
    car->KillEngine();
    const MeshPtr pristine = parts.model.shell->mesh;
    // The vertices are copied, so a dent made in the shared mesh itself would show up against
    // them.
    const std::vector<Vertex> before = pristine->vertices;
    // Finds the largest move of any vertex. It compares by index, so denting must keep the number
    // and order of the vertices.
    const auto deepestDent = [&](const Mesh& mesh) {
        float deepest = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            deepest = std::max(deepest, distance(mesh.vertices[i].position, before[i].position));
        }
        return deepest;
    };

    // A light knock leaves no dent and makes no sound, so the car still counts as whole.
    crash(4);
    EXPECT_TRUE(car->repaired && !car->crashSound);
    car->repairNow = true;
    wait(0.1f);
    EXPECT_FALSE(car->repairNow) << "a repair of a whole car is done at once, not kept for the next crash";
    // Repeated hard hits push on the same place, but the depth ends at maximumDamage instead of
    // adding up.
    for (int i = 0; i < 4; ++i) crash(25);
    EXPECT_NEAR(deepestDent(*parts.model.shell->mesh), car->maximumDamage, 0.001f);
    EXPECT_EQ(deepestDent(*pristine), 0);

    car->repairNow = true;
    EXPECT_TRUE(game.waitUntil(4, [&] { return !car->repairNow; }));
    // Compares pointers: the repaired car goes back to the shared mesh instead of keeping a
    // smoothed copy.
    EXPECT_EQ(parts.model.shell->mesh, pristine);
}

TEST_F(HighwayCarTest, AnOverturnedCarIsPutBack) {
    spawn();
    car->object().setPose({{0, 1.6f, 0}, euler(0, 20, 180)});
    // The car isn't righted at once: it is still upside down at 2.5 s and must be on its wheels by
    // 5.5 s.
    wait(2.5f);
    EXPECT_LT(car->object().up().y, 0);
    wait(3);
    EXPECT_GT(car->object().up().y, 0.99f);
}

TEST_F(HighwayCarTest, LampsAndHornFollowTheKeys) {
    settings.controllerType = CarSettings::ControllerType::Keyboard;
    spawn();
    const Light& beam = *car->headLights.at(0)->get<Light>();
    play("key L press\nwait 0.5");
    EXPECT_NEAR(parts.model.headLamps->glow, 0.6f, 0.01f);
    // With the headlamps on, the brake lamps glow at 0.3 without any braking.
    EXPECT_NEAR(parts.model.brakeLamps->glow, 0.3f, 0.01f);
    // Holding K gives the long beam and the horn together, and letting go returns the beam from
    // 200 to 50.
    play("key K down\nwait 0.5");
    EXPECT_TRUE(beam.range == 200 && car->hornSound->playing());
    play("key K up\nkey E press\nwait 0.3");
    EXPECT_TRUE(beam.range == 50 && !car->hornSound->playing());
    EXPECT_GT(parts.model.rightIndicators->glow, 0.9f);
    EXPECT_EQ(parts.model.leftIndicators->glow, 0);
    // The indicators blink: lit 0.3 s after the key, dark at 0.85 s.
    wait(0.55f);
    EXPECT_EQ(parts.model.rightIndicators->glow, 0);
}

TEST_F(HighwayCarTest, AJointedChassisSwaysButStaysOnTheCar) {
    settings.dontUseChassisJoint = false;
    // The extra collider is added to the chassis before the car starts. It must end up under the
    // car's own Colliders and belong to its rigid body, not to the swaying chassis.
    spawn([&] { parts.chassis->addChild("Aerial", {0, 1.6f, 0}).add<SphereCollider>(0.1f); });
    reach(80);
    press(1, 0, 1);
    wait(0.4f);
    const float lean = angleBetween(parts.chassis->up(), car->object().up());
    EXPECT_TRUE(lean > 0.2f && lean < 5) << lean;
    EXPECT_TRUE(near(parts.chassis->position(), car->position(), 0.1f));
    EXPECT_EQ(car->object().find("Colliders/Aerial")->get<Collider>()->body(), car->rigid);
}

TEST_F(HighwayCarTest, WheelCollidersCanBeMadeFromTheModels) {
    {
        // The guard spans the whole assembly, and the block ends it before the first check runs.
        const Construction construction;
        // Turned by 10 degrees, so that a wheel measured along the world's z axis would come out
        // too large by part of its width.
        Object& root = Object::create("Car", {0, 0.1f, 0}, euler(0, 10, 0));
        const fleet::Model model = fleet::build(root, saloon);
        root.add<RigidBody>(1400.f);
        root.add<BoxCollider>(model.hull.size(), model.hull.centre());
        car = root.add<Zavik_CarControllerV3_Mivo>();
        car->COM = root.addChild("COM", {0, 0.3f, 0});
        car->FrontLeftWheelTransform = model.wheels[0], car->FrontRightWheelTransform = model.wheels[1];
        car->RearLeftWheelTransform = model.wheels[2], car->RearRightWheelTransform = model.wheels[3];
        // Needs the four wheel models to be assigned first, as radius and place are taken from
        // them.
        car->CreateWheelColliders();
    }
    EXPECT_NEAR(rearWheel().radius, saloon.wheelRadius, 0.01f);
    reach(60);
}

TEST_F(HighwayCarTest, TelemetryShowsWhileTheCarIsDriven) {
    settings.useTelemetry = true;
    spawn();
    reach(45);
    // The texts match on their beginning. For a wheel of 0.35 m radius, 45 km/h is 12.5 m/s or 5.7
    // turns a second, about 341 a minute, which begins with 3.
    play("expect text \"Gear No : 2\"\nexpect text \"Rear Right Wheel RPM : 3\"");
    car->canControl = false;
    play("wait 0.1\nexpect no text \"Gear No\"");
}

TEST_F(EngineTest, SkidMarksOverwriteTheOldestSections) {
    Object& object = Object::create("Marks");
    const MeshRenderer& renderer = object.add<MeshRenderer>();
    auto& marks = object.add<SkidMarkRing>();
    // A negative strength lays nothing and returns noMark, so the next section starts a new track.
    EXPECT_EQ(marks.AddSkidMark({}, axis::up, -1, SkidMarkRing::noMark), SkidMarkRing::noMark);

    int last = SkidMarkRing::noMark;
    // Handing back the last index joins each section to the one before. The ring holds 1024, so of
    // z = 0 to 1029 the first six are overwritten and z = 6 is the oldest left. That makes 1023
    // joins of two triangles.
    for (int z = 0; z < 1030; ++z) last = marks.AddSkidMark({0, 0, z}, axis::up, 1, last);
    frame();
    EXPECT_EQ(renderer.mesh->triangleCount(), 2 * 1023);
    EXPECT_TRUE(near(renderer.mesh->bounds.min, {-marks.markWidth / 2, marks.groundOffset, 6}));

    // This section overwrites z = 6, which costs one join, and is too far from the last one to
    // make a new join: 1022 remain.
    marks.AddSkidMark({0, 0, 5000}, axis::up, 1, last);
    frame();
    EXPECT_EQ(renderer.mesh->triangleCount(), 2 * 1022) << "a wheel that was put far away starts a new mark";
}

}  // namespace
}  // namespace kerb
