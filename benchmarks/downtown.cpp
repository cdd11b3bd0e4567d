/*
 * Drives a car from home to Grand Avenue and then up it, drawing at each of 27 stops from z = -170
 * to 220. Every stop is drawn twice: the first draw takes the uploads, and the second is timed by
 * the frame statistics and by the processor clock.
 */
#include <ctime>

#include "benchmark.h"
#include "engine/core/log.h"
#include "playtest/scratch_folder.h"
#include "playtest/script_player.h"

namespace kerb {
namespace {

const Benchmark downtown("downtown", "the whole city at 1280 × 720, driving from home and up Grand Avenue", [] {
    const ScratchFolder data;
    HeadlessRun game({.engine = {.dataFolder = data.path()}});
    log::setEnabled(false);
    ScriptPlayer player(game);
    player.play(
        "scene OpenWorld_Scene\nwait 0.5\ngo to \"Meridian Door\"\ntap \"Get In\"\nwait 3\ngo -133 -202\ngo 1 -200");
    game.draw();  // the first frame compiles the shaders
    // Keeps the load time while clearing the rest, so that the journey here and the shader
    // compilation stay out of the averages.
    const float loadMs = std::exchange(game.stats, {}).loadMs;

    std::clock_t processorTime = 0;
    for (int north = -170; north <= 220; north += 15) {
        player.play(fmt::format("go 0 {}", north));
        game.draw();  // uploads what has come into view
        // Clears the drawing figures alone; simulation time and the highest counts go on gathering
        // over the whole avenue.
        game.stats.drawingMs = game.stats.framesDrawn = 0;
        const std::clock_t before = std::clock();
        game.draw();
        processorTime = std::max(processorTime, std::clock() - before);
        fmt::print("{:.0f} ", game.stats.meanDrawingMs());
    }
    fmt::print(
        "ms to draw\nload {:.0f} ms; simulation {:.2f} ms a frame; at the most {} draw calls, {} triangles and "
        "{:.0f} ms of processor time to draw\n",
        loadMs, game.stats.meanSimulationMs(), game.stats.drawCalls, game.stats.triangles,
        1e3 * double(processorTime) / CLOCKS_PER_SEC);
});

}  // namespace
}  // namespace kerb
