#include "benchmark.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "playtest/monkey.h"

namespace kerb {
namespace {

constexpr int seeds = 3, soakSeconds = 600, patienceSeconds = 20, roundTripCount = 50;

/// The scenes named on the command line, or else every scene.
std::vector<std::string> chosenScenes() {
    const std::vector<std::string> everywhere = allScenes();
    for (const std::string& scene : benchmarkArguments())
        if (std::ranges::find(everywhere, scene) == everywhere.end()) throw std::runtime_error("no scene " + scene);
    return benchmarkArguments().empty() ? everywhere : benchmarkArguments();
}

/// A monkey soon finds the way out of any scene, so it is brought back now and then. A dead end that the
/// watchdog finds is printed in place of the figures, and the soak goes on with the next seed.
void soakEveryScene() {
    fmt::print("{:<24}{:>5}{:>7}{:>8}{:>9}{:>10}{:>9}{:>8}\n", "scene", "seed", "loads", "faults", "objects",
               "MB first", "MB last", "wall s");
    for (const std::string& scene : chosenScenes()) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            const auto started = std::chrono::steady_clock::now();
            QuietRun run({.engine = {.seed = seed}});
            int loads = 0;
            double firstMegabytes = 0;
            try {
                for (int played = 0; played < soakSeconds && faultCount() == 0; played += patienceSeconds) {
                    if (scenes::activeName() != scene || played == 0) {
                        time::setScale(1);
                        run.loadScene(scene);
                        ++loads;
                    }
                    playLikeAMonkey(run, patienceSeconds);
                    if (played == 0) firstMegabytes = residentMegabytes();
                }
            } catch (const std::exception& error) {
                fmt::print("{:<24}{:>5}  {}, with these on screen:\n", scene, seed, error.what());
                run.play("print texts\nprint controls");
                continue;
            }
            fmt::print("{:<24}{:>5}{:>7}{:>8}{:>9}{:>10.0f}{:>9.0f}{:>8.0f}\n", scene, seed, loads, faultCount(),
                       world().objectCount, firstMegabytes, residentMegabytes(),
                       std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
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
