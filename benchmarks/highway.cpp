// The highway, played by a driver who has only the keys.
#include "benchmark.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "highway/game_flow.h"
#include "highway/menu.h"
#include "highway/player.h"
#include "highway/road_pool.h"
#include "highway_driver.h"

namespace kerb {
namespace {

using Flow = Mivo_GamePlayHandler;

/// The game on a fresh store, and so with the free car as it comes.
struct Outing {
    // One run serves every level started in it, so what the game has stored carries over from one
    // level to the next.
    QuietRun run;
    HighwayDriver driver;

    Outing() { run.loadScene("HighwayMenu"); }

    void start(int index) {
        // Stores the chosen level where the game reads it, before the scene is loaded, and uses
        // the same value to look the level up.
        const RaceSelection& level =
            Race_EnvSelection::instance->Race.at(*Mivo_MainMenuHandler::Mivo_levelindex = index);
        run.loadScene(highwayScenes[int(level.environment)]);
        const bool hurried =
            level.TopSpeed > 0 || level.timeWithKm > 0 || level.racetype == RaceSelection::RaceType::timetrial;
        // A fresh driver, so that no habit or state from the level before is left; its settings
        // must follow this line.
        driver = {};
        driver.brushesPast = level.CloseCalls > 0;
        driver.shoots = level.shootCars > 0;
        // Shooting and close calls come before haste: a level with both a time limit and close
        // calls is driven at 125, not 170.
        driver.topSpeed = driver.shoots || driver.brushesPast ? 125 : hurried ? 170 : 110;
        run.waitUntil(5, [] { return Flow::Instance()->gameStarted; });
    }

