#include "benchmark.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "playtest/monkey.h"

namespace kerb {
namespace {

constexpr int seeds = 3, soakSeconds = 600, patienceSeconds = 20, roundTripCount = 50;

/// A monkey soon finds the way out of any scene, so it is brought back now and then.
void soakEveryScene() {
    fmt::print("{:<28}{:>6}{:>8}{:>10}{:>7}\n", "scene", "seed", "faults", "objects", "MB");
    for (const std::string& scene : allScenes()) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            QuietRun run({.engine = {.seed = seed}});
            for (int played = 0; played < soakSeconds && faultCount() == 0; played += patienceSeconds) {
                if (scenes::activeName() != scene || played == 0) {
                    time::setScale(1);
                    run.loadScene(scene);
                }
                playLikeAMonkey(run, patienceSeconds);
            }
            fmt::print("{:<28}{:>6}{:>8}{:>10}{:>7.0f}\n", scene, seed, faultCount(), world().objectCount,
                       residentMegabytes());
            std::fflush(stdout);
        }
    }
}

void makeRoundTrips() {
    const std::vector<std::string> everywhere = allScenes();
    QuietRun run;
    fmt::print("{:>6}{:>10}{:>7}{:>8}\n", "trip", "objects", "MB", "faults");
    for (int trip = 1; trip <= roundTripCount; ++trip) {
        for (const std::string& scene :
             {std::string("OpenWorld_Scene"), everywhere[trip % everywhere.size()], std::string("MainMenu_Scene")}) {
            run.loadScene(scene);
            run.wait(2);
            run.draw();
        }
        if (trip == 1 || trip % 5 == 0)
            fmt::print("{:>6}{:>10}{:>7.0f}{:>8}\n", trip, world().objectCount, residentMegabytes(), faultCount());
    }
}

const Benchmark soak("soak", "ten minutes of random play in every scene, for each of three seeds", soakEveryScene);
const Benchmark roundTrips("trips", "memory over fifty round trips: menu, city, each other scene in turn",
                           makeRoundTrips);

}  // namespace
}  // namespace kerb
