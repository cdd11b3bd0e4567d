/*
 * Checks the lines that tracks are built along: the circuits bend gently enough and keep clear of
 * themselves, and an open line can loop and run on straight.
 */
#include "content/scenes/race/circuits.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

TEST_F(EngineTest, EveryCircuitCanBeDrivenAndNeverRunsIntoItself) {
    constexpr float tightestRadius = 24, leastGap = 28;  // metres; the gap holds two verges and their barriers
    for (int venue = 0; venue < venueCount; ++venue) {
        const TrackLine& line = circuitAt(Venue(venue)).line;
        for (float here = 0; here < line.length(); here += 10) {
            SCOPED_TRACE(fmt::format("venue {} at {} m", venue, here));
            // Curvature is one over the radius, so 24 m allows about 0.042.
            ASSERT_LT(std::abs(line.curvatureAt(here)), 1 / tightestRadius);
            // Skips 100 m both ways round the lap, where the track is near itself by nature.
            for (float ahead = 100; ahead < line.length() - 100; ahead += 10) {
                ASSERT_GT(distance(line.at(here).position, line.at(here + ahead).position), leastGap);
            }
        }
    }
}

TEST(TrackLine, ALoopTurnsOverAndAnOpenTrackRunsOnPastItsEnd) {
    std::vector<TrackPoint> points = {{{0, 0, 0}}, {{0, 0, 20}}, {{0, 0, 30}}};
    addLoop(points, 15, 16);
    points.insert(points.end(), {{{16, 0, 40}}, {{16, 0, 60}}});
    const TrackLine line(points, TrackLine::Ends::Open);

    // About 30 m of straight lies on either side of the loop, so halfway along is its top, twice
    // the radius of 15 up.
    const Pose top = line.at(line.length() / 2);
    EXPECT_NEAR(top.position.y, 30, 1);
    EXPECT_LT((top.rotation * axis::up).y, -0.95f);
    EXPECT_TRUE(near(line.at(line.length() + 10).position, {16, 0, 70}, 0.05f));
}

}  // namespace
}  // namespace kerb
