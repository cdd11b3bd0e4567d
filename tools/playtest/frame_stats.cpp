/*
 * Turns the samples and sums in FrameStats into means, a percentile and a line of JSON, and reads
 * processor time and resident memory from the system. The two clocks give running totals, so a
 * caller reads one before and after the work and subtracts.
 */
#include "playtest/frame_stats.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <numeric>

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace kerb {
namespace {

double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace

float FrameStats::meanSimulationMs() const {
    return simulationMs.empty() ? 0
                                : std::reduce(simulationMs.begin(), simulationMs.end()) / float(simulationMs.size());
}

float FrameStats::worstSimulationMs(float percentile) const {
    if (simulationMs.empty()) return 0;
    std::vector<float> sorted = simulationMs;
    std::ranges::sort(sorted);
    // The product is cut to a whole index: of 200 samples, 0.99 * 199 = 197.01 picks sorted[197],
    // the third slowest. `percentile` must lie from 0 to 1.
    return sorted[std::size_t(percentile * float(sorted.size() - 1))];
}

std::string FrameStats::json() const {
    return fmt::format(
        R"({{"frames":{},"sim_ms_mean":{:.3f},"sim_ms_p99":{:.3f},"step_ms_mean":{:.3f},"render_ms_mean":{:.2f},)"
        R"("draw_calls":{},"triangles":{},"objects":{},"load_ms":{:.0f},"rss_mb":{:.1f},"faults":{}}})",
        simulationMs.size(), meanSimulationMs(), worstSimulationMs(), meanPhysicsStepMs(), meanDrawingMs(), drawCalls,
        triangles, world().objectCount, loadMs, residentMegabytes(), faultCount());
}

double threadMilliseconds() { return millisecondsOn(CLOCK_THREAD_CPUTIME_ID); }
double processMilliseconds() { return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID); }

float residentMegabytes() {
    long pages = 0, residentPages = 0;
    // statm counts in pages, the total size first and the resident part second, so `pages` is read
    // only to get past it.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return float(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace kerb
