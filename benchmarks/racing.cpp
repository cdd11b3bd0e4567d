// Whole races, with an AI driver or a script of keys in the player's vehicle.
#include "benchmark.h"
#include "content/scenes/race/race_events.h"
#include "engine/platform/preferences.h"
#include "engine/scene/find.h"
#include "kits/layers.h"
#include "playtest/racer.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/standings/statistics.h"

namespace kerb {
namespace {

using namespace Pelto;

constexpr int laps = 3, seeds = 3;
constexpr float patience = 400;  // seconds

struct Outcome {
    int racers = 0, finishers = 0, respawns = 0;
    // Starts at infinity, so that the first racer's best lap replaces it.
    float bestLap = infinity, meanLap = 0, playersLap = 0;
    float timesRealTime = 0;
};

void start(HeadlessRun& run, const RaceEvent& event) {
    run.loadScene(event.sceneName);
    run.wait(0.1f);
    // Hands the player's vehicle to the AI before the countdown is cut to nothing. The player
    // exists only once the scene is loaded, so the order of these calls matters.
    RaceManager::instance->player->get<Statistics>()->AIMode();
    RaceUI::instance->StartCountDown(0);
}

Outcome race(const RaceEvent& event, const char* difficulty, int seed, const char* vehicle = "") {
    QuietRun run({.engine = {.seed = std::uint64_t(seed)}});
    // The preferences are set once the run exists and before start() loads the scene, so that the
    // race is set up with them.
    prefs::setString("AiDifficulty", difficulty);
    prefs::setString("PlayerVehicle", vehicle);
    prefs::setInt("Laps", laps);
    start(run, event);

    const std::vector<Ref<Statistics>> field = findAll<Statistics>();
    Outcome outcome{.racers = int(field.size())};
    // Remembers for each racer, in the order of the field, whether it was on the non-colliding
    // layer at the last check.
    std::vector<bool> passingThrough(field.size());
    const auto before = std::chrono::steady_clock::now();
    // Ends when every racer has finished or after 400 s, whichever comes first, so a stuck racer
    // cannot hold up the benchmark for good.
    run.waitUntil(patience, [&] {
        for (std::size_t i = 0; i < field.size(); ++i) {
            const bool now = field[i]->object().layer() == layers::ignoreCollision;
            // Counts only the change onto that layer. A racer that stays on it for 30 checks in a
            // row adds one respawn, not 30.
            outcome.respawns += now && !passingThrough[i];
            passingThrough[i] = now;
        }
        return std::ranges::all_of(field, [](const Ref<Statistics>& racer) { return racer->finishedRace; });
    });
    // Simulated seconds divided by the wall-clock seconds spent waiting for them: 200 s of racing
    // in 4 s comes to 50.
    outcome.timesRealTime =
        time::sinceSceneLoad() / std::chrono::duration<float>(std::chrono::steady_clock::now() - before).count();

    for (const Ref<Statistics>& racer : field) {
        // The mean over all the laps of the race, whether or not the racer finished: 270 s over
        // three laps gives 90.
        const float lap = racer->totalTimeCounter / float(RaceManager::instance->totalLaps);
        outcome.finishers += racer->finishedRace;
        outcome.bestLap = std::min(outcome.bestLap, racer->bestLapCounter);
        // The player's lap is kept apart and the others are averaged. In a field of eight each
        // opponent adds a seventh of its lap; with the player alone the division is never reached.
        racer->isPlayer() ? outcome.playersLap = lap : outcome.meanLap += lap / float(field.size() - 1);
    }
    return outcome;
}

void report(std::string_view title, std::string_view variant, const Outcome& outcome) {
    fmt::print(
        "{:<17}{:<16} {}/{} finish, {} respawns; laps: best {:.1f} s, opponents {:.1f} s, player's vehicle {:.1f} s; "
        "{:.0f}x real time\n",
        title, variant, outcome.finishers, outcome.racers, outcome.respawns, outcome.bestLap, outcome.meanLap,
        outcome.playersLap, outcome.timesRealTime);
}

const Benchmark racing("racing",
                       "eight AI racers over three laps of each circuit, at two difficulties and on several seeds", [] {
                           // Takes the events from the front of the list, which must hold at least
                           // venueCount of them.
                           for (const RaceEvent& event : raceEvents().first(venueCount)) {
                               for (const char* difficulty : {"Easy", "Hard"}) {
                                   for (int seed = 1; seed <= seeds; ++seed)
                                       report(event.title, fmt::format("{}, seed {}", difficulty, seed),
                                              race(event, difficulty, seed));
                               }
                           }
                       });

const Benchmark fields("fields", "the same with the formula cars, the motorbikes and the showroom's fastest car", [] {
    for (const RaceEvent& event : raceEvents()) {
        if (event.type != RaceType::Circuit) continue;
        // Only events entered with one's own vehicle get the fast car. For the others the name
        // stays empty, and so does the variant column of the report.
        const char* vehicle = event.entry == RaceEvent::Entry::OwnVehicle ? "Camaro Class C" : "";
        report(event.title, vehicle, race(event, "Medium", 1, vehicle));
    }
});

/// The physics step of a full field in mid-race, with an AI driver in the player's car too: the processor time of
/// the game's thread over a minute of racing, measured `seeds` times.
const Benchmark steps("steps", "the cost of a physics step among a full field of racers, on each circuit", [] {
    constexpr float settling = 8, measured = 60;  // seconds
    for (const RaceEvent& event : raceEvents()) {
        if (event.type != RaceType::Circuit || event.racers < 8) continue;
        for (int seed = 1; seed <= seeds; ++seed) {
            // A new run for each seed, so that nothing carries over from the race before.
            QuietRun run({.engine = {.seed = std::uint64_t(seed)}});
            prefs::setInt("Laps", laps);
            start(run, event);
            run.wait(settling);
            // Clears what loading and the first 8 s have added, so that the means cover only the
            // minute that follows.
            run.stats = {};
            run.wait(measured);
            fmt::print("{:<17}seed {}: {} racers, {:.3f} ms a physics step, simulation {:.2f} ms a frame\n",
                       event.title, seed, findAll<Statistics>().size(), run.stats.meanPhysicsStepMs(),
                       run.stats.meanSimulationMs());
            // Shows each line as soon as it is measured, even when the output goes to a file or a
            // pipe.
            std::fflush(stdout);
        }
    }
});

/// The player's place, in the starter car and by the keys, cornering at `grip` m/s².
int placeAt(const RaceEvent& event, float grip, int seed) {
    QuietRun run({.engine = {.seed = std::uint64_t(seed)}});
    run.loadScene(event.sceneName);
    run.wait(0.1f);
    // The player is not switched to the AI here, as start() would do, because the keys are to
    // drive it.
    RaceUI::instance->StartCountDown(0);
    const Statistics& player = *RaceManager::instance->player->get<Statistics>();
    // Also gives up after the patience runs out, and the rank is then the one held at that moment.
    raceByKeys(run, grip, patience, [&] { return !player.stillRacing(); });
    return player.rank;
}

const Benchmark placings("placings", "where a timid, a fair and a bold driver finish in each event, on several seeds",
                         [] {
                             for (const RaceEvent& event : raceEvents()) {
                                 if (event.type == RaceType::TimeTrial) continue;
                                 fmt::print("{:<17}", event.title);
                                 // The grip limits the speed in bends: with v² / r, a bend of 50 m
                                 // radius allows about 23 m/s at 11 and 30 m/s at 18.
                                 for (const auto& [driver, grip] :
                                      {std::pair{"timid", 11.f}, {"fair", 15.f}, {"bold", 18.f}}) {
                                     fmt::print("  {}:", driver);
                                     for (int seed = 1; seed <= seeds; ++seed)
                                         fmt::print(" {}", placeAt(event, grip, seed));
                                 }
                                 fmt::print("\n");
                             }
                         });

const Benchmark circuits("circuits", "the drawing of a lap of each full-grid race, from the back of the field", [] {
    constexpr int glances = 30;
    for (const RaceEvent& event : raceEvents()) {
        if (event.type != RaceType::Circuit) continue;
        QuietRun run;
        start(run, event);
        run.draw();  // compiles the shaders
        // Resets the figures after the first drawing and refers to the run's own stats, so that
        // the values printed below include everything the loop adds.
        const FrameStats& stats = run.stats = {};
        // Thirty drawings, two simulated seconds apart, spread over a minute of the race.
        for (int i = 0; i < glances; ++i) {
            run.wait(2);
            run.draw();
        }
        fmt::print(
            "{:<17}at the most {} draw calls and {} triangles; {:.0f} ms at best, {:.0f} ms on all cores together\n",
            event.title, stats.drawCalls, stats.triangles, stats.quickestDrawingMs, stats.meanDrawingProcessorMs());
    }
});

}  // namespace
}  // namespace kerb
