// Every drag level, stunt level and jump course, driven to its finish by the keys.
#include "benchmark.h"
#include "content/scenes/modes/jump_courses.h"
#include "engine/platform/preferences.h"
#include "playtest/racer.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/standings/statistics.h"
#include "race/modes/stunt_jump.h"

namespace kerb {
namespace {

using namespace Pelto;

constexpr int levels = 10, courses = 3, jumpCars = 4;

// A quiet run that opens on a given scene with chosen preferences. They are written before the
// scene loads, so that whatever reads them while loading finds this visit's values.
class Visit : public QuietRun {
public:
    Visit(const char* scene, std::initializer_list<std::pair<const char*, int>> saved, const char* vehicle = "") {
        for (const auto& [key, value] : saved) prefs::setInt(key, value);
        // Written even when no vehicle is given, so an empty name replaces whatever was stored.
        prefs::setString("PlayerVehicle", vehicle);
        loadScene(scene);
        wait(0.1f);
    }
};

/// The player's time and the rival's.
std::pair<float, float> dragTimes(int level, float nitroFrom, const char* vehicle = "") {
    Visit visit("DragRace_Scene", {{"CurrentLevel", level}}, vehicle);
    const RaceManager& race = *RaceManager::instance;
    const Statistics &player = *race.player->get<Statistics>(), &rival = *race.RivalEnmeyObject->get<Statistics>();
    RaceUI::instance->StartCountDown(0);
    sprintByKeys(visit, nitroFrom, 60, [&] { return player.finishedRace; });
    // The rival gets at most 2.9 s more once the player's sprint has ended.
    visit.waitUntil(2.9f, [&] { return rival.finishedRace; });
    // Whoever has not finished counts as infinitely slow. The comparison with the rival then still
    // works: a player who never arrives loses, even if the rival does not arrive either.
    return {player.finishedRace ? player.totalTimeCounter : infinity,
            rival.finishedRace ? rival.totalTimeCounter : infinity};
}

const Benchmark drag("drag", "each drag level in the cheapest car, with and without the nitro", [] {
    for (int level = 0; level < levels; ++level) {
        // An infinite distance means that the nitro is never lit, and 0 that it is available from
        // the start. The rival's time comes from this run and serves as the mark for the boosted
        // run too, whose own rival time is dropped.
        const auto [plain, rival] = dragTimes(level, infinity);
        const float boosted = dragTimes(level, 0).first;
        fmt::print("level {:>2}: rival {:.2f} s; no nitro {:.2f} s; nitro {:.2f} s, {}\n", level + 1, rival, plain,
                   boosted, boosted < rival ? "wins" : "LOSES");
    }
    for (const char* vehicle : {"Pepper", "Longhorn", "Stinger", "Camaro Class C"}) {
        fmt::print("{}: no nitro {:.2f} s; nitro {:.2f} s\n", vehicle, dragTimes(0, infinity, vehicle).first,
                   dragTimes(0, 0, vehicle).first);
    }
});

/// How a run of the stunt race ended, and where.
struct SkyRun {
    // Both stay false when the sprint ends without a result, which is printed as STUCK.
    bool finished = false, fell = false;
    float seconds = 0, z = 0;
};

SkyRun skyRun(int level, int car, float nitroFrom) {
    Visit visit("StuntRace_Scene", {{"CurrentLevel", level}, {"PlayerVehicleInt", car}});
    const GameManager& result = *GameManager::instance;
    sprintByKeys(visit, nitroFrom, 150, [&] { return result.comflag || result.failfalg; });
    const Object& player = *result.currentplayer;
    // The figures are copied out while the visit is still alive, since the player belongs to its
    // scene.
    return {result.comflag, result.failfalg, player.get<Statistics>()->totalTimeCounter, player.position().z};
}

// Driven flat out without the nitro first; a car that does not make it tries again with the nitro lit, as a player
// would.
const Benchmark sky("sky", "each level of the stunt race, in a saloon, a van and a supercar", [] {
    constexpr float nitroFrom[] = {infinity, 300, 0};  // metres along the track
    for (int level = 0; level < levels; ++level) {
        fmt::print("level {:>2}:", level + 1);
        for (const int car : {0, 4, 25}) {
            SkyRun run;
            float lit = infinity;
            // Stops at the first start of the nitro that reaches the finish. A car that fails
            // without it but finishes with 300 is reported with "nitro from 300 m"; if all three
            // fail, the last try, lit from 0, is the one printed.
            for (const float from : nitroFrom) {
                run = skyRun(level, car, lit = from);
                if (run.finished) break;
            }
            fmt::print("  {} after {:.1f} s at z {:.0f}{};",
                       run.finished ? "finished"
                       : run.fell   ? "FELL"
                                    : "STUCK",
                       run.seconds, run.z, lit == infinity ? "" : fmt::format(", nitro from {:.0f} m", lit));
        }
        fmt::print("\n");
    }
});

const Benchmark jumps("jumps", "each jump course in each car, by how far past its sign the nitro is lit", [] {
    for (int course = 0; course < courses; ++course) {
        fmt::print("course {}:", course + 1);
        const float sign = nitroPoint(jumpTrack(course));
        // Offsets from the sign, in metres. With a sign at 400, -150 lights the nitro at 250, the
        // first entry lights it at 0, and infinity never does.
        for (const float afterSign : {-sign, -150.f, -40.f, 0.f, 50.f, 100.f, infinity}) {
            int landings = 0;
            for (int car = 0; car < jumpCars; ++car) {
                Visit visit("StuntOnHighWay_Scene", {{"StuntsMissions", course}, {"StuntsVehicles", car}});
                sprintByKeys(visit, sign + afterSign, 60, [] { return StuntModeHandler::instance->decided(); });
                // A landing is recognised by the reward left in the preferences, so the count
                // relies on that key being absent when a visit begins.
                landings += prefs::has("CurrentReward");
            }
            fmt::print("  {:+.0f} m: {}/{};", afterSign, landings, jumpCars);
        }
        fmt::print("\n");
    }
});

}  // namespace
}  // namespace kerb
