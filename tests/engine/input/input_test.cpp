/*
 * Feeds raw key and touch events, or scripted ones, and checks what the game reads on the
 * following frames.
 */
#include "engine/input/input.h"
#include "kits/controls/actions.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, APressShorterThanAFrameIsStillSeen) {
    input::feed::key(Key::F, 1);
    // Down and up arrive before one frame, so the release has to be held back until the next or
    // the press would be lost.
    input::feed::key(Key::F, 0);
    input::feed::touchBegan(0, {5, 5});
    input::feed::touchEnded(0);
    frame();
    EXPECT_TRUE(input::pressed(actions::vehicle));
    EXPECT_EQ(input::touches().at(0).phase, Touch::Phase::Began);
    frame();
    EXPECT_TRUE(input::released(actions::vehicle));
    EXPECT_EQ(input::touches().at(0).phase, Touch::Phase::Ended);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    play("key D down\nwait 0.5");
    EXPECT_EQ(input::axis("Horizontal"), 1);
    play("background\nforeground\nwait 0.5");
    EXPECT_EQ(input::axis("Horizontal"), 0);
}

}  // namespace
}  // namespace kerb
