/*
 * Puts an open world car on a test track and checks how it drives, slides, falls, tows, sounds and
 * is filmed. Each test spawns its own car, changes its settings if need be, feeds it keys or
 * direct pedal values and reads the controller and its rigid body. Some tests vary the length of
 * the frames, because the results must depend on game time and not on the frame rate. The car also
 * depends on its surroundings: the name of the scene and the saved mode decide how it falls, and
 * being enabled decides whether it is the player's.
 */
#include "openworld/vehicles/open_world_car.h"

#include <random>

#include "content/templates/driving_controls.h"
#include "content/theme/theme.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/chase_camera.h"
#include "shell/data_handler.h"
#include "vehicle/car_attachments.h"
#include "vehicle/nitro.h"
#include "vehicle/skid_marks.h"
#include "vehicle/test_track.h"

namespace kerb {
namespace {

class OpenWorldCarTest : public TestTrack<Zavik_CarControllerV3> {
protected:
    // `alter` runs once the car is built but before the first frame is played, so what it sets is
    // there when the car starts up. The wait afterwards lets the car settle on its wheels before a
    // test begins.
    void spawn(CarOptions options = {}, const std::function<void()>& alter = [] {}) {
        {
            const Construction construction;
            const OpenWorldCar built = buildOpenWorldCar(Object::create("Car"), saloon, options);
            parts = built;
            car = built.controller;
            alter();
        }
        wait(1.2f);
    }

    void spawnWithControls() {
        spawn({.inCity = true}, [] { addDrivingControls(theme::canvas("Hud"), true); });
    }

