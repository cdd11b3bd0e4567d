#include "engine/scene/scenes.h"
#include "benchmark.h"
#include "engine/core/numbers.h"
#include "engine/input/input.h"

namespace kerb {
namespace {

constexpr int secondsPlayed = 12;

/// A fresh launch straight into the scene, holding "forward" all the while and drawing twice a second if asked to.
FrameStats visit(const std::string& scene, bool draws, float& megabytes) {
    QuietRun run;
    run.loadScene(scene);
    if (draws) run.draw();  // the first frame also compiles shaders and uploads meshes
    run.stats = {.loadMs = run.stats.loadMs};
    input::feed::key(Key::W, 1);

    FrameStats stats = run.stats;
    for (int halves = 0; halves < 2 * secondsPlayed && scenes::activeName() == scene; ++halves) {
        if (draws) run.draw();
        stats = run.stats;
        megabytes = residentMegabytes();
        run.wait(0.5f);
    }
    return stats;
}

void measureScenes() {
    struct Row {
        std::string scene;
        FrameStats simulated;
        float megabytes = 0;
    };
    // All the runs that do not draw come first: the graphics driver never gives its memory back.
    std::vector<Row> rows;
    for (const std::string& scene : allScenes()) {
        Row& row = rows.emplace_back(Row{scene});
        row.simulated = visit(scene, false, row.megabytes);
    }

    static constexpr char columns[] = "{:<28}{:>9}{:>9}{:>9}{:>9}{:>11}{:>7}{:>11}{:>7}\n";
    fmt::print(columns, "scene", "load ms", "sim ms", "p99 ms", "draw ms", "all cores", "calls", "triangles", "MB");
    for (const Row& row : rows) {
        float withDriver = 0;
        const FrameStats drawn = visit(row.scene, true, withDriver);
        fmt::print(columns, row.scene, fixed(row.simulated.loadMs, 0), fixed(row.simulated.meanSimulationMs(), 2),
                   fixed(row.simulated.worstSimulationMs(), 2), fixed(drawn.meanDrawingMs(), 1),
                   fixed(drawn.meanDrawingProcessorMs(), 0), drawn.drawCalls, drawn.triangles, fixed(row.megabytes, 0));
    }
}

const Benchmark everyScene("scenes", "load, simulation, drawing and memory of every scene", measureScenes);

}  // namespace
}  // namespace kerb
