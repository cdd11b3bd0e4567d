/*
 * Plays the real start-up, from the splash scene to the main menu, and checks what has to survive
 * it. Scripts drive the game by time, taps and trips to the background, while the tests look at
 * the lasting objects, the time scale and the preferences on disk. The loading screen is tested
 * apart, in an empty world.
 */
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "services/ad_pacing.h"
#include "shell/app_state_manager.h"
#include "shell/data_handler.h"
#include "shell/loading_screen.h"
#include "shell/splash_handler.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

class StartUpTest : public GameTest {
protected:
    // The game has already loaded its first scene by now, as the base constructor runs first; the
    // answer is stored before a test plays any frames.
    StartUpTest() { prefs::setInt("AdConsent", 1); }
};

// Refusal must not lengthen the splash: it still shows at 5.3 s and the menu comes by 5.7 s.
TEST_F(StartUpTest, RefusedPermissionsAreAskedForOnceAndHoldNothingUp) {
    game.device.grantsPermissions = false;
    play("wait 5.3\nexpect scene Splash_Scene\nuntil 0.4 scene MainMenu_Scene");
    EXPECT_EQ(game.device.permissionRequests.size(), 2u);
    EXPECT_EQ(game.device.permissionRequests.count("android.permission.POST_NOTIFICATIONS"), 1u);
}

// The ad comes between 12.5 and 13.5 s of a 20 s splash. The 30 s it stays open don't count: after
// it closes, the splash still runs for the 6.5 to 7.5 s that were left.
TEST_F(StartUpTest, ASlowSplashShowsOneAppOpenAdAndWaitsForIt) {
    findFirst<InitialSceneHandler>()->Sdelay = 20;
    frame();
    TimerChecker::instance->AdsTimer = 1;
    play(R"(
        wait 12.5
        expect no text "App-open ad"
        until 1 text "App-open ad"
        wait 30
        tap "Close Ad"
        wait 6.5
        expect scene Splash_Scene
        until 1 scene MainMenu_Scene)");
}

// Loading the splash again would bring a second store and manager. Only the first of each may
// remain, and the manager must still answer to the background.
TEST_F(StartUpTest, TheLastingObjectsOutliveASecondSplash) {
    const Ref<DataHandler> first = DataHandler::Instance;
    const Ref<AppStateManager> firstManager = AppStateManager::instance;
    play("scene Splash_Scene\nwait 1");
    EXPECT_EQ(findAll<DataHandler>(), std::vector{first});
    EXPECT_EQ(findAll<AppStateManager>(), std::vector{firstManager});
    play("background\nexpect timescale 0\nforeground\nexpect timescale 1");
}

TEST_F(StartUpTest, ComingBackRunsPlayOnUnlessTheGameItselfHadStoppedIt) {
    // Scale before leaving, scale set while away if any, and scale expected on return. Slow motion
    // of 0.1 comes back as 1, but a pause of 0 stays. A scale set while away decides instead: 0
    // keeps the game paused and 1 lets it run.
    struct Case {
        float before;
        std::optional<float> meanwhile;
        float after;
    };
    play("wait 0.5\nscene MainMenu_Scene");  // once the consent step has had its answer
    for (const Case& trip : {Case{1, {}, 1}, Case{0.1f, {}, 1}, Case{0, {}, 0}, Case{1, 0, 0}, Case{0, 1, 1}}) {
        time::setScale(trip.before);
        play("background");
        if (trip.meanwhile) time::setScale(*trip.meanwhile);
        // Even a scale of 1 set while away must not start time before the return.
        play("wait 0.1\nexpect timescale 0\nforeground");
        EXPECT_EQ(time::scale(), trip.after) << "from " << trip.before;
    }
}

TEST_F(StartUpTest, TheStoreHasItsDefaultsAndSavesAnUnlockAtOnce) {
    DataHandler& store = *DataHandler::Instance;
    EXPECT_EQ(store.GetDamageStatusVehicles(99), 150);
    store.Currency.add(10);
    EXPECT_EQ(prefs::getInt("Currency"), 510);
    // 510 plus INT_MAX would overflow, so the sum stops at INT_MAX.
    store.Currency.add(INT_MAX);
    EXPECT_EQ(store.Currency(), INT_MAX);

    store.WonInDesert.set(1);
    store.WonInStadium.set(2);
    // With 1 and 2 stored, the answer is neither their sum, 3, nor the number of maps with a
    // value, 2.
    EXPECT_EQ(store.WinInAllMapsInCircuitMode(), 1);

    store.SetUnlockedVehicles("Pepper");
    // The file is read with no frame in between, so the call itself must have written it.
    EXPECT_NE(readFile(data.path() / "preferences.json")->find("PepperUnlocked"), std::string::npos);
}

TEST_F(EngineTest, ALoadingScreenShowsItsPicturesInTurnUntilItsPanelGoes) {
    const auto loadingScreen = [](std::vector<Sprite> pictures) -> LoadingScreen& {
        Object& panel = Object::create("Panel");
        auto& screen = panel.add<LoadingScreen>();
        screen.loadingRenderImage = panel.add<Image>();
        screen.loadingRenderSprites = std::move(pictures);
        return screen;
    };
    LoadingScreen &cycling = loadingScreen({icon("map"), icon("home"), icon("flag")}),
                  &stopped = loadingScreen({icon("map"), icon("home")}), &bare = loadingScreen({});
    // Each reading is followed by 2.5 s, the last one too, so the next call carries on in step.
    const auto shown = [&](int pictures) {
        std::string seen;
        for (int i = 0; i < pictures; ++i, wait(2.5f)) seen += cycling.loadingRenderImage->sprite.icon + ' ';
        return seen;
    };
    wait(1);  // between the changes, which come every 2.5 s
    stopped.setEnabled(false);
    // Readings at 1, 3.5, 6 and 8.5 s fall between the changes at 2.5, 5 and 7.5 s.
    EXPECT_EQ(shown(4), "map home flag map ");
    cycling.object().setActive(false);
    cycling.object().setActive(true);
    // The change at 10 s left "home". A running cycle would show "flag" from 12.5 s, so a second
    // "home" at 13.5 s means it has stopped.
    EXPECT_EQ(shown(2), "home home ") << "the cycle ends with its panel, and starts only once";
    EXPECT_EQ(stopped.loadingRenderImage->sprite.icon, "map");
    // An empty list must neither change the picture nor cause a fault, which the fixture would
    // count.
    EXPECT_EQ(bare.loadingRenderImage->sprite.icon, "");
}

}  // namespace
}  // namespace kerb
