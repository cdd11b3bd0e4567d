/*
 * Drives a four-wheeled car over small scenes and checks how its body and wheels answer. TestCar
 * builds the car from a Tuning and passes torque, brake and steering to the right wheels. The
 * AnyWheels tests run for every row of tunings, while the Wheels tests use plain alone. A test
 * lays its ground, puts cars on it, lets game time pass with wait() or frame(), and then reads
 * positions, speeds and ground contacts.
 */
#include "engine/physics/physics_scenes.h"
#include "engine/physics/wheel_collider.h"

namespace kerb {
namespace {

/// Wheel numbers as different as those that the game's vehicles use.
struct Tuning {
    const char* name;
    float radius, wheelMass, spring, damper;
    FrictionCurve forward, sideways;
    // Torque for each driven wheel, chosen per row so that the tyres slip by more than half and
    // yet still push the car along.
    float tooMuchTorque;
};

// Googletest finds this by argument lookup, and PrintToStringParamName() makes the test names from
// it. Names must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Tuning& tuning, std::ostream* out) { *out << tuning.name; }

// The empty braces leave the forward curve at FrictionCurve's own defaults. It is defined before
// tunings, which copies it.
const Tuning plain{"plain", 0.35f, 20, 35000, 4500, {}, {0.2f, 1, 0.5f, 0.75f}, 3000};
const Tuning tunings[] = {
    plain,
    {"bike", 0.3f, 1000, 35000, 4000, {0.8f, 3, 0.8f, 0.5f}, {0.8f, 3, 0.5f, 0.75f}, 12000},
    {"traffic", 0.4f, 1000, 25000, 1500, {2, 1, 20, 5000, 2}, {0.3f, 3, 2, 7500, 200}, 12000},
};

// The car's object lives in the scene and not in this struct, which has no destructor: a car stays
// where it is when its TestCar goes out of scope.
struct TestCar {
    // Declared before body, whose initialiser adds the rigid body to this object.
    Object& object;
    RigidBody& body;
    std::vector<Ref<WheelCollider>> wheels;  // the front pair first

    TestCar(const Tuning& tuning, Vec3 position = {0, 0.3f, 0}, Quat rotation = {})
        : object(Object::create("Car", position, rotation)), body(object.add<RigidBody>(1200)) {
        // The box reaches from 0.3 m to 1.3 m above the car's origin, so a car at rest clears the
        // ground by 0.3 m.
        object.add<BoxCollider>(Vec3(1.8f, 1, 4.2f), Vec3(0, 0.8f, 0));
        body.setCentreOfMass({0, 0.35f, 0.1f});
        // The order is front left, front right, rear left, rear right; drive() and steer() pick
        // wheels by these indices. With plain, each wheel hangs at 0.35 + 0.1 = 0.45 m.
        for (const Vec2 at : {Vec2(-0.8f, 1.3f), Vec2(0.8f, 1.3f), Vec2(-0.8f, -1.3f), Vec2(0.8f, -1.3f)}) {
            // Hung so that every size of wheel holds the body at one height.
            auto& wheel = object.addChild("Wheel", {at.x, tuning.radius + 0.1f, at.y}).add<WheelCollider>();
            wheel.radius = tuning.radius;
            wheel.mass = tuning.wheelMass;
            wheel.suspension = {tuning.spring, tuning.damper};
            wheel.forwardFriction = tuning.forward;
            wheel.sidewaysFriction = tuning.sideways;
            wheels.push_back(wheel);
        }
    }

