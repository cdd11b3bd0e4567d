// Every car of the fleet on flat asphalt.
#include "benchmark.h"
#include "content/templates/drivable_car.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "openworld/vehicles/open_world_car.h"
#include "vehicle/car_wheel.h"
#include "vehicle/highway_car.h"

namespace kerb {
namespace {

/// One car alone on an endless plain, with its engine running.
class Trial {
public:
    Trial(const fleet::Vehicle& vehicle, float framesPerSecond, bool highway = false) : run_({.startsGame = false}) {
        // The simulated frame rate, set before any frame is run; `sprint` compares 60 with 30 this
        // way.
        run_.frameLength = 1 / framesPerSecond;
        {
            const Construction construction;
            Object::create("Ground", {0, -1, 0}).add<BoxCollider>(Vec3(20000, 2, 20000));
            Object& root = Object::create(vehicle.name, {0, 0.05f, 0});
            car = highway ? Ref<CarController>(buildHighwayCar(root, vehicle).controller)
                          : Ref<CarController>(buildOpenWorldCar(root, vehicle).controller);
        }
        // Lets the car drop the 5 cm it was placed above the ground and come to rest before
        // anything is measured.
        run_.wait(highway ? 1 : 2);
    }

    Ref<CarController> car;

    // The inputs hold until the next call, so a car goes on accelerating after `reach` has
    // returned.
    void press(float gas, float brake = 0, float steer = 0) {
        car->gasInput = gas, car->brakeInput = brake, car->steerInput = steer;
    }

    /// Runs for `limit` seconds, or until `done`; returns how long that was.
    float until(float limit, const std::function<bool()>& done) {
        const float began = time::now();
        run_.waitUntil(limit, done);
        return time::now() - began;
    }

    /// The most that `reading` gives within some seconds.
    float peak(float seconds, const std::function<float()>& reading) {
        float most = 0;
        // The condition is used as a hook that runs at each check: it notes the reading and then
        // yields false, so the wait lasts its full time.
        until(seconds, [&] { return most = std::max(most, reading()), false; });
        return most;
    }

    // Full gas until the speed is reached. A car that never gets there returns about 60, the
    // limit, and not an error.
    float reach(float speed) {
        press(1);
        return until(60, [&] { return car->speed >= speed; });
    }

