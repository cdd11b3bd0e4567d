#pragma once

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/scene/template.h"
#include "playtest/scratch_folder.h"
#include "playtest/script_player.h"

namespace kerb {

/// An empty world with the game's keys, layers and assets. A fault fails the test, unless it is expected.
class EngineTest : public testing::Test {
protected:
    EngineTest() : EngineTest(false) {}
    explicit EngineTest(bool startsGame) : game({.engine = {.dataFolder = data.path()}, .startsGame = startsGame}) {}
    ~EngineTest() override { EXPECT_EQ(faultCount(), expectedFaults); }

    void frame() { game.frame(); }
    void wait(float seconds) { game.wait(seconds); }
    /// Lines of a playtest script.
    void play(const std::string& script) { player_.play(script); }

    ScratchFolder data;
    HeadlessRun game;
    int expectedFaults = 0;

private:
    ScriptPlayer player_{game};
};

/// The whole game on a fresh store, just after its start-up scene has loaded.
class GameTest : public EngineTest {
protected:
    GameTest() : EngineTest(true) {}
};

/// `EXPECT_TRUE(near(car.position(), {0, 0, 5}, 0.1f))`.
inline testing::AssertionResult near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace kerb
