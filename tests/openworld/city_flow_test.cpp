// The rules of the city that its journeys do not reach.
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "kits/minimap/minimap.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/phone/phone.h"
#include "openworld/vehicles/bike_camera.h"
#include "openworld/vehicles/open_world_car_settings.h"
#include "services/ad_breaks/ad_break_timer.h"
#include "services/local/ad_stage.h"
#include "shell/data_handler.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

// Drives the whole game through play scripts and then looks at the managers' own state.
class CityFlowTest : public GameTest {
protected:
    // The second of waiting lets the city settle; the test of a car taken at once leaves it out on
    // purpose.
    void enterCity() { play("scene OpenWorld_Scene\nwait 1"); }
    // Puts the player at the door object called name plus " Door" and gets in. The player has to
    // be on foot, and on return the driving controls are up.
    void takeVehicle(const std::string& name) {
        play("place Player \"" + name + " Door\"\nwait 0.1\nuntil 1 control \"Get In\"\ntap \"Get In\"");
        play("until 4 control \"Get Out\"\nwait 0.2\nexpect control Gas");
    }

    // These three dereference the city's shared instances, so they are for use after the city has
    // been loaded.
    static MyOpenWorldManager& city() { return *MyOpenWorldManager::Instance; }
    static PlayerMobileHanlder& phone() { return *PlayerMobileHanlder::Instance; }
    static Object& player() { return *MyGameManager::instance->Player; }
};

// Checks the controls on screen at this moment, so call it once for each situation; when goes into
// the message of a failure.
void expectControlsKeepApart(const char* when) {
    std::vector<Ref<Control>> controls = ui::visibleControls();
    // Controls that cannot be reached are left out, and so is Look, over which the others may lie.
    std::erase_if(controls,
                  [](const auto& control) { return !ui::reachable(*control) || control->object().name == "Look"; });
    for (const Ref<Control>& one : controls) {
        for (const Ref<Control>& other : controls) {
            // Stopping at the control itself compares each pair once: for A, B and C that is B
            // with A, then C with A and with B.
            if (one == other) break;
            SCOPED_TRACE(fmt::format("{} and {}, {}", one->object().name, other->object().name, when));
            // Most are round, so their corners may meet.
            EXPECT_FALSE(
                one->get<UiRect>()->screenRect().inset(12).overlaps(other->get<UiRect>()->screenRect().inset(12)));
            // Two controls shown together must not share a key, or one press would work both.
            for (const Key key : input::keysOf(one->shortcut))
                EXPECT_EQ(std::ranges::count(input::keysOf(other->shortcut), key), 0);
        }
    }
}

TEST_F(CityFlowTest, ThePlayersLogTellsOfPlacesAndOutcomesButNotOfEveryPassingCar) {
    testing::internal::CaptureStderr();
    // The restart happens while stderr is being captured, so the messages of the start are in the
    // log too. Forty seconds in the city then give passing cars time to appear in it, if they are
    // logged at all.
    play("pref FirstTimePlaying int 0\nrestart\nwait 1\nscene OpenWorld_Scene\nwait 40");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Remote data loaded"), std::string::npos);
    EXPECT_EQ(log.find("first tt"), std::string::npos);
    // Objects made from a template carry "(Clone)" in their name, so its absence shows that they
    // are not logged one by one.
    EXPECT_EQ(log.find("(Clone)"), std::string::npos) << log;
}

TEST_F(CityFlowTest, NoTwoControlsShareAPlaceOrAKey) {
    enterCity();
    expectControlsKeepApart("on foot");
    // Choosing the rifle first brings up the weapon's controls together with the one for the door,
    // a fuller screen than either gives alone.
    play("tap Weapons\ntap Rifle\nplace Player HeliTrigger\nuntil 1 control Fly");
    expectControlsKeepApart("armed, at a door");
    play("tap Fly\nwait 0.1");
    expectControlsKeepApart("flying");
    play("tap \"Leave Helicopter\"\nwait 0.5");
    // A car and a bike are both tried. The wait after getting out lets the player stand clear
    // before the next one is taken.
    for (const char* vehicle : {"Meridian", "Stinger"}) {
        takeVehicle(vehicle);
        expectControlsKeepApart(vehicle);
        play("tap \"Get Out\"\nwait 3");
    }
}