    // The angle in degrees between where the nose points and where the car travels. It means
    // something only while the car moves, since a car at rest has no direction of travel.
    float slide() const { return angleBetween(car->object().forward(), car->rigid->velocity()); }
};

TEST_F(OpenWorldCarTest, StandsDrivesTurnsBrakesAndReverses) {
    spawnWithControls();
    wait(2);
    EXPECT_TRUE(near(car->position(), {}, 0.02f));

    play("key W down\nwait 4\nkey D down");
    EXPECT_GT(car->speed, 60);
    ASSERT_TRUE(game.waitUntil(2.5f, [&] { return heading() > 85; }));
    play("key D up\nwait 1");
    // Taken a second after the steering is let go, once the turn has died out. From here the car
    // must run straight, within half a degree.
    const float held = heading();
    wait(2);
    EXPECT_NEAR(heading(), held, 0.5f);
    EXPECT_LT(slide(), 1);

    // One key does both jobs: it brakes first, which lights the brake lamps, and once the car has
    // stopped it pulls backwards.
    play("key W up\nkey S down\nwait 0.5");
    EXPECT_GT(parts.model.brakeLamps->glow, 0.9f);
    wait(6);
    EXPECT_LT(car->forwardVelocity(), -8) << "reverse keeps pulling";
    EXPECT_GT(parts.model.reverseLamps->glow, 0.9f);

    play("key S up\nwait 10\nexpect text \"0 KM/H\"");
    EXPECT_LT(car->speed, 0.1f);
    // The car last drove in reverse, so standing still has to put it back into a forward direction
    // by itself.
    EXPECT_EQ(car->direction, 1);
}

TEST_F(OpenWorldCarTest, HoldsOnAHillAndPullsAwayUpIt) {
    // The slope rises ahead of the car. The car gets the same tilt and starts slightly above the
    // ground, so that it settles evenly on all its wheels.
    ground.object().setAngles({-12, 0, 0});
    spawn({}, [&] { car->object().setPose({{0, 0.05f, 0}, euler(-12, 0, 0)}); });
    car->handbrakeInput = 1;
    // Full gas against the handbrake must not move the car; once the brake is off, the same gas
    // has to pull it uphill.
    press(1);
    wait(2);
    EXPECT_LT(car->speed, 0.1f);
    car->handbrakeInput = 0;
    wait(1.5f);
    EXPECT_GT(car->forwardVelocity(), 4);
}

/// A slow phone plays fewer frames, but every gear change still takes the car's own shifting time of game time.
TEST_F(OpenWorldCarTest, PullsAwayAsFastAtEightFramesASecondAsAtSixty) {
    const auto speedAfter = [&](float framesASecond) {
        spawn();
        // Set after the spawn, so that both runs start from a car that settled at the normal rate,
        // and put back at the end for the next one.
        game.frameLength = 1 / framesASecond;
        press(1);
        // The run ends by game time, not by a count of frames: six seconds are 360 frames at sixty
        // a second but only 48 at eight.
        const float until = time::now() + 6;
        game.waitUntil(10, [&] { return time::now() >= until; });
        const float speed = car->speed;
        car->object().destroy();
        game.frameLength = 1.f / 60;
        return speed;
    };
    const float smooth = speedAfter(60);
    EXPECT_GT(smooth, 70);
    EXPECT_NEAR(speedAfter(8), smooth, 0.005f * smooth);
}

/// A nitro launch, as the drag race's: the top speed and the torque lifted so far that first gear spins the wheels up
/// into the rev limiter before the clutch has bitten. Frames that come unevenly, as a busy machine's do, once left the
/// clutch opening on every cut and the car creeping along on the limiter, twice as long to its first shift.
TEST_F(OpenWorldCarTest, ANitroLaunchReachesItsFirstShiftAsSoonHoweverTheFramesCome) {
    const auto secondsToTheShift = [&](float shortest, float longest, unsigned seed) {
        spawn({}, [&] { car->maxspeed = 300; });
        // Raised after the spawn, so the car settles with its normal torque and gets the boost
        // just before the launch.
        car->engineTorque = car->brakeTorque = CarNitro::boostTorque;
        // The lengths follow from the seed, and the failure message names the seed and the range,
        // so a bad run can be repeated.
        std::mt19937 frames(seed);
        std::uniform_real_distribution<float> length(shortest, longest);
        press(1);
        const float start = time::now();
        // The limit of eight seconds ends the loop for a car that never shifts, which then fails
        // the comparison instead of hanging the test.
        while (car->currentGear == 0 && time::now() < start + 8) {
            game.frameLength = length(frames);
            game.frame();
        }
        const float taken = time::now() - start;
        car->object().destroy();
        game.frameLength = 1.f / 60;
        return taken;
    };
    // With both bounds equal each frame has the same length, so the seed doesn't matter here.
    const float steady = secondsToTheShift(1.f / 60, 1.f / 60, 0);
    EXPECT_LT(steady, 2);
    for (const auto& [shortest, longest] : {std::pair{0.02f, 0.05f}, {0.01f, 0.1f}, {0.05f, 0.1f}}) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            EXPECT_LT(secondsToTheShift(shortest, longest, seed), steady + 0.5f)
                << "frames of " << shortest << " to " << longest << " s, seed " << seed;
        }
    }
}

TEST_F(OpenWorldCarTest, DriftingSlidesAndLeavesMarksOnlyWhileItIsChosen) {
    using enum Zavik_Settings_Original::BehaviorType;
    spawnWithControls();
    play("key W down\nwait 4.5");
    // Drifting is chosen at speed and before the wheel is turned, so the slide comes from the same
    // corner that grips once the setting is back to Custom.
    car->ZavikSettings().behaviorType = Drift;
    play("key D down\nwait 3\nexpect text \"Drift Distance\"");
    EXPECT_NEAR(slide(), 33, 10);
    EXPECT_GT(car->speed, 55);
    EXPECT_GT(findFirst<SkidMarkRing>()->get<MeshRenderer>()->mesh->triangleCount(), 200);

    car->ZavikSettings().behaviorType = Custom;
    play("key D up\nwait 2.5\nexpect no text \"Drift Distance\"\nkey D down\nwait 2");
    EXPECT_LT(slide(), 8);
}

