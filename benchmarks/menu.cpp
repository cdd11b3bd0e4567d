/*
 * Taps through the menu scene, then prints the overlay's batch count and the processor time of
 * building the overlay, of a frame without drawing and of a drawn one, after one draw beforehand
 * that keeps the picture-taking out of the figures.
 */
#include "benchmark.h"
#include "engine/ui/ui_system.h"

namespace kerb {
namespace {

const Benchmark showroom("menu", "the showroom, which has the busiest interface", [] {
    QuietRun game;
    game.play("scene MainMenu_Scene\n wait 0.1\n tap Close\n tap Play\n wait 2");
    game.draw();  // takes the vehicles' pictures
    fmt::print("overlay batches: {}\n", ui::buildOverlay().batches.size());
    fmt::print("processor time for the overlay: {:.2f} ms\n", processorMilliseconds(200, ui::buildOverlay));
    fmt::print("for a frame without drawing: {:.3f} ms\n", processorMilliseconds(200, [&] { game.frame(); }));
    fmt::print("for drawing one: {:.0f} ms\n", processorMilliseconds(20, [&] { game.draw(); }));
});

}  // namespace
}  // namespace kerb