    // The torque goes to each rear wheel in full and is not shared between them.
    void drive(float torque) { wheels[2]->motorTorque = wheels[3]->motorTorque = torque; }
    void steer(float angle) { wheels[0]->steerAngle = wheels[1]->steerAngle = angle; }
    void brake(float torque) {
        for (const auto& wheel : wheels) wheel->brakeTorque = torque;
    }
    // The velocity goes first: matchSpeed() takes no argument, so it can only go by the motion
    // already set.
    void launch(Vec3 velocity) {
        body.setVelocity(velocity);
        for (const auto& wheel : wheels) wheel->matchSpeed();
    }
};

class AnyWheels : public EngineTest, public testing::WithParamInterface<Tuning> {};
// With an empty prefix the tests are named like AnyWheels.SpinUnderTooMuchTorque/bike.
INSTANTIATE_TEST_SUITE_P(, AnyWheels, testing::ValuesIn(tunings), testing::PrintToStringParamName());

// One car goes through all the stages, so each stage starts from the speed and heading that the
// one before left.
TEST_P(AnyWheels, SettleDriveTurnBrakeAndReverse) {
    vastGround();
    TestCar car(GetParam());
    wait(4);
    EXPECT_TRUE(near(car.object.position(), {}, 0.02f)) << "it rests at its target position";
    EXPECT_TRUE(car.body.sleeping());
    float load = 0;
    // The body sleeps by now, so the wheels must keep their last ground contact through sleep.
    for (const auto& wheel : car.wheels) load += wheel->groundHit()->force;
    // 1200 kg weigh 11772 N. The wheels' own mass must not add to it, though in two of the tunings
    // it is 1000 each.
    EXPECT_NEAR(load, 1200 * 9.81f, 50);

    // Heavier wheels take more torque to spin up: plain gets 420 a wheel, the others 1400.
    car.drive(400 + GetParam().wheelMass);
    wait(6);
    EXPECT_GT(car.body.velocity().z, 9);
    EXPECT_NEAR(car.object.position().x, 0, 0.05f);
    // Turns a minute become speed at the rim: at a radius of 0.35 m, 9 m/s is about 246 rpm. Wheel
    // 0 is not driven, so only the road turns it.
    EXPECT_NEAR(car.wheels[0]->rpm() * 2 * pi * GetParam().radius / 60, car.body.speed(), 0.2f * car.body.speed());

    car.drive(0);
    car.steer(8);
    wait(1);
    EXPECT_GT(car.body.angularVelocity().y, 0.3f);
    EXPECT_LT(car.wheels[3]->groundHit()->sidewaysSlip, 0) << "a right turn slides to the left";

    car.steer(0);
    car.brake(8000);
    wait(4);
    EXPECT_LT(car.body.speed(), 0.02f);

    car.brake(0);
    car.drive(-800);
    wait(2);
    // Measured along the car's own forward, since the turn has left it no longer facing along z.
    EXPECT_LT(dot(car.body.velocity(), car.object.forward()), -1);
}

TEST_P(AnyWheels, HoldASlopeOnTheirBrakes) {
    const Quat slope = euler(-degrees(std::atan(0.1f)), 0, 0);
    // The block is 2 m thick, so its middle goes 1 m down along the tilted normal and its top
    // passes through the origin.
    block(slope * axis::down, {200, 2, 200}, slope);
    // The heading doubles as the x position, which puts the second car 60 m from the first. Turned
    // by 60 degrees, it needs sideways grip as well to stay put.
    for (const float heading : {0.f, 60.f}) {
        TestCar car(GetParam(), {heading, 0.1f, 0}, slope * euler(0, heading, 0));
        car.brake(1500);
        // Each call lasts 20 × 0.5 = 10 s. The first lets the car settle, the second measures its
        // creep.
        const auto stayAwake = [&] {  // asleep, anything would hold
            for (int i = 0; i < 20; ++i) car.body.wake(), wait(0.5f);
        };
        stayAwake();
        const Vec3 parked = car.object.position();
        stayAwake();
        EXPECT_TRUE(near(car.object.position(), parked, 0.01f));
    }
}

TEST_P(AnyWheels, SpinUnderTooMuchTorque) {
    vastGround();
    TestCar car(GetParam());
    wait(1);
    car.drive(GetParam().tooMuchTorque);
    wait(0.6f);
    EXPECT_GT(car.wheels[3]->groundHit()->forwardSlip, 0.5f);
    EXPECT_GT(car.body.velocity().z, 1);
}

TEST_P(AnyWheels, PassThroughNothingAtTopSpeed) {
    // About 97 m/s, so within the one second of waiting every car would get far beyond its
    // obstacle.
    constexpr float speed = 350 / kmhPerMps;
    ribbon({{0, 0, -100}, {0, 0, 60}, {0, 5, 60}}, 100);  // ground and a wall without thickness
    block({20, 0.6f, 40}, {10, 1.2f, 0.1f});
    TestCar atMesh(GetParam()), atRail(GetParam(), {20, 0, 0}), atGround(GetParam(), {-20, 30, 0}, euler(20, 0, 10));
    // These two start 60.7 m apart, close at about 194 m/s and meet after some 0.3 s. If they
    // passed through each other, their order along z would be swapped.
    TestCar oneWay(GetParam(), {40, 0, -30}), otherWay(GetParam(), {40, 0, 30.7f}, euler(0, 180, 0));
    for (TestCar* car : {&atMesh, &atRail, &oneWay, &otherWay}) car->launch(car->object.forward() * speed);
    atGround.launch(axis::down * speed);
    wait(1);
    EXPECT_LT(atMesh.object.position().z, 60);
    EXPECT_LT(atRail.object.position().z, 40);
    // The point is the middle of the body's box, so the check holds however the car has landed.
    EXPECT_GT(atGround.object.pointToWorld({0, 0.8f, 0}).y, 0);
    EXPECT_LT(oneWay.object.position().z, otherWay.object.position().z);
}

using Wheels = EngineTest;

/// A square of ground for each case, its top through `centre`, rising by `slope` for each metre forward.
Object& groundFor(Vec3 centre, float slope = 0) {
    const Quat tilt = euler(-degrees(std::atan(slope)), 0, 0);
    return block(centre + tilt * axis::down, {20, 2, 20}, tilt);
}

TEST_F(Wheels, PutDownToStartAsleepSleepOnlyWhereTheyWouldStandStill) {
    const struct {
        const char* where;
        float height, slope, brake;
        bool stands;
    } cases[] = {
        {"on level ground", 0, 0, 0, true},
        {"unbraked on a slope", 0, 0.1f, 0, false},
        {"a few centimetres up", 0.05f, 0, 1500, false},
        {"a metre up", 1, 0, 1500, false},
    };
    std::vector<std::unique_ptr<TestCar>> cars;
    for (const auto& placing : cases) {
        // cars.size() is still the index of this case, so the grounds lie at x = 0, 30, 60 and 90,
        // with 10 m of nothing between them.
        const Vec3 centre(30.f * float(cars.size()), 0, 0);
        groundFor(centre, placing.slope);
        const Quat tilt = euler(-degrees(std::atan(placing.slope)), 0, 0);
        auto& car = *cars.emplace_back(std::make_unique<TestCar>(plain, centre + axis::up * placing.height, tilt));
        car.brake(placing.brake);
        // Set before the first wait(), so that no step has yet run with the car awake.
        car.body.startsAsleep = true;
    }
    wait(0.1f);
    std::vector<Vec3> starts;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        EXPECT_EQ(cars[i]->body.sleeping(), cases[i].stands) << cases[i].where;
        starts.push_back(cars[i]->object.position());
    }
    wait(3);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const float moved = distance(cars[i]->object.position(), starts[i]);
        if (cases[i].stands) {
            EXPECT_TRUE(cars[i]->body.sleeping()) << cases[i].where;
            // Exactly zero: a sleeping body must not creep at all.
            EXPECT_EQ(moved, 0) << cases[i].where;
        } else {
            // 3 cm is less than the 5 cm that the third car has to sink in all, since part of that
            // may be over before starts is filled.
            EXPECT_GT(moved, 0.03f) << cases[i].where;
        }
    }
    EXPECT_NEAR(cars[3]->object.position().y, 0, 0.02f) << "it has come down onto its wheels";
}

