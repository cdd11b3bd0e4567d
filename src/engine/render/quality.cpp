/*
 * Keeps the chosen level and the lamp cap in one run-state record and turns them into renderer
 * settings on request. The setters only clamp and store, so a change shows in the next call to
 * settings().
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <limits>

#include "engine/core/run_state.h"

namespace kerb::quality {
namespace {

struct Choice {
    Level level = Level::Medium;
    int lampLimit = std::numeric_limits<int>::max();
};

// Indexed by the number of the level, so the rows must stay in the order Low, Medium, High.
constexpr Settings levels[] = {
    // Only what stands on the ground close by casts, so that people and cars stand on it too.
    {.resolution = 0.75f,
     .samples = 1,
     .shadowMapSize = 768,
     .shadowRadius = 18,
     .largestCaster = 13,
     .faintestShadowing = 0.38f,
     .lamps = 2,
     .smallestDrawn = 8},
    {.resolution = 1,
     .samples = 1,
     .edgeFilter = true,
     .shadowMapSize = 1792,
     .shadowRadius = 46,
     .faintestShadowing = 0.38f,
     .lamps = 4,
     .smallestDrawn = 3},
    {.resolution = 1,
     .samples = 4,
     .shadowMapSize = 3072,
     .shadowRadius = 80,

     .lamps = 8,
     .smallestDrawn = 1},
};

}  // namespace

Level level() { return runState<Choice>().level; }
void setLevel(Level level) { runState<Choice>().level = std::clamp(level, Level::Low, Level::High); }
void setLampLimit(int count) { runState<Choice>().lampLimit = std::max(count, 0); }

Settings settings() {
    Settings settings = levels[int(level())];
    // The cap can only lower the count: at High, a cap of 3 gives 3 lamps and a cap of 20 leaves
    // 8.
    settings.lamps = std::min(settings.lamps, runState<Choice>().lampLimit);
    return settings;
}

}  // namespace kerb::quality
