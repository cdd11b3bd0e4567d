/*
 * Plays short highway levels from start to finish and checks what the player is paid, which level
 * opens next and which result stands. Each test describes a level, lets start() load the road and
 * wait until the player has the car, then moves time on with wait, cruise or a play script. It
 * reads the outcome back from prefs, from the DataHandler or from the scene's objects. Coins and
 * counters carry over between the starts of one test, so many checks compare with a value taken
 * beforehand.
 */
#include "engine/audio/audio_source.h"
#include "highway/assets.h"
#include "highway/on_the_highway.h"
#include "highway/results.h"
#include "highway/threats.h"
#include "kits/projectiles/gun.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

using HighwayFlowTest = OnTheHighway;

int coins() { return DataHandler::Instance->Currency(); }

TEST_F(HighwayFlowTest, PaysTheRewardOnceAndOpensOnlyTheNextLevel) {
    struct Case {
        int completed, played, completedAfter;
    };
    // A win raises the count when the level played is the next in line, so 0 becomes 1 and 13
    // becomes 14. Level 2 played again with 5 completed changes nothing. 14 stays at 14, the last
    // index that the menu reaches.
    for (const auto [completed, played, completedAfter] : {Case{0, 0, 1}, {5, 2, 5}, {13, 13, 14}, {14, 14, 14}}) {
        prefs::setInt(levelsCompletedKey, completed);
        const int before = coins();
        // Drive_mint is in seconds, so the level is won well within the two-second wait.
        start({.levelReward = 700, .Drive_mint = 1}, played);
        wait(2);
        EXPECT_EQ(coins() - before, 700);
        EXPECT_EQ(prefs::getInt(levelsCompletedKey), completedAfter);
    }
    // Four levels were won above, yet the counter stands at 2: it does not move with each win.
    EXPECT_EQ(DataHandler::Instance->Win10TimesHighwayRaceMode(), 2);
}

TEST_F(HighwayFlowTest, ALevelSkippedAfterADefeatStillCountsOnceWhenWon) {
    prefs::setInt(levelsCompletedKey, 3);
    start({.Drive_mint = 2}, 3);
    flow().LevelFAilecustom(0);
    wait(0.1f);
    // Skipping the next level in line opens the one after it, as a win would: 3 becomes 4.
    flow().Skip_level_onsuccess();
    EXPECT_EQ(prefs::getInt(levelsCompletedKey), 4);

    const int before = DataHandler::Instance->Win10TimesHighwayRaceMode();
    // The skip was no win, so the first real win still moves the race counter. The second must
    // not: before is taken once, outside the loop, so the difference has to stay at 1.
    for (const char* win : {"first", "second"}) {
        start({.Drive_mint = 1}, 3);
        wait(2);
        EXPECT_EQ(DataHandler::Instance->Win10TimesHighwayRaceMode() - before, 1) << "after the " << win << " win";
    }
    EXPECT_EQ(prefs::getInt(levelsCompletedKey), 4);
}

TEST_F(HighwayFlowTest, ALevelOfNearMissesSpeedOrShootingWaitsForItsObjective) {
    start({.shootCars = 1});
    cruise(100, 2);
    EXPECT_TRUE(flow().gameplayCanvas->enabled()) << "a time limit of 0 is none";

    start({.TopSpeed = 150});
    // 140 km/h held for a full second falls short of the 150 asked for, while 0.2 seconds at 155
    // is enough.
    cruise(140, 1);
    EXPECT_FALSE(flow().isComplete);
    cruise(155, 0.2f);
    EXPECT_TRUE(flow().isComplete);

    start({.CloseCalls = 2});
    for (const bool done : {false, true}) {
        // The car is placed 2.3 to the side, near enough to count as a close call without a crash.
        // At 120 km/h, about 33 m/s, the 6 ahead are covered in under 0.2 seconds. One pass of the
        // two required leaves the level open.
        putTraffic(0, {2.3f, 0, 6}).maximumSpeed = 0;
        cruise(120, 1);
        EXPECT_EQ(flow().isComplete, done);
    }

    start({.Drive_Km = 1});
    EXPECT_EQ(Mivo_QuellonProperties::Instance()._minimumSpeedForHighSpeed, 150) << "it carries over";
}

TEST_F(HighwayFlowTest, TheFirstResultStands) {
    start({.Drive_mint = 2});
    // The crash comes while cruising for 1.5 seconds, before the two that would win. The script
    // then waits past the two seconds, so a clock still running would show as a win.
    putTraffic(0, {0, 0, 30});
    cruise(150, 1.5f);
    play("until 1 text \"Level Failed\"\nwait 1.5");
    EXPECT_FALSE(flow().isComplete) << "the clock ran on after the crash";

    start({.Drive_mint = 1});
    // The same in the other order: the level is won after one second, and the crash comes later.
    wait(1.1f);
    putTraffic(0, {0, 0, 8});
    cruise(150, 1.2f);
    play("expect text \"Level Complete\"\nexpect no text \"Level Failed\"");
}

TEST_F(HighwayFlowTest, ABombRunningOutAfterTheWinLeavesTheWin) {
    start({.racetype = RaceType::bombmode, .Drive_mint = 1});
    cruise(100, 1.2f);
    ASSERT_TRUE(flow().isComplete);
    // The bomb is nearly spent and the car slow, so that it can run out while the win is already
    // on show.
    player().bombHealth = 1;
    cruise(40, 0.3f);
    EXPECT_FALSE(player().gameOver);
    EXPECT_FALSE(flow().skiplevelbtn->activeSelf());
}

