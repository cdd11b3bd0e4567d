#include "content/scenes/race/race_events.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

// A grid on a tight bend starts half the field in the verge; two events on one stretch under one sky open on the
// same picture.
TEST_F(EngineTest, EveryEventLinesUpWhereItsGridFitsAndNoTwoOpenAlike) {
    constexpr float gentlest = 100, gridReach = 55, runOut = 20, apart = 150;  // metres
    const auto events = raceEvents();
    for (const RaceEvent& event : events) {
        SCOPED_TRACE(event.sceneName);
        const TrackLine& line = circuitAt(event.venue).line;
        for (float here = event.setting.start - gridReach; here < event.setting.start + runOut; here += 5)
            EXPECT_LT(std::abs(line.curvatureAt(here)), 1 / gentlest) << here << " m";
        for (const RaceEvent& other : events) {
            if (&other == &event || other.venue != event.venue) continue;
            const float gap = std::fmod(std::abs(other.setting.start - event.setting.start), line.length());
            if (std::min(gap, line.length() - gap) < apart)
                EXPECT_NE(other.setting.sky, event.setting.sky) << other.sceneName;
        }
    }
}

}  // namespace
}  // namespace kerb