TEST_F(Wheels, ASleepingCarWakesForWhateverWouldMoveIt) {
    struct Case {
        const char* what;
        float slope;
        // Called once the car sleeps, with that car and the ground beneath it.
        std::function<void(TestCar&, Object& ground)> stir;
    };
    const Case cases[] = {
        {"hit", 0,
         [](TestCar& car, Object&) {
             // The crate's front is 1.9 m behind the car's box, so at 8 m/s it strikes after about
             // a quarter of a second, before it has dropped below the box.
             crate(car.object.position() + Vec3(0, 1, -4.5f), 1000).setVelocity(axis::forward * 8.f);
         }},
        {"driven", 0, [](TestCar& car, Object&) { car.brake(0), car.drive(800); }},
        {"unbraked on a slope", 0.1f, [](TestCar& car, Object&) { car.brake(0); }},
        {"left without ground", 0, [](TestCar&, Object& ground) { ground.setActive(false); }},
        {"on sinking ground", 0, [](TestCar&, Object& ground) { ground.move(axis::down * 0.3f); }},
    };
    std::vector<std::unique_ptr<TestCar>> cars;
    std::vector<Ref<Object>> grounds;
    for (const Case& stirring : cases) {
        const Vec3 centre(30.f * float(cars.size()), 0, 0);
        grounds.push_back(groundFor(centre, stirring.slope));
        const Quat tilt = euler(-degrees(std::atan(stirring.slope)), 0, 0);
        auto& car = *cars.emplace_back(std::make_unique<TestCar>(plain, centre, tilt));
        car.brake(1500);
        car.body.startsAsleep = true;
    }
    wait(1.5f);
    std::vector<Vec3> starts;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // A car still awake would move without having been woken, and the case would prove
        // nothing.
        ASSERT_TRUE(cars[i]->body.sleeping()) << cases[i].what;
        starts.push_back(cars[i]->object.position());
        cases[i].stir(*cars[i], *grounds[i]);
    }
    wait(2);
    // The limit lies below the 0.3 m by which the last ground sinks, so a car that merely follows
    // it down passes.
    for (std::size_t i = 0; i < cars.size(); ++i)
        EXPECT_GT(distance(cars[i]->object.position(), starts[i]), 0.2f) << cases[i].what;
}