TEST_F(CityFlowTest, ABikeChosenInTheShowroomComesWithTheFirstCar) {
    play("pref SelectedVehicleForOpenWorld int 9");
    enterCity();
    // The chosen bike becomes the current vehicle, at the first of the bike places, while the
    // first car still waits at its own start.
    EXPECT_EQ(city().currentVehicleInstance->name, "Longhorn(Clone)");
    play("expect distance \"Meridian Door\" \"Car Start\" < 2");
    EXPECT_TRUE(near(city().currentVehicleInstance->position(), city().bikesSpawnPoints[0]->position(), 0.3f));
}

TEST_F(CityFlowTest, ACarTakenAtOnceIsNotFrozenByItsSettling) {
    // Only 0.1 seconds pass instead of the second in enterCity(), so the vehicle is entered while
    // it may still be settling. A settling step that ended later must not leave the body kinematic
    // with the player driving.
    play("scene OpenWorld_Scene\nwait 0.1");
    takeVehicle("Meridian");
    EXPECT_FALSE(city().currentVehicleInstance->get<RigidBody>()->kinematic());
}

TEST_F(CityFlowTest, ParkedCarsCostAVideoOnceTheFreeOnesAreUsedUp) {
    enterCity();
    // With one free car allowed, the first parked car uses up the allowance and the door then
    // offers Unlock in place of Get In.
    city().allowedFreeOpenWorldCars = 1;
    takeVehicle("Parked");
    play("tap \"Get Out\"\nuntil 3 control Unlock\nexpect no control \"Get In\"");

    // Within the buttons' cooldown, which must not throw the player straight out again.
    play(
        "tap Unlock\nuntil 5 text \"Reward granted\"\ntap \"Close Ad\"\nuntil 4 control Gas\nwait 3\nexpect control "
        "Gas");
    EXPECT_EQ(city().currentAllowedOpenWorldCarPick, 1);
    // Once unlocked by the video, the car is offered with Get In again and asks for no second one.
    play("tap \"Get Out\"\nuntil 4 control \"Get In\"");
}

TEST_F(CityFlowTest, GettingOutOfACarOnItsSideLeavesThePlayerAboveGround) {
    enterCity();
    takeVehicle("Meridian");
    Object& car = *city().currentVehicleInstance;
    // The car is raised by 1 and rolled a quarter turn, so its door no longer stands upright and
    // the usual way out may lead into the ground.
    car.setPose({car.position() + axis::up, euler(0, 0, 90)});
    play("tap \"Get Out\"\nuntil 4 control Jump\nwait 2\nexpect height Player > 0");
    EXPECT_TRUE(MyGameManager::instance->dogbtn->object().active()) << "though it stands clear of the door";
}

TEST_F(CityFlowTest, ThePhoneDeliversOneVehicleAtATimeButSparesTheOneInUse) {
    enterCity();
    player().setPose({{-137, 0.2f, -222}, {}});
    play("wait 0.2\ntap Phone\ntap Vehicles\ntap Cars\nwait 0.1\ntap Pepper\ntap \"Put Away\"\nwait 1");
    const Ref<Object> first = phone().Spawned_Cars.at(0);
    // Taking the delivered car puts it in use, which has to protect it from the next delivery.
    takeVehicle("Pepper");

    first->setPose({{-150, 0.1f, -206.8f}, euler(0, 90, 0)});
    play(
        "tap Phone\ntap Vehicles\ntap Quads\nwait 0.1\ntap Quad\nuntil 5 text \"Reward granted\"\ntap \"Close "
        "Ad\"\nwait 0.1");
    // Stops the test here if the quad did not arrive, since at(1) below needs it.
    ASSERT_EQ(phone().Spawned_Cars.size(), 2u);
    EXPECT_TRUE(first);

    const Ref<Object> second = phone().Spawned_Cars.at(1);
    second->move(axis::up * 5.f);
    // Nobody has used the quad, so the next delivery removes it. The player still sits in the
    // first car.
    play("tap Vehicles\ntap Cars\nwait 0.1\ntap Meridian\nwait 0.1");
    EXPECT_FALSE(second);
}

TEST_F(CityFlowTest, NothingIsDeliveredIndoors) {
    enterCity();
    play("place Player House\nwait 1\ntap Phone\ntap Vehicles\nexpect text \"Go OutSide The House\"");
    // Calling a code on the dial pad meets the same rule as the vehicle page: first the message,
    // then the failure, and no car.
    play(
        "tap Dial\ntap 1\ntap 2\ntap 4\ntap Call\nuntil 1 text \"Get Out of the House\"\nuntil 3 text \"Cheat "
        "Failed...\"");
    EXPECT_FALSE(phone().Car);
}