TEST_F(OpenWorldCarTest, TyresSmokeInAHandbrakeTurnButNotRoundATownCorner) {
    spawnWithControls();
    float smoking = 0;  // seconds
    const auto watchTyres = [&](float seconds) {
        smoking = 0;
        game.waitUntil(seconds, [&] {
            const auto smokes = [](const Ref<CarWheel>& wheel) {
                return std::ranges::any_of(wheel->allWheelParticles, &ParticleSystem::emitting);
            };
            // Time is added once per frame however many wheels smoke, so the sum is seconds of
            // visible smoke and not seconds per tyre. Returning false keeps the wait going for its
            // full length.
            if (std::ranges::any_of(car->allWheelColliders, smokes)) smoking += time::delta();
            return false;
        });
    };

    play("key W down");
    ASSERT_TRUE(game.waitUntil(5, [&] { return car->speed >= 30; }));
    play("key D down");
    watchTyres(2.5f);
    EXPECT_LT(smoking, 0.1f) << "full lock and full gas at town speed";

    play("key D up\nwait 2");
    ASSERT_GT(car->speed, 40);
    // The gas is let go and the handbrake pulled in the same step as the turn, so the rear is
    // already locked when the car begins to swing.
    play("key W up\nkey Space down\nkey A down");
    watchTyres(1);
    EXPECT_GT(smoking, 0.5f);
}

TEST_F(OpenWorldCarTest, AParkedCarIsThePlayersOnlyWhileItIsEnabled) {
    spawn({.parked = true, .inCity = true});
    // Parked means that the engine is off, nothing carries the Player tag and no vehicle is
    // registered as active; one of these alone would fail the check.
    EXPECT_FALSE(car->engineRunning || findTagged("Player") || Zavik_SceneManager::Instance()->activePlayerVehicle);

    car->setEnabled(true);
    car->StartEngine();
    reach(40);
    EXPECT_EQ(Zavik_SceneManager::Instance()->activePlayerVehicle, car);
    EXPECT_TRUE(findTagged("Player"));

    // Disabled at speed, the car must not roll on without a driver: it stops, falls silent and
    // gives up its tag.
    car->setEnabled(false);
    wait(2);
    EXPECT_LT(car->rigid->speed(), 0.1f);
    EXPECT_FALSE(findTagged("Player") || car->engineSoundOn->playing());
}