TEST_F(Wheels, RollOverABevelledKerbWithoutTakingOff) {
    // The bevel climbs 0.15 m over 0.16 m. A car on top of it has its origin at 0.15, so 0.3 below
    // means 15 cm of flight.
    ribbon({{0, 0, -20}, {0, 0, 10}, {0, 0.15f, 10.16f}, {0, 0.15f, 100}});
    for (float start = 0; start < 0.6f; start += 0.1f) {  // so that some step finds the wheels on the bevel
        TestCar car(plain, {0, 0, start});
        car.launch(axis::forward * 30.f);
        EXPECT_FALSE(game.waitUntil(1, [&] { return car.object.position().y > 0.3f; }));
        EXPECT_GT(car.body.velocity().z, 29);
        // The car would otherwise stay on the road that the next one is about to use.
        car.object.setActive(false);
    }
}

TEST_F(Wheels, CarryACarRoundALoopAndOverAKerb) {
    constexpr float radius = 12;
    std::vector<Vec3> spine{{0, 0, -50}};
    // Steps of 5.625 degrees reach 270 at i = 48, with the top of the loop at i = 32. The last
    // quarter would come down across the road by which the car arrives.
    for (int i = 0; i <= 48; ++i)
        spine.push_back(axis::up * radius + euler(-7.5f * i * 0.75f, 0, 0) * axis::down * radius);
    ribbon(spine);
    TestCar looping(plain, {0, 0, -20});
    looping.launch(axis::forward * 35.f);
    float highest = 0, speedAtTop = 0;
    for (int i = 0; i < 130; ++i) {
        frame();
        if (looping.object.position().y < highest) continue;
        highest = looping.object.position().y;
        // Upside down at the top, the car travels towards negative z, hence the sign.
        speedAtTop = -looping.body.velocity().z;
    }
    EXPECT_NEAR(highest, 2 * radius, 0.3f);
    // Climbing 24 m from 35 m/s leaves about 27 m/s without losses, and some 11 m/s would be
    // enough to stay on the track.
    EXPECT_GT(speedAtTop, 21);

    block({100, -1, 0}, {20, 2, 200});
    // Its top is at 0.15 and it begins at z = 10, so this kerb is a sheer step without a bevel.
    block({100, 0, 60}, {20, 0.3f, 100});
    TestCar climbing(plain, {100, 0, 0});
    climbing.launch(axis::forward * 15.f);
    wait(2.5f);
    EXPECT_NEAR(climbing.object.position().y, 0.15f, 0.03f);
    EXPECT_GT(climbing.body.velocity().z, 14);
}

}  // namespace
}  // namespace kerb