TEST_F(HighwayFlowTest, TheCarStopsSteeringAtGameOver) {
    start({.Drive_Km = 9});
    cruise(100, 0.5f);
    // The key stays down through the game over, so a steering input of 0 shows that the car
    // ignores it, not that it was let go.
    play("key D down\nwait 0.3");
    player().OnGameOver();
    wait(0.5f);
    EXPECT_EQ(player().carController->steerInput, 0);
    play("key D up");
}

TEST_F(HighwayFlowTest, TheCarCarriesABombOnlyInBombMode) {
    for (const RaceType type : {RaceType::oneway, RaceType::bombmode}) {
        start({.racetype = type, .Drive_Km = 9});
        // Search::All is needed because the bomb's object is inactive in a one-way race, and the
        // result is dereferenced at once.
        EXPECT_EQ(player().object().getInChildren<Mivo_Bomb>(Search::All)->object().active(),
                  type == RaceType::bombmode);
    }
}

TEST_F(HighwayFlowTest, APlayLeftOrLostStopsAtOnce) {
    const int before = coins();
    start({.levelReward = 700, .Drive_mint = 1});
    // The player leaves before the one second is up, and the wait outlasts it, so a clock that ran
    // on would pay 700.
    flow().MainMenu();
    wait(2);
    EXPECT_EQ(coins(), before) << "nothing is won behind the loading panel";

    start({.shootCars = 1});
    int shots = 0;
    findFirst<Gun>()->fired.add([&] { ++shots; });
    flow().fire(true);
    wait(0.5f);
    ASSERT_GT(shots, 0);
    flow().LevelFAilecustom(0);
    wait(0.1f);
    // The count starts again a moment after the defeat, so shots already under way do not matter.
    // fire(false) is not called: the defeat itself has to silence the gun.
    shots = 0;
    wait(1);
    EXPECT_EQ(shots, 0) << "the guns stop with the play";
}

TEST_F(HighwayFlowTest, RunningOutOfTimeEndsThePlay) {
    start({.Drive_Km = 5, .timeWithKm = 2});
    play("wait 1.9\nexpect no text \"Level Failed\"\nuntil 1 text \"Level Failed\"");

    start({.racetype = RaceType::timetrial, .Drive_Km = 5});
    // A time trial runs on the player's own timeLeft. It has to stop at exactly 0 and not run
    // below it.
    player().timeLeft = 0.5f;
    play("until 2 text Results");
    EXPECT_EQ(player().timeLeft, 0);
}

TEST_F(HighwayFlowTest, TheResultsPayOnceAndKeepTheBestScore) {
    prefs::setInt("bestScoreOneWay", 5000);
    prefs::setInt(levelsCompletedKey, 9);
    start({.Drive_Km = 5}, 3);
    const int before = coins(), gems = DataHandler::Instance->DiamondsEarned();
    player().distance = 1.234f;
    player().nearMisses = 3;
    player().opposideDirectionTotal = 2.6f;
    player().trafficDestroyed = 2;
    player().OnGameOver();
    wait(6);
    // The four figures set above are worth 163 coins together.
    EXPECT_EQ(coins() - before, 98 + 30 + 20 + 15);
    const Mivo_GameOverPanel& panel = *findFirst<Mivo_GameOverPanel>();
    int rows = 0;
    // Each row is read back from its label, so a row rounded differently from the sum paid would
    // make the total miss 163.
    for (const Ref<Label>& row : {panel.totalDistanceMoney, panel.totalNearMissMoney, panel.totalDestroyedMoney,
                                  panel.totalOverspeedMoney, panel.totalOppositeDirectionMoney})
        rows += std::stoi(row->text);
    EXPECT_EQ(rows, 163) << "the rows add up to the total";
    play("expect text 163");
    const int bonus = DataHandler::Instance->DiamondsEarned() - gems;
    EXPECT_TRUE(bonus >= 1 && bonus <= 4);
    EXPECT_EQ(prefs::getInt("bestScoreOneWay"), 5000);
    EXPECT_EQ(prefs::getInt("TotalPlayedCount"), 1);

    // Level 3 was played with 9 completed. Storing the played level plus one would take the count
    // back to 4.
    flow().Skip_level_onsuccess();
    EXPECT_EQ(prefs::getInt(levelsCompletedKey), 9) << "skipping an old level must not lock the later ones";
    play("until 8 scene MainMenu_Scene");
    EXPECT_FALSE(audio::listenerPaused());
}

TEST_F(HighwayFlowTest, AStrangeCarIndexGivesTheFirstCarAndTheClockReadsMinutes) {
    DataHandler::Instance->SelectedPlayerCarIndex.set(23);
    start({.Drive_mint = 120, .DriveMint_withoutSpeed = 120});
    EXPECT_EQ(player().object().origin(), Mivo_PlayerCars::Instance().cars[0].playerCar);
    // 75 seconds read as 1:15, and the goal of 120 as 02:00: the first figure has no leading zero,
    // the second has one.
    player().highSpeedTotal_wothoutTopSpeed = 75;
    play("wait 0.1\nexpect text \"Drive 1:15 / 02:00 Min\"");
}

}  // namespace
}  // namespace kerb
