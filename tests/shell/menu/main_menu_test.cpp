/*
 * Drives the main menu, its showroom, achievements and daily rewards, and the tutorial, through
 * scripts of taps and stored values. Most tests set values, enter the menu, act as a player would
 * and then compare stored values, texts or live objects. Where a script can't reach, they call the
 * controller or feed touches directly. The order of steps often is the test, as when the selection
 * changes between a request and its confirmation.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "engine/video/video_encoder.h"
#include "engine/video/video_player.h"
#include "shell/data_handler.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/rewards/daily_rewards_interface.h"
#include "shell/tutorial_video_manager.h"
#include "shell/utilities/reactions.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

class MainMenu : public GameTest {
protected:
    // Loads the menu and closes the panel that opens with it. Tests that need that panel load the
    // scene themselves.
    void enter() { play("scene MainMenu_Scene\n wait 0.1\n tap Close"); }
    MainMenuController& menu() { return *MainMenuController::instance; }
    // Reads the live vehicle list, not the stored value, so a test can check both. An index
    // outside the list throws.
    bool owns(int index) { return MainMenuController::menuVehicles->at(index).unlocked; }
};

TEST_F(MainMenu, StartsFromWhatWasSavedEvenIfThatIsDamaged) {
    // The values must be stored before the menu loads, as that is when it takes them up. Index 400
    // lies outside the vehicle list and has to fall back to 0, while a volume of 0 is a proper
    // value and has to stay.
    play(
        "pref MasterVolume float 0\n pref SelectedPlayerCarIndex int 400\n pref QualitySetting int 9\n pref "
        "0DamageStatus float 0");
    enter();
    EXPECT_EQ(audio::listenerVolume(), 0);
    EXPECT_EQ(menu().vehicleIndex, 0);
    // Vehicle 0 has a stored damage status of 0, so it shows as wrecked and can't be selected.
    play("tap Play\n expect text Wrecked\n expect no control Select");
}

TEST_F(MainMenu, OpensOnTheTabOfTheChosenVehicle) {
    enter();
    // The pairs sit on the edges between tabs: 10 is still on tab 0, 11 and 19 are on tab 1, and
    // 20 is the first on tab 2.
    for (const auto [index, tab] : {std::pair(10, 0), {11, 1}, {19, 1}, {20, 2}}) {
        DataHandler::Instance->SelectedPlayerCarIndex.set(index);
        play("scene MainMenu_Scene\n wait 0.1");
        EXPECT_TRUE(menu().vehicleClasses[tab]->activeSelf()) << index;
    }
}

TEST_F(MainMenu, APurchaseIsOfTheVehicleAskedForAtAPriceStillCovered) {
    enter();
    // The money drops to 999 after Buy but before Yes, so the price of 1000 must be checked again
    // on confirming. Nothing is taken and the vehicle stays locked.
    play("tap Play\n tap Pepper\n tap Buy\n pref Currency int 999\n tap Yes\n expect pref Currency 999\n tap Later");
    EXPECT_FALSE(owns(1));

    play("pref Currency int 1000\n tap Buy");
    // The selection moves to vehicle 28 while the question about vehicle 1 is open. Yes must still
    // buy vehicle 1, for exactly the 1000 that is there.
    menu().SelectVehicleNewWay(28);
    play("tap Yes\n expect pref Currency 0\n expect pref UnlkockNewCar4Times 1");
    EXPECT_TRUE(owns(1));
    EXPECT_FALSE(owns(28));
}

TEST_F(MainMenu, AnAchievementPaysOnce) {
    enter();
    // The player starts with 1000, so one prize of 500 makes 1500. Once paid, the claim button has
    // to be gone.
    play(R"(pref WonInStadium int 1
            tap Achievements
            expect no control "Claim 1"
            tap "Claim 3"
            expect text "You have earned 500 Coins!"
            tap OK
            expect pref Currency 1500
            expect no control "Claim 3")");
}

TEST_F(MainMenu, EachAchievementWaitsForItsOwnCounterAndPaysWhatItSays) {
    // The circuits count the furthest map won, so a win on the middle one of three reads 2/3.
    const struct {
        // These go into the script as text, which lets one value carry a second command. The
        // Egyptian row sets its own counter back to 0 and stores a Stadium win, and that alone
        // must read 3/3.
        const char *counter, *below, *reached;
        std::string belowText, reachedText;
        bool gems;
        int prize;
        const char* message;
    } rows[] = {
        {"EscapePolice10Times", "9", "10", "9/10", "10/10", false, 100, "You have earned 100 Coins!"},
        {"Kill30Civillians", "29", "30", "29/30", "30/30", true, 5, "You have earned 5 Diamonds!"},
        {"WonInEgyptian", "1", "0\n pref WonInStadium int 1", "2/3", "3/3", false, 500, "You have earned 500 Coins!"},
        {"Play10LevelsofStuntMode", "9", "10", "9/10", "10/10", true, 20, "You have earned 20 Diamonds!"},
        {"SuccessinCrashStunts20Times", "19", "20", "19/20", "20/20", false, 700, "You have earned 700 Coins!"},
        {"UnlkockNewCar4Times", "3", "4", "3/4", "4/4", false, 900, "You have earned 900 Coins!"},
        {"Win10TimesInDragRaceMode", "9", "10", "9/10", "10/10", false, 1000, "You have earned 1000 Coins!"},
        {"Win10TimesHighwayRaceMode", "9", "10", "9/10", "10/10", false, 1500, "You have earned 1500 Coins!"},
        {"PlayOpenWorldMissions10Times", "9", "10", "9/10", "10/10", false, 2000, "You have earned 2000 Coins!"},
        {"SpawnCarsUsingCheats20Times", "19", "20", "19/20", "20/20", true, 50, "You have earned 50 Gems!"},
    };
    enter();
    const DataHandler& data = *DataHandler::Instance;
    // The number starts at 1 because it is also the number in the button's name, "Claim 1" to
    // "Claim 10". The rows must therefore stand in the order of the achievements on the panel.
    for (int row = 1; const auto& [counter, below, reached, belowText, reachedText, gems, prize, message] : rows) {
        SCOPED_TRACE(counter);
        // Taken anew for each row, because the prizes of earlier rows stay in the balance.
        const int before = gems ? data.DiamondsEarned() : data.Currency();
        play(fmt::format("pref {} int {}\n tap Achievements\n expect text \"{}\"\n expect no control \"Claim {}\"",
                         counter, below, belowText, row));
        // The panel is closed before the counter changes and then opened again, so the text is
        // read from a fresh opening.
        play(fmt::format("tap Close\n pref {} int {}\n tap Achievements\n expect text \"{}\"", counter, reached,
                         reachedText));
        play(fmt::format("tap \"Claim {}\"\n expect text \"{}\"\n tap OK\n expect no control \"Claim {}\"\n tap Close",
                         row, message, row));
        EXPECT_EQ((gems ? data.DiamondsEarned() : data.Currency()) - before, prize);
        ++row;
    }
}

TEST_F(MainMenu, TheCalendarCarriesOnAcrossVisits) {
    // The clock moves on while the game is in the background of another scene, where no calendar
    // shows. Two claims raise the money from 1000 to 1300, and the total of 300 is stored apart
    // from it.
    play(R"(scene MainMenu_Scene
            wait 0.1
            tap Claim
            scene Tutorial_Scene
            expect no text "Daily reward"
            background
            clock 25
            foreground
            scene MainMenu_Scene
            wait 0.1
            tap "Daily reward"
            tap Claim
            until 2 text "1,300"
            expect pref LastReward 2
            expect pref MY_REWARD_KEY 300)");
}

TEST_F(MainMenu, OnlyAClaimedDayWearsATick) {
    const auto ticks = [] {
        int count = 0;
        // Each image that is active and has a check icon adds one, as true counts as 1. Hidden
        // ticks are left out, so a day that is merely ready to claim must give 0.
        for (const Ref<Image>& image : findObject("Days")->getAllInChildren<Image>())
            count += image->object().active() && image->sprite.icon.starts_with("check");
        return count;
    };
    play("scene MainMenu_Scene\n wait 0.1\n expect text \"You can claim your reward!\"");
    EXPECT_EQ(ticks(), 0);
    play("tap Claim\n wait 1");
    EXPECT_EQ(ticks(), 1);
}

TEST_F(MainMenu, AFingerOnTheVehicleTurnsIt) {
    enter();
    wait(1);
    const Object& model = *MainMenuController::menuVehicles->front().vehicle;
    const float before = model.angles().y;
    input::feed::touchBegan(0, {640, 320});
    // The finger rests for half a second first. Any turning in that time would add to the angle
    // measured below and break its tolerance of one degree.
    wait(0.5f);
    input::feed::touchMoved(0, {700, 320});
    frame();
    // A move of 60 pixels to the right turns the model by -60 degrees. The difference is taken
    // round the circle, so going from 30 to 330 also counts as -60.
    EXPECT_NEAR(deltaAngle(before, model.angles().y), -60, 1);
    input::feed::touchEnded(0);
    frame();
    // After the finger lifts, the direction keeps the sign of the drag.
    EXPECT_EQ(menu().rotateDir, -1);
}

/// The tutorial with two red films of a second each.
class Tutorial : public MainMenu {
protected:
    // Ten frames at ten a second make the one-second film. The file must exist before the clips
    // name it, and the clips are replaced after the scene has loaded, since the manager comes with
    // the scene.
    Tutorial() {
        VideoEncoder film({32, 32, 10});
        for (int i = 0; i < 10; ++i) film.add(*paintTexture(32, 32, [](Vec2) { return colours::red; }));
        EXPECT_TRUE(film.save(data.path() / "clip.ogv"));
        game.loadScene("Tutorial_Scene");
        tutorial().tutorialClips = {{data.path() / "clip.ogv", "First"}, {data.path() / "clip.ogv", "Second"}};
    }

    TutorialVideoManager& tutorial() { return *findFirst<TutorialVideoManager>(); }
};

TEST_F(Tutorial, PlaysItsClipsInTurn) {
    play("until 3 text First\n wait 1.65\n expect text Second\n expect no pref IsTutorialCompleted 1");
    // One whole clip and half of the other give (1 + 0.5) / 2 = 0.75, so the bar runs over both
    // clips together.
    EXPECT_NEAR(tutorial().tutorialLoadingFillImage->fillAmount, 0.75f, 0.03f);
    // Video compression shifts colours a little, so the middle pixel need only be strongly red.
    EXPECT_GT(tutorial().rawImage->sprite.texture->at(16, 16).r, 200);
    play("until 1 pref IsTutorialCompleted 1\n expect text Loading");
}

TEST_F(Tutorial, EndsOnceWhenSkipped) {
    // The wait is longer than the one-second clip, so a sequence that still ran after Skip would
    // have reached the second text.
    play("until 3 text First\n tap Skip\n expect pref IsTutorialCompleted 1\n wait 1.3\n expect no text Second");
    EXPECT_FALSE(tutorial().videoPlayer->playing());
    play("until 3 scene OpenWorld_Scene");
}

TEST_F(MainMenu, TheCarOnTheLiftAnswersATapButNotThroughADialog) {
    play("scene MainMenu_Scene\n wait 0.1");
    const OnObjectClick& car = *findFirst<OnObjectClick>();
    // Taps one unit above the car's origin, at the point where the camera shows it now, and tells
    // whether its first light came on.
    const auto lightsUp = [&] {
        input::feed::touchBegan(0, Vec2(Camera::main()->worldToScreen(car.position() + axis::up)));
        input::feed::touchEnded(0);
        wait(0.1f);
        return car.lights.front()->active();
    };
    // The daily reward panel is still open here and must keep the tap from the car.
    EXPECT_FALSE(lightsUp());
    play("tap Close");
    EXPECT_TRUE(lightsUp());
}

TEST_F(MainMenu, AVideoUnlocksTheVehicleThatItWasWatchedFor) {
    enter();
    play("wait 1\n tap Play\n tap Pepper\n tap \"Unlock by video\"\n wait 1");
    // The selection changes while the video runs. The reward must still go to vehicle 1, for which
    // it was asked.
    menu().SelectVehicleNewWay(28);
    play("until 4 text \"Reward granted\"\n tap \"Close Ad\"\n expect pref PepperUnlocked 1");
    EXPECT_TRUE(owns(1));
    EXPECT_FALSE(owns(28));
}

TEST_F(MainMenu, GiftsArePaidOnceAndShowAtOnce) {
    enter();
    play("tap Play\n tap Pepper");
    // The showroom is already open on this vehicle, so the money text and the Select button have
    // to change without a reload. 1000 and 250 make 1,250.
    menu().RewardCoins(250);
    menu().RewardVehicle(1);
    play("expect pref Currency 1250\n expect text \"1,250\"\n expect pref PepperUnlocked 1\n expect control Select");
}

TEST_F(MainMenu, ADayLeftUnclaimedLapsesInTheBackground) {
    play("scene MainMenu_Scene\n wait 0.1\n tap Claim\n wait 0.1\n expect no text Ready");
    play("background\n clock 25\n foreground\n wait 1\n expect text Ready");
    const auto tiles = findAll<DailyRewardUI>();
    // Gives the day of the first highlighted tile, or 0 if none is lit, a value that no expected
    // day has.
    const auto dayOnOffer = [&] {
        const auto lit =
            std::ranges::find_if(tiles, [](auto& tile) { return tile->availableRewardHover_Image->active(); });
        return lit == tiles.end() ? 0 : (*lit)->day;
    };
    EXPECT_EQ(dayOnOffer(), 2);
    // Day 2 was on offer after the first jump but not claimed. A second jump of the same length
    // lets it lapse, and the calendar starts over at day 1.
    play("background\n clock 25\n foreground\n wait 0.1");
    EXPECT_EQ(dayOnOffer(), 1);
}

}  // namespace
}  // namespace kerb
