/*
 * Stages a gunfight in the city and reports what its frames cost in processor time. A script arms
 * the player and walks it to a busy spot, the waves are called in, and after eight more seconds of
 * play 900 frames are timed one by one. Drawing comes last, so it adds nothing to the simulation
 * times and still fills in the draw call and triangle counts.
 */
#include <ctime>

#include "benchmark.h"
#include "engine/core/log.h"
#include "kits/character/health.h"
#include "openworld/managers/game_manager.h"
#include "openworld/population/pedestrians.h"
#include "openworld/population/traffic_manager.h"
#include "openworld/population/waves.h"
#include "playtest/scratch_folder.h"
#include "playtest/script_player.h"

namespace kerb {
namespace {

const Benchmark riot("riot", "a gunfight with zombies and police at a busy junction, in processor time", [] {
    // Declared before the game, and so destroyed after it: the game's data folder is this one.
    const ScratchFolder data;
    HeadlessRun game({.engine = {.dataFolder = data.path()}});
    log::setEnabled(false);
    ScriptPlayer player(game);
    player.play(
        "scene OpenWorld_Scene\nwait 0.1\ntap Weapons\ntap Rifle\nplace Player \"Plaza Zone\"\ngo 11 11\nwait 10");
    MyGameManager& hub = *MyGameManager::instance;
    hub.Player->get<Health>()->maximum = 1e6;
    hub.RefilPlayerHealth();
    hub.mobileAiSpawner->SpawnZombieWave(8);
    hub.mobileAiSpawner->SpawnHeli();
    player.play("wait 8\nkey E down");
    fmt::print("{} cars, {} pedestrians, {} wanderers\n", AIContoller::manager->currentVehicles,
               PedistrianSpawnerHandler::instance->GetCurrentAiCount(), AIContoller::manager->currentHumans);

    std::vector<double> frames(900);
    double total = 0;
    for (double& milliseconds : frames) {
        const std::clock_t before = std::clock();
        game.frame();
        // The inner assignment stores this frame's time through the reference, and the same value
        // then joins the total.
        total += milliseconds = 1e3 * double(std::clock() - before) / CLOCKS_PER_SEC;
    }
    std::ranges::sort(frames);
    game.draw();
    // With 900 sorted frames the index is 900 * 99 / 100 = 891, so eight entries lie above the one
    // printed.
    fmt::print("simulation {:.2f} ms a frame, {:.2f} at the 99th percentile; {} draw calls, {} triangles\n",
               total / double(frames.size()), frames[frames.size() * 99 / 100], game.stats.drawCalls,
               game.stats.triangles);
});

}  // namespace
}  // namespace kerb