TEST_F(CityFlowTest, PanelsHoldTheAdBreaksBackUntilTheLastHasClosed) {
    enterCity();
    // The map is opened over the phone and closed again. The phone is still open, so ad breaks
    // stay held back until it is put away as well.
    play("tap Phone\ntap \"City Map\"\ntap \"Close map\"\nwait 0.1");
    EXPECT_FALSE(GameplayForcedAdScript::instance->CanShowForceAd);
    play("tap \"Put Away\"\nwait 0.1");
    EXPECT_TRUE(GameplayForcedAdScript::instance->CanShowForceAd);
}

TEST_F(CityFlowTest, TheFullMapCoversTheCornerAndTheBannersUntilItCloses) {
    enterCity();
    const MyGameManager& hub = *MyGameManager::instance;
    // Gathers what the full map switches into one tuple, in this order: back button, highlighter,
    // outer highlight, background, pause button, and the drawing order of the minimap's canvas.
    const auto dress = [&hub] {
        return std::tuple(hub.FullScreenMiniMapBackButton->active(), hub.mapHighlighter->active(),
                          hub.mapOuterhighL->active(), hub.fullScreenMapBGImage->active(), hub.pauseButton->active(),
                          hub.MiniMap->get<Canvas>()->order);
    };
    const auto banners = [] {
        return std::ranges::count_if(AdStage::instance->bannerRow->childNodes(),
                                     [](const auto& banner) { return banner->active(); });
    };
    EXPECT_EQ(banners(), 0);
    play("tap Map\nwait 1");
    // The canvas moves from order 2 to 5 while the map is open and has to return to 2 on closing.
    EXPECT_EQ(dress(), std::tuple(true, false, true, true, false, 5));
    EXPECT_EQ(banners(), 0);
    play("tap \"Close map\"\nwait 1");
    EXPECT_EQ(dress(), std::tuple(false, true, false, false, true, 2));
    EXPECT_EQ(banners(), 2) << "closing shows both, though neither showed before";
}

TEST_F(CityFlowTest, MissionsLoopNeverPayTheLastRewardAndRestartWithSoundAndMap) {
    play("pref MasterVolume float 0.5");
    enterCity();
    EXPECT_EQ(audio::listenerVolume(), 0.5f);
    // Two bare objects take the place of the city's missions, so that the loop is short and the
    // rewards are known.
    city().ParkingMissions = {Object::create("First"), Object::create("Second")};
    city().MissionCompleteRewards = {7, 9000};
    city().AcceptMission();
    // Pausing stops the clock, so the restart has to set the time scale back to 1 before the wait
    // can run. The map and the volume have to come back too.
    play("wait 0.1\ntap Pause\ntap Restart\nexpect timescale 1\nwait 6.1\nexpect control Map");
    EXPECT_EQ(audio::listenerVolume(), 0.5f);

    const DataHandler& saved = *DataHandler::Instance;
    const int coins = saved.Currency();
    // The index runs 1, 0, 1, 0, back to the first mission after the last one.
    for (const int next : {1, 0, 1, 0}) {
        city().MissionComplete();
        EXPECT_EQ(saved.ParkingMissions(), next);
    }
    // Four completions pay 28. Paying the second mission its own reward would give 2 * 7 + 2 *
    // 9000 = 18014.
    EXPECT_EQ(saved.Currency(), coins + 4 * 7);

    // A destination that is not known has to leave the loading screen off, or the player would be
    // stuck behind it.
    city().toCityorMainmenu("Nowhere");
    EXPECT_FALSE(city().LoadingScreen->active());
}

TEST_F(CityFlowTest, AVehicleSavedBeyondTheListStartsTheCarAndTheFirstTapChangesTheSteering) {
    play("pref SelectedVehicleForOpenWorld int 99");
    enterCity();
    // 99 is beyond the list of vehicles, and the city still has to provide one.
    EXPECT_TRUE(city().currentVehicleInstance);

    using Settings = Zavik_Settings_Original;
    // Kept as a copy, since the tap changes the shared settings in place. The very first tap has
    // to make a difference.
    const Settings::MobileController before = Settings::Instance()->mobileController;
    city().ControlChanger();
    EXPECT_NE(Settings::Instance()->mobileController, before);
}

TEST_F(CityFlowTest, ARidersSpeedIsReadOutWithItsUnitOnce) {
    enterCity();
    // The rider's text already carries its unit, so passing it on must not add a second one.
    city().bikeCamera->BikeUI.speedText->text = "72 KM/H";
    city().ShowSpeedText(PlayerTypeEnum::Bike);
    EXPECT_EQ(city().SpeedTextBike->text, "72 KM/H");
}

}  // namespace
}  // namespace kerb