    bool driveUntil(float seconds, const std::function<bool()>& done) {
        // The driver acts each time the condition is checked, and before `done` looks at the
        // result.
        return run.waitUntil(seconds, [&] { return driver.drive(), done(); });
    }
};

void playEveryLevel() {
    constexpr int mostTries = 10;
    Outing outing;
    fmt::print("level  tries  seconds     km  near  shot  score\n");
    for (int index = 0; index <= Race_EnvSelection::lastLevel; ++index) {
        int tries = 0;
        do {
            outing.start(index);
            // The gameplay canvas is switched off when a level ends, won or lost; `isComplete`
            // then tells which. Five minutes is the limit for a try.
            outing.driveUntil(300, [] { return !Flow::Instance()->gameplayCanvas->enabled(); });
        } while (++tries < mostTries && !Flow::Instance()->isComplete);

        const Mivo_PlayerHandler& car = *Flow::Instance()->player;
        fmt::print("{:5}{:7}{:9.0f}{:7.2f}{:6}{:6}{:7.0f}  {}\n", index + 1, tries, car.timeWithKM(), car.distance,
                   car.nearMisses, car.trafficDestroyed, car.score,
                   Flow::Instance()->isComplete ? "complete" : "NOT COMPLETE");
    }
    fmt::print("{} faults\n", faultCount());
}

/// Metres of unbroken road in front of the camera; 0 when there is none just behind it.
float roadAhead(const Mivo_RoadPooling& pool, float cameraZ) {
    constexpr float pieceLength = 100;
    std::vector<float> starts;
    for (const Ref<Object>& piece : pool.roads) starts.push_back(piece->position().z);
    std::ranges::sort(starts);
    // The sorted pieces must begin at least 20 m behind the camera, or the road is taken to be
    // missing there.
    if (starts.front() > cameraZ - 20) return 0;
    // Finds the last piece before the first gap or overlap. With pieces at 0, 100, 200 and 400 and
    // the camera at 50, that is 200, and the road ahead is 200 + 100 - 50 = 250 m.
    const auto last = std::ranges::adjacent_find(starts, [](float a, float b) { return b - a != pieceLength; });
    return (last == starts.end() ? starts.back() : *last) + pieceLength - cameraZ;
}

/// A police chase that cannot be lost.
void driveForHalfAnHour() {
    Outing outing;
    *Mivo_MainMenuHandler::isPoliceChase = true;
    prefs::setInt(Mivo_MainMenuHandler::modeKey, 2);  // the thickest traffic
    outing.start(2);
    // Looked up only after `start`, which loads the scene that these belong to.
    Mivo_PlayerHandler& car = *Flow::Instance()->player;
    Mivo_RoadPooling& pool = *findFirst<Mivo_RoadPooling>();
    const Object& camera = Camera::main()->object();

    float lastZ = camera.position().z, lastStep = 0;
    bool shifted = false;
    // Moves the remembered position along with the world, so that the shift itself does not count
    // as camera movement. With `lastZ` at 5000, a shift of -5000 and a new z of 3, the step is 3
    // and not -4997.
    pool.worldShifted.add([&](Vec3 shift) { lastZ += shift.z, shifted = true; });
    fmt::print("minutes     km  objects      MB  sim ms  least road m  camera jolt mm: median  as the world shifts\n");
    for (int minutes = 3; minutes <= 30; minutes += 3) {
        float leastRoad = infinity;
        float worstShift = 0;
        std::vector<float> jolts;
        outing.run.stats = {};
        outing.driveUntil(180, [&] {
            // Refilled at every check, which is what keeps the chase from being lost.
            car.bombHealth = Mivo_PlayerHandler::fullGauge;
            const float z = camera.position().z, step = z - std::exchange(lastZ, z);
            // A jolt is the change in step from one frame to the next: steps of 0.50 m and then
            // 0.52 m give 20 mm. Steady speed gives about 0, however fast the car goes.
            jolts.push_back(1000 * std::abs(step - std::exchange(lastStep, step)));
            // The flag is taken and cleared at once, so a shift is charged to one frame only.
            if (std::exchange(shifted, false)) worstShift = std::max(worstShift, jolts.back());
            leastRoad = std::min(leastRoad, roadAhead(pool, z));
            return false;
        });
        std::ranges::sort(jolts);
        fmt::print("{:7}{:7.1f}{:9}{:8.1f}{:8.2f}{:14.0f}{:24.1f}{:21.1f}\n", minutes, car.distance,
                   world().objectCount, residentMegabytes(), outing.run.stats.meanSimulationMs(), leastRoad,
                   jolts[jolts.size() / 2], worstShift);
    }
    fmt::print("{} faults\n", faultCount());
}

/// One frame in two seconds over a whole loop of the road, in the densest traffic of each weather.
void drawEveryWeather() {
    Outing outing;
    for (const int index : {11, 10, 14}) {
        outing.start(index);
        // Read before the statistics are cleared two lines down, as the load time would be lost
        // with them.
        const float loadMs = outing.run.stats.loadMs;
        outing.run.draw();  // compiles the shaders
        FrameStats& stats = outing.run.stats = {};
        // Forty frames two seconds apart make 80 seconds of driving, or fewer if the level ends
        // first.
        while (stats.framesDrawn < 40 && Flow::Instance()->gameplayCanvas->enabled()) {
            outing.driveUntil(2, [] { return false; });
            outing.run.draw();
        }
        fmt::print(
            "level {}: {:.1f} ms on average, {:.1f} at best, {:.0f} on all cores together; at most {} calls and {} "
            "triangles; loaded in {:.0f} ms\n",
            index + 1, stats.meanDrawingMs(), stats.quickestDrawingMs, stats.meanDrawingProcessorMs(), stats.drawCalls,
            stats.triangles, loadMs);
    }
}

const Benchmark levels("hwy-levels", "a driver plays each of the highway's levels", playEveryLevel);
const Benchmark endurance("hwy-long", "objects, memory and smoothness over 30 minutes of highway", driveForHalfAnHour);
const Benchmark drawing("hwy-drawing", "the cost of a frame in each highway scene", drawEveryWeather);

}  // namespace
}  // namespace kerb