struct Flight {
    const char* scene;
    int modeCheck;    // 1 after a start from the menu, 0 after a race
    float gravities;  // that it falls with
    bool takesToAir;  // knows that it is off the ground, and levels out
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter in its
// messages, so it has to stay in the namespace of `Flight`.
void PrintTo(const Flight& flight, std::ostream* out) {
    *out << flight.scene << " with ModeCheck " << flight.modeCheck;
}

class OpenWorldCarFlight : public OpenWorldCarTest, public testing::WithParamInterface<Flight> {};

TEST_P(OpenWorldCarFlight, FallsAndLevelsOutByTheRulesOfItsScene) {
    const Flight& flight = GetParam();
    // The scene is bare ground under the real name, so a difference between the cases can come
    // only from the name and the saved mode.
    scenes::add(flight.scene, [] { vastGround(); });
    scenes::load(flight.scene);
    frame();
    // The mode has to be set before the car is spawned, so that it is already there when the car
    // starts up.
    Object::create("Data").add<DataHandler>().ModeCheck.set(flight.modeCheck);
    spawnWithControls();

    car->object().setPose({{0, 40, 0}, euler(30, 20, 40)});
    car->rigid->setVelocity({0, 0, 30});
    wait(1.5f);
    // A fall from rest reaches gravity times time: 1.5 seconds give 14.7 m/s at one gravity and
    // 29.4 at two, well apart for a tolerance of 1.5. Even at two gravities the car has dropped
    // only about 22 of its 40 metres, so it is still in the air.
    EXPECT_NEAR(car->rigid->velocity().y, -flight.gravities * 9.81f * 1.5f, 1.5f);
    EXPECT_EQ(car->INAIR, flight.takesToAir);
    // The car set out pitched by 30, yawed by 20 and rolled by 40 degrees. Coming within 5 of no
    // rotation at all means that it was turned in flight.
    EXPECT_EQ(angleBetween(car->rotation(), Quat()) < 5, flight.takesToAir);
    play(std::string(flight.takesToAir ? "expect " : "expect no ") + "text \"Air Time 2 Seconds\"");
    // Four seconds in all outlast the fall even at one gravity, which takes about 2.9 from this
    // height.
    wait(2.5f);
    EXPECT_FALSE(car->INAIR);
}

std::string nameOf(const testing::TestParamInfo<Flight>& info) {
    // The names go by position and must keep the order of the values below. A value added without
    // a name makes `at` throw.
    return std::array{"City", "StuntJump", "CityAfterARace"}.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(Scenes, OpenWorldCarFlight,
                         testing::Values(Flight{"OpenWorld_Scene", 1, 2, true},
                                         Flight{"StuntOnHighWay_Scene", 0, 1, true},
                                         Flight{"OpenWorld_Scene", 0, 1, false}),
                         nameOf);

TEST_F(OpenWorldCarTest, AnEmptyTankStopsTheEngine) {
    spawn({}, [&] { car->useFuelConsumption = true, car->fuelTank = 0.05f; });
    press(1);
    EXPECT_TRUE(game.waitUntil(3, [&] { return !car->engineRunning; }));
    // Starting it again on an empty tank must not bring the throttle back, although the gas is
    // still pressed.
    car->StartEngine();
    wait(1.5f);
    EXPECT_EQ(car->throttle(), 0);
}

TEST_F(OpenWorldCarTest, ATrailerFollowsRoundACorner) {
    Ref<Object> trailer;
    spawn({}, [&] { trailer = addTrailer(parts); });
    // Measured while both stand in line, this is the distance at which the trailer must again be
    // straight behind after the corner.
    const float gap = distance(trailer->position(), car->position());
    reach(45);
    press(0.5f, 0, 0.6f);
    wait(2);
    // The wheel is straight again here, and the three seconds give the trailer time to fall back
    // into line.
    press(0.5f);
    wait(3);
    EXPECT_GT(heading(), 40);
    EXPECT_TRUE(near(trailer->position(), car->object().pointToWorld(axis::back * gap), 0.3f));

    // The brake held past standstill turns into reverse, so the wait ends once the car is really
    // moving backwards.
    press(0, 1);
    ASSERT_TRUE(game.waitUntil(10, [&] { return car->forwardVelocity() < -2; }));
    for (const Ref<WheelCollider>& wheel : trailer->get<Zavik_TruckTrailer_Mivo>()->wheelColliders) {
        EXPECT_LE(wheel->motorTorque, 0) << "a trailer pushes the way its car goes";
    }
}

TEST_F(OpenWorldCarTest, TheCameraFollowsOrbitsAndKeepsOutOfWalls) {
    spawn();
    Zavik_Camera& camera = buildChaseCamera();
    camera.SetTarget(car->object());
    frame();
    EXPECT_LT(camera.position().z, -6);

    // The wall is centred at -4.5 and 1 thick, so its near face is at -4, between the car and the
    // camera's usual place. The camera has to come forward of it, with a little room to spare.
    Object& wall = block({0, 5, -4.5f}, {20, 10, 1});
    wait(0.1f);
    EXPECT_GT(camera.position().z, -3.8f);
    wall.destroy();

    // A drag of 300 pixels, with a frame played after the press and another after the move, so
    // that the camera sees each of them.
    input::feed::touchBegan(1, {400, 400});
    frame();
    input::feed::touchMoved(1, {700, 400});
    frame();
    input::feed::touchEnded(1);
    wait(3);
    EXPECT_LT(camera.position().x, -5) << "it stays where it was left while the car stands";

    reach(80);
    // Driving off brings the camera back behind the car, so the angle left by the drag lasts only
    // while the car stands.
    EXPECT_NEAR(camera.position().x, car->position().x, 0.1f);
}

TEST_F(OpenWorldCarTest, TheEngineWarmsUntilItsWaterHoldsItAndCoolsOnceStopped) {
    // The heat starts two degrees short of the 60 it is held at, so that eight seconds are enough
    // to get there.
    spawn({}, [&] { car->useEngineHeat = true, car->engineHeat = 58; });
    press(1);
    wait(8);
    EXPECT_NEAR(car->engineHeat, 60, 0.05f);
    car->KillEngine();
    wait(10);
    // Ten seconds cost about one degree, a tenth of a degree a second.
    EXPECT_NEAR(car->engineHeat, 59, 0.1f);
}

TEST_F(OpenWorldCarTest, StabilityControlBrakesOneWheelOfEachAxleInASlide) {
    // The anti-lock brakes are off so that they cannot change the brake torques that are compared
    // below.
    spawn({}, [&] { car->ESP = true, car->ABS = false; });
    reach(60);
    EXPECT_FALSE(car->ESPAct);

    // The car still points along z but now travels at 45 degrees to it, a slide large enough to
    // set off both the oversteer and the understeer check.
    car->rigid->setVelocity({15, 0, 15});
    wait(0.06f);
    ASSERT_TRUE(car->ESPAct && car->overSteering && car->underSteering);
    const auto brake = [](const Ref<CarWheel>& wheel) { return wheel->wheelCollider().brakeTorque; };
    const float strength = car->brakeTorque * car->ESPStrength;
    // Comparing right with left cancels the braking that both wheels share and leaves what
    // stability control adds to one of them. The slips are crossed: the front slip sets the rear
    // brake and the rear slip the front brake.
    EXPECT_NEAR(brake(car->RearRightWheelCollider) - brake(car->RearLeftWheelCollider), strength * car->frontSlip, 1);
    EXPECT_NEAR(brake(car->FrontRightWheelCollider) - brake(car->FrontLeftWheelCollider), strength * car->rearSlip, 1);
    EXPECT_TRUE(game.waitUntil(3, [&] { return !car->ESPAct; }));
}

TEST_F(OpenWorldCarTest, TheEngineIsHeardFromTheLayerOfItsRevs) {
    // Without a clip of its own for running off the gas, the lowest layer has to use its on-load
    // clip there as well.
    spawn({}, [&] { car->engineLayers.front().offLoad = {}; });
    const auto volumeOf = [&](const ClipPtr& clip) {
        float volume = 0;
        // The same clip may play from several sources, so their volumes are added up. A sum above
        // that of `engineSoundOn` alone shows that a second source is playing it.
        for (const Ref<AudioSource>& source : car->object().getAllInChildren<AudioSource>()) {
            if (source->clip == clip && source->playing() && !source->mute) volume += source->volume;
        }
        return volume;
    };
    const ClipPtr low = car->engineLayers.front().onLoad, high = car->engineLayers.back().onLoad;
    EXPECT_GT(volumeOf(low), car->engineSoundOn->volume) << "it stands in off the gas too";
    EXPECT_EQ(volumeOf(high), 0);

    // In neutral the engine revs up freely without having to move the car, so it passes 90% of its
    // limit quickly. By then the lowest layer must have faded out completely.
    car->NGear = true;
    press(1);
    ASSERT_TRUE(game.waitUntil(3, [&] { return car->engineRPM > 0.9f * car->maxEngineRPM; }));
    EXPECT_EQ(volumeOf(low), 0);
    EXPECT_GT(volumeOf(high), 0.5f * car->engineSoundOn->volume);
}

}  // namespace
}  // namespace kerb