    float tilt() const { return angleBetween(car->object().up(), axis::up); }
    // The angle between where the car points and where it moves. Near a standstill the direction
    // of the velocity means little, so below 10 km/h it counts as no slide.
    float slide() const { return car->speed < 10 ? 0 : angleBetween(car->object().forward(), car->rigid->velocity()); }

private:
    QuietRun run_;
};

struct Sprint {
    // Metres, seconds and metres; `measure` prints the jitter in millimetres.
    float jitter, toHundred, stoppingDistance;
};

Sprint sprint(const fleet::Vehicle& vehicle, float framesPerSecond) {
    Trial trial(vehicle, framesPerSecond);
    const CarController& car = *trial.car;
    const Vec3 rest = car.position();
    // With no key pressed, the farthest that the car strays from its resting place in two seconds.
    Sprint result{.jitter = trial.peak(2, [&] { return distance(car.position(), rest); })};
    result.toHundred = trial.reach(100);

    const Vec3 brakingPoint = car.position();
    trial.press(0, 1);
    // Braking is timed down to 20 km/h and not to a stop, starting from whatever speed `reach`
    // ended at, just over 100.
    trial.until(10, [&] { return car.speed <= 20; });
    result.stoppingDistance = distance(car.position(), brakingPoint);
    return result;
}

std::string flatOut(const fleet::Vehicle& vehicle) {
    Trial trial(vehicle, 60);
    const CarController& car = *trial.car;
    // The last tenth of the top speed is approached very slowly, so the time is taken to 90% and
    // the true top is sought in the 12 seconds after.
    const float seconds = trial.reach(0.9f * car.maxspeed);
    const float top = trial.peak(12, [&] { return car.speed; });
    // The car starts at x = 0 and is never steered, so its x at the end is how far it has wandered
    // off the line.
    return fmt::format("{:5.0f}{:5.0f}{:6.1f}{:8.2f}", car.maxspeed, top, seconds, std::abs(car.position().x));
}

/// Full lock one way and then the other, at several speeds.
std::string fullLock(const fleet::Vehicle& vehicle) {
    float tilt = 0, slide = 0;
    std::string radii;
    for (const float speed : {30.f, 60.f, 100.f, 0.9f * vehicle.topSpeed}) {
        // A new car for each speed, so that one run's slide or spin does not carry over into the
        // next.
        Trial trial(vehicle, 60);
        const CarController& car = *trial.car;
        trial.reach(speed);
        for (const float lock : {1, -1}) {
            trial.until(2.5f, [&] {
                // The comparison gives a gas of 1 below the target speed and 0 above it, which
                // holds the car near that speed through the turn.
                trial.press(car.speed < speed, 0, lock);
                tilt = std::max(tilt, trial.tilt()), slide = std::max(slide, trial.slide());
                return false;
            });
        }
        // Radius is speed over turning rate: 10 m/s at 0.5 rad/s is a circle of 20 m. It is read
        // once, at the end of the second lock.
        radii += fmt::format("{:5.0f}", car.rigid->speed() / std::abs(car.rigid->angularVelocity().y));
    }
    return fmt::format("{:6.1f}{:6.0f}{}", tilt, slide, radii);
}

/// The slide that full lock and full gas settle into from 70 km/h, and the speed that is left.
std::string drift(const fleet::Vehicle& vehicle) {
    Trial trial(vehicle, 60);
    Zavik_Settings_Original::Instance()->behaviorType = Zavik_Settings_Original::BehaviorType::Drift;
    trial.reach(70);
    trial.press(1, 0, 1);
    const float slide = trial.peak(5, [&] { return trial.slide(); });
    return fmt::format("{:7.0f}{:5.0f}", slide, trial.car->speed);
}

/// As a highway car: the seconds to 100 km/h, and to move one lane over at that speed.
std::string onHighway(const fleet::Vehicle& vehicle) {
    constexpr float laneWidth = 3.5f;
    Trial trial(vehicle, 60, true);
    const float toHundred = trial.reach(100);
    trial.press(1, 0, 1);
    // Steering is to the right only, so x alone tells when a lane has been crossed; about 5 means
    // that it was not.
    const float laneChange = trial.until(5, [&] { return trial.car->position().x > laneWidth; });
    return fmt::format("{:8.1f}{:6.2f}", toHundred, laneChange);
}

void measure() {
    // A copy, because special vehicles are added to the list and motorbikes are taken out of it.
    std::vector<fleet::Vehicle> cars(fleet::showroom().begin(), fleet::showroom().end());
    using enum fleet::Special;
    for (const fleet::Special which : {Taxi, Police, Bus, Truck, Formula, Quad}) cars.push_back(fleet::special(which));
    std::erase_if(cars, [](const fleet::Vehicle& vehicle) { return vehicle.kind == fleet::Kind::Motorbike; });

    fmt::print(
        "{:24} rest  0-100 s   100-20 m   top km/h  90%  off line  at full lock, radius m   drifting   highway\n", "");
    fmt::print(
        "{:24}   mm  60   30   60   30   set  got     s       m  tilt slide   30   60  100  top  slide km/h"
        "   0-100  lane\n",
        "frames a second, km/h");
    for (const fleet::Vehicle& vehicle : cars) {
        // The same test at two frame rates shows how far a car's handling depends on the length of
        // a frame.
        const Sprint smooth = sprint(vehicle, 60), choppy = sprint(vehicle, 30);
        fmt::print("{:24}{:5.1f}{:5.1f}{:5.1f}{:5.0f}{:5.0f}{}{}{}{}\n", vehicle.name, smooth.jitter * 1000,
                   smooth.toHundred, choppy.toHundred, smooth.stoppingDistance, choppy.stoppingDistance,
                   flatOut(vehicle), fullLock(vehicle), drift(vehicle), onHighway(vehicle));
    }
}

const Benchmark driving("driving", "acceleration, top speed, braking and cornering of every car", measure);

}  // namespace
}  // namespace kerb
