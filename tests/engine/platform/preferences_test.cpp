/*
 * Checks that preferences survive restarts, damaged files, full disks and a killed process. Values
 * go in through prefs, and the tests then either restart the game and read them back or look at
 * the file through a second PreferenceStore. Failures are staged in the data folder itself, by
 * overwriting the file or by planting a link where the draft is written.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public EngineTest {
protected:
    const fs::path file = data.path() / "preferences.json";

    /// What a launch would find under `key` at this moment.
    JsonValue onDisk(std::string_view key) const {
        // A store of its own reads the folder afresh, so values that prefs holds but has not saved
        // do not show. A missing key gives a default JsonValue.
        PreferenceStore store;
        store.open(data.path());
        return store.find(key) ? *store.find(key) : JsonValue();
    }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    prefs::setInt("whole", -7);
    prefs::setFloat("real", 1);
    prefs::setString("text", "a \"b\"\né");
    game.restart();
    EXPECT_EQ(prefs::getInt("whole"), -7);
    EXPECT_EQ(prefs::getFloat("real"), 1);
    EXPECT_EQ(prefs::getString("text"), "a \"b\"\né");
    // A float of 1 must stay a float on disk: read back as a whole number, it would give 1 here
    // and not the fallback.
    EXPECT_EQ(prefs::getInt("real", 9), 9);
}

TEST_F(PreferencesTest, ChangesReachTheDiskWithoutBeingAsked) {
    prefs::setInt("coins", 1);
    wait(3.1f);
    EXPECT_EQ(onDisk("coins"), JsonValue(1LL));
    prefs::setInt("coins", 2);
    // Going to the background has to save at once, with no wait in between.
    play("background");
    EXPECT_EQ(onDisk("coins"), JsonValue(2LL));
}

TEST_F(PreferencesTest, OddValuesReadAsTheFallbackAndSpareTheRest) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // restart.
    std::ofstream(file) << R"({"huge": 99999999999, "list": [1], "none": null, "vast": 1e300, "coins": 5})";
    game.restart();
    for (const char* key : {"huge", "list", "none", "vast"}) {
        EXPECT_EQ(prefs::getInt(key, 3), 3) << key;
        EXPECT_EQ(prefs::getFloat(key, 3), 3) << key;
    }
    EXPECT_EQ(prefs::getInt("coins"), 5);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideForItsBackup) {
    for (const std::string damage : {R"({"coins": 2)", "", "[2]", "\xff\xfe{}"}) {
        // Each save moves the previous file to the backup. After 0, 1 and 2 the file holds 2 and
        // the backup 1, which is what must come back.
        for (const int coins : {0, 1, 2}) {
            prefs::setInt("coins", coins);
            prefs::save();
        }
        std::ofstream(file) << damage;
        game.restart();
        EXPECT_EQ(prefs::getInt("coins"), 1) << damage;
        EXPECT_EQ(readFile(file.string() + ".damaged"), damage);
    }
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileAndTheSaveIsTriedAgain) {
    prefs::setInt("coins", 1);
    prefs::save();
    const fs::path draft = file.string() + ".tmp";
    // Every write to /dev/full fails for lack of space, so the save breaks at its draft and never
    // gets to replace the real file.
    fs::create_symlink("/dev/full", draft);

    testing::internal::CaptureStderr();
    prefs::setInt("coins", 2);
    // Long enough for several tries, which together may log only one line.
    wait(10);
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    EXPECT_EQ(onDisk("coins"), JsonValue(1LL));

    fs::remove(draft);
    wait(3.1f);
    EXPECT_EQ(onDisk("coins"), JsonValue(2LL));
}

TEST_F(PreferencesTest, AFolderThatTakesNothingIsToldAtOnceAsTheLossOfProgress) {
    fs::create_symlink("/dev/full", file.string() + ".tmp");
    testing::internal::CaptureStderr();
    game.restart();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("error: progress cannot be saved: cannot write " + file.string()), 0) << log;
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
}

TEST_F(PreferencesTest, BeingKilledAtAnyMomentOfASaveLeavesTheOldValuesOrTheNew) {
    // Runs in the forked child and must never return, or the child would carry on with the rest of
    // the test.
    const auto countUpForEver = [&] {
        PreferenceStore store;
        store.open(data.path());
        for (long long count = std::get<long long>(*store.find("first")) + 1;; ++count) {
            store.set("first", count);
            store.set("last", count);
            store.save();
        }
    };
    prefs::setInt("first", 0);
    prefs::setInt("last", 0);
    // The long text stretches each write, giving a kill more chance to land in the middle of one.
    prefs::setString("in between", std::string(20000, 'x'));
    prefs::save();

    long long reached = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) countUpForEver();
        std::this_thread::sleep_for(std::chrono::microseconds(dice().integer(0, 12000)));
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the file is read.
        waitpid(saver, nullptr, 0);

        ASSERT_EQ(onDisk("first"), onDisk("last"));
        // Equal is allowed, as the child may die before its first save is done.
        ASSERT_GE(std::get<long long>(onDisk("first")), reached);
        ASSERT_FALSE(fs::exists(file.string() + ".damaged"));
        reached = std::get<long long>(onDisk("first"));
    }
}

}  // namespace
}  // namespace kerb
