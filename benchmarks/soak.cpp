/*
 * Registers two endurance benchmarks that print object counts, resident memory and faults, so that
 * growth shows from row to row. The soak reads a plan from the arguments, then gives each scene
 * and seed a run of its own and lets the monkey play in turns. The round trips keep a single run
 * throughout and load three scenes a trip, so whatever a scene leaves behind can pile up. A
 * troubled soak throws only after its last run, whereas the trips just print their fault count.
 */
#include "benchmark.h"
#include "engine/core/numbers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "playtest/monkey.h"

namespace kerb {
namespace {

// The patience is both the length of one monkey turn and the step by which the soak counts time
// played.
constexpr int patienceSeconds = 20, roundTripCount = 50;

/// `[--seconds N] [--seeds N] [SCENE...]`: a shorter soak suits the sanitizers.
struct SoakPlan {
    int seconds = 600, seeds = 3;
    std::vector<std::string> scenes;  // or else every scene
};

SoakPlan planFromArguments() {
    SoakPlan plan;
    const std::vector<std::string>& arguments = benchmarkArguments();
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Points at the field that the flag fills, or is null when the argument is a scene's name.
        int* const number = *argument == "--seconds" ? &plan.seconds : *argument == "--seeds" ? &plan.seeds : nullptr;
        if (!number) {
            plan.scenes.push_back(*argument);
            continue;
        }
        // The end is checked first, so a flag that comes last is refused instead of reading beyond
        // the list.
        const std::optional<int> given = argument + 1 == arguments.end() ? std::nullopt : parseInt(argument[1]);
        if (!given || *given < 1) throw std::runtime_error("a positive whole number belongs after " + *argument);
        *number = *given;
        // Steps over the value, which would otherwise be taken for a scene on the next pass.
        ++argument;
    }
    // Names are checked before any run starts, so a misspelt one fails at once and not hours into
    // a soak.
    const std::vector<std::string> everywhere = allScenes();
    for (const std::string& scene : plan.scenes)
        if (std::ranges::find(everywhere, scene) == everywhere.end()) throw std::runtime_error("no scene " + scene);
    if (plan.scenes.empty()) plan.scenes = everywhere;
    return plan;
}

/// A monkey soon finds the way out of any scene, so it is brought back now and then. A dead end that the
/// watchdog finds is printed in place of the figures, and the soak goes on with the next seed; it fails at the end,
/// as any fault does.
void soakEveryScene() {
    const SoakPlan plan = planFromArguments();
    int troubled = 0;
    fmt::print("{:<24}{:>5}{:>7}{:>8}{:>9}{:>10}{:>9}{:>8}\n", "scene", "seed", "loads", "faults", "objects",
               "MB first", "MB last", "wall s");
    for (const std::string& scene : plan.scenes) {
        for (std::uint64_t seed = 1; seed <= std::uint64_t(plan.seeds); ++seed) {
            const auto started = std::chrono::steady_clock::now();
            QuietRun run({.engine = {.seed = seed}});
            int loads = 0;
            double firstMegabytes = 0;
            try {
                // Time goes in whole turns: 600 seconds make 30 of them, while 30 seconds make two
                // and so play for 40. A fault ends the run after the turn in which it is counted.
                for (int played = 0; played < plan.seconds && faultCount() == 0; played += patienceSeconds) {
                    if (scenes::activeName() != scene || played == 0) {
                        // Play may have left time slowed or stopped, and the scale is put back
                        // before the scene loads.
                        time::setScale(1);
                        run.loadScene(scene);
                        ++loads;
                    }
                    playLikeAMonkey(run, patienceSeconds);
                    // Read after the first turn, not straight after loading, so the figure
                    // includes what early play brings in.
                    if (played == 0) firstMegabytes = residentMegabytes();
                }
            } catch (const std::exception& error) {
                fmt::print("{:<24}{:>5}  {}, with these on screen:\n", scene, seed, error.what());
                // The run is declared outside the `try`, so it still holds the stuck scene when
                // its texts and controls are printed.
                run.play("print texts\nprint controls");
                ++troubled;
                continue;
            }
            // Adds one however many faults the run met, since it is runs that are counted.
            troubled += faultCount() > 0;
            fmt::print("{:<24}{:>5}{:>7}{:>8}{:>9}{:>10.0f}{:>9.0f}{:>8.0f}\n", scene, seed, loads, faultCount(),
                       world().objectCount, firstMegabytes, residentMegabytes(),
                       std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
            std::fflush(stdout);
        }
    }
    if (troubled > 0) throw std::runtime_error(fmt::format("{} of the runs met a fault or a dead end", troubled));
}

/// `[COUNT] [--undrawn]` trips, drawing each scene once a trip unless told not to.
void makeRoundTrips() {
    const std::vector<std::string> everywhere = allScenes();
    std::vector<std::string> arguments = benchmarkArguments();
    // Erasing the flag also leaves the count, if given, as the first argument, whichever order
    // they came in.
    const bool draws = std::erase(arguments, "--undrawn") == 0;
    const std::optional<int> count = arguments.empty() ? roundTripCount : parseInt(arguments[0]);
    if (!count || *count < 1) throw std::runtime_error("the trips are counted in positive whole numbers");
    QuietRun run;
    fmt::print("{:>6}{:>10}{:>7}{:>8}  {}\n", "trip", "objects", "MB", "faults", "slowest load since the last line");
    std::pair<float, std::string> slowest;
    for (int trip = 1; trip <= *count; ++trip) {
        // The middle scene moves on by one each trip. With 12 scenes, trip 1 takes index 1, trip
        // 12 takes index 0 and trip 13 starts again at 1.
        for (const std::string& scene :
             {std::string("OpenWorld_Scene"), everywhere[trip % everywhere.size()], std::string("MainMenu_Scene")}) {
            run.loadScene(scene);
            // Pairs compare by milliseconds first, so the name only settles ties.
            slowest = std::max(slowest, {run.stats.loadMs, scene});
            run.wait(2);
            if (draws) run.draw();
        }
        // Rows come at trips 1, 5, 10 and so on, and the row for trip 5 names the slowest load of
        // trips 2 to 5.
        if (trip == 1 || trip % 5 == 0) {
            fmt::print("{:>6}{:>10}{:>7.0f}{:>8}  {:.0f} ms, {}\n", trip, world().objectCount, residentMegabytes(),
                       faultCount(), slowest.first, slowest.second);
            std::fflush(stdout);
            slowest = {};
        }
    }
}

const Benchmark soak("soak", "ten minutes of random play in every scene, for each of three seeds", soakEveryScene);
const Benchmark roundTrips("trips",
                           "memory over fifty round trips: menu, city, each other scene in turn; --undrawn draws none",
                           makeRoundTrips);

}  // namespace
}  // namespace kerb
