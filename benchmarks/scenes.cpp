#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "benchmark.h"
#include "engine/core/numbers.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace kerb {
namespace {

constexpr int secondsPlayed = 12;

/// The figures of one visit, plain enough to pass from a child process through a pipe.
struct Visit {
    float loadMs = 0, simulationMs = 0, worstSimulationMs = 0, drawingMs = 0, drawingProcessorMs = 0;
    int drawCalls = 0, triangles = 0;
    float megabytes = 0;  // resident at the end
};

/// A fresh launch straight into the scene, holding "forward" all the while and drawing twice a second if asked to.
Visit visit(const std::string& scene, bool draws) {
    QuietRun run;
    run.loadScene(scene);
    if (draws) run.draw();  // the first frame also compiles shaders and uploads meshes
    run.stats = {.loadMs = run.stats.loadMs};
    input::feed::key(Key::W, 1);

    FrameStats stats = run.stats;
    float megabytes = 0;
    for (int halves = 0; halves < 2 * secondsPlayed && scenes::activeName() == scene; ++halves) {
        if (draws) run.draw();
        stats = run.stats;
        megabytes = residentMegabytes();
        run.wait(0.5f);
    }
    return {stats.loadMs,
            stats.meanSimulationMs(),
            stats.worstSimulationMs(),
            stats.meanDrawingMs(),
            stats.meanDrawingProcessorMs(),
            stats.drawCalls,
            stats.triangles,
            megabytes};
}

/// Each visit in a process of its own, so that its memory is its own and not what the scenes before it left.
Visit visitAlone(const std::string& scene, bool draws) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        close(pipeEnds[0]);
        int status = 1;
        try {
            const Visit figures = visit(scene, draws);
            status = write(pipeEnds[1], &figures, sizeof figures) == sizeof figures ? 0 : 1;
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", scene, error.what());
        }
        _exit(status);
    }
    close(pipeEnds[1]);
    Visit figures;
    const bool read = ::read(pipeEnds[0], &figures, sizeof figures) == sizeof figures;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the visit to " + scene + " failed");
    return figures;
}

void measureScenes() {
    const std::vector<std::string>& chosen = benchmarkArguments();
    static constexpr char columns[] = "{:<28}{:>9}{:>9}{:>9}{:>9}{:>11}{:>7}{:>11}{:>7}{:>9}\n";
    fmt::print(columns, "scene", "load ms", "sim ms", "p99 ms", "draw ms", "all cores", "calls", "triangles", "MB",
               "MB drawn");
    for (const std::string& scene : chosen.empty() ? allScenes() : chosen) {
        const Visit simulated = visitAlone(scene, false), drawn = visitAlone(scene, true);
        fmt::print(columns, scene, fixed(simulated.loadMs, 0), fixed(simulated.simulationMs, 2),
                   fixed(simulated.worstSimulationMs, 2), fixed(drawn.drawingMs, 1), fixed(drawn.drawingProcessorMs, 0),
                   drawn.drawCalls, drawn.triangles, fixed(simulated.megabytes, 0), fixed(drawn.megabytes, 0));
        std::fflush(stdout);
    }
}

const Benchmark everyScene("scenes", "load, simulation, drawing and memory of every scene, or of those named",
                           measureScenes);

}  // namespace
}  // namespace kerb
