#include "content/scenes/race/race_events.h"
#include "engine/scene/resources.h"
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

// The city's phone lists every event with its picture. Until the picture is taken, the event asks for no more of its
// circuit than the line, which costs nothing beside the circuit's scenery; and it frames the same spot on it.
TEST_F(EngineTest, AnEventsPictureBuildsNoCircuitUntilItIsTaken) {
    for (const RaceEvent& event : raceEvents()) EXPECT_TRUE(pictureOf(event)->sitting) << event.sceneName;
    for (const char* circuit : {"Circuits/Desert", "Circuits/Egyptian", "Circuits/Stadium"})
        EXPECT_FALSE(resources::load<Circuit>(circuit)) << circuit;

    for (const RaceEvent& event : raceEvents()) {
        const float spot = event.setting.start + 28;
        EXPECT_EQ(lineAt(event.venue).at(spot).position, circuitAt(event.venue).line.at(spot).position)
            << event.sceneName;
    }
}

}  // namespace
}  // namespace kerb
