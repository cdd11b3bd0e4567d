#include <ctime>

#include "benchmark.h"
#include "engine/ui/ui_system.h"
#include "playtest/script_player.h"

namespace kerb {
namespace {

/// Of every thread, so it tells on a busy machine too.
double processorMilliseconds(int repeats, const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    for (int i = 0; i < repeats; ++i) work();
    return double(std::clock() - start) * 1000 / CLOCKS_PER_SEC / repeats;
}

const Benchmark showroom("menu", "the showroom, which has the busiest interface", [] {
    HeadlessRun game({});
    ScriptPlayer(game).play("scene MainMenu_Scene\n wait 0.1\n tap Close\n tap Play\n wait 2");
    game.draw();  // takes the vehicles' pictures
    fmt::print("overlay batches: {}\n", ui::buildOverlay().batches.size());
    fmt::print("processor time for the overlay: {:.2f} ms\n", processorMilliseconds(200, ui::buildOverlay));
    fmt::print("for a frame without drawing: {:.3f} ms\n", processorMilliseconds(200, [&] { game.frame(); }));
    fmt::print("for drawing one: {:.0f} ms\n", processorMilliseconds(20, [&] { game.draw(); }));
});

}  // namespace
}  // namespace kerb
