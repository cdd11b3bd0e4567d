/*
 * Checks the stunt, jump and drag modes, above all what they pay and save when events repeat or
 * contradict each other. A visit writes the saved progress and then loads the scene, so the scene
 * starts from exactly those values. The tests then let trigger volumes appear round the player's
 * car, one after another, instead of driving it to a finish, a landing or a crash. The order of
 * the volumes is the point of many cases, since the first outcome has to stand. Results are mostly
 * read from the saved preferences.
 */
#include "engine/physics/rigid_body.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "kits/spline/spline_mover.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/level/nitro_custom.h"
#include "race/framework/level/player_script.h"
#include "race/framework/level/track_tags.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/race_tags.h"
#include "race/framework/standings/progress_tracker.h"
#include "race/framework/standings/statistics.h"
#include "race/modes/camera_effects.h"
#include "race/modes/stunt_effects.h"
#include "race/modes/stunt_manager.h"
#include "race/modes/stunt_pickups.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using namespace Pelto;
namespace track = tags::track;

class ModesTest : public GameTest {
protected:
    void visit(const char* scene, std::initializer_list<std::pair<const char*, int>> saved) {
        // The balance is cleared before the other values are written, so after a run it equals
        // what that run paid. Keys that are not listed keep what an earlier visit left.
        prefs::setInt("Currency", 0);
        for (const auto& [key, value] : saved) prefs::setInt(key, value);
        game.loadScene(scene);
        wait(0.1f);
    }

    /// A volume that appears round the player's car.
    static Object& surround(const char* tag) {
        Object& volume = Object::create(tag, findTagged(tags::player)->position());
        volume.tag = tag;
        // The car does not have to move: the volume is created around it and the physics reports
        // the overlap as it steps.
        volume.add<SphereCollider>(2.f).asTrigger();
        return volume;
    }

    void meet(std::initializer_list<const char*> volumes) {
        for (const char* tag : volumes) {
            surround(tag);
            // Lets each volume take effect before the next appears. They are not removed, so the
            // car stays inside the earlier ones.
            wait(0.2f);
        }
    }
};

TEST_F(ModesTest, AJumpPaysOnceAndDoublesTheNextRewardUpToItsCap) {
    const struct {
        int saved, paid, next, landings, landingsAfter;
    } cases[] = {{3200, 3200, 6400, 0, 1}, {6400, 6400, 10000, 19, 20}, {15000, 10000, 10000, 20, 20}};
    // 3200 is paid and doubles to 6400. 6400 would double to 12800 and is held at 10000. A saved
    // 15000 is already above the cap and pays 10000. The landing count likewise stops at 20.
    for (const auto& jump : cases) {
        visit("StuntOnHighWay_Scene", {{"CurrentReward", jump.saved}, {"SuccessinCrashStunts20Times", jump.landings}});
        // The second landing must not pay again, and the crash after it must not undo the success.
        meet({track::safeLanding, track::safeLanding, tags::crashTrigger});
        play("until 3 text Successfully");
        EXPECT_EQ(prefs::getInt("Currency"), jump.paid);
        EXPECT_EQ(prefs::getInt("CurrentReward"), jump.next);
        EXPECT_EQ(prefs::getInt("SuccessinCrashStunts20Times"), jump.landingsAfter);
    }
    EXPECT_EQ(prefs::getInt("StuntsMissions"), 0);
    // Visits do not reset this key, so it has moved on once for each of the three jumps.
    EXPECT_EQ(prefs::getInt("StuntsVehicles"), 3);
}

TEST_F(ModesTest, AFailedJumpStaysFailedEvenOnADamagedStore) {
    // Both numbers lie far outside any sensible index; the scene still has to load and play.
    visit("StuntOnHighWay_Scene", {{"StuntsMissions", -4}, {"StuntsVehicles", 99}});
    meet({tags::crashTrigger, track::safeLanding});
    play("until 3 text Alas");
    EXPECT_EQ(prefs::getInt("Currency"), 0);
    // A failed jump does not even write the next reward, so the key is still absent.
    EXPECT_FALSE(prefs::has("CurrentReward"));
}

TEST_F(ModesTest, AStuntLevelPaysOnceAndCountsOnlyWhenItIsNew) {
    const struct {
        int level, unlocked, counted, paid, unlockedAfter, countedAfter;
    } cases[] = {{3, 3, 3, 2000, 4, 4}, {5, 7, 7, 3000, 7, 7}, {10, 10, 10, 500, 11, 10}, {39, 39, 9, 5000, 39, 9}};
    for (const auto& run : cases) {
        visit("StuntRace_Scene", {{"CurrentLevel", run.level},
                                  {"StuntUnlockLevel", run.unlocked},
                                  {"Play10LevelsofStuntMode", run.counted}});
        meet({tags::finish, tags::finish, tags::crashTrigger});
        play("expect no text Wasted");
        EXPECT_EQ(prefs::getInt("Currency"), run.paid);
        EXPECT_EQ(prefs::getInt("StuntUnlockLevel"), run.unlockedAfter);
        EXPECT_EQ(prefs::getInt("Play10LevelsofStuntMode"), run.countedAfter);
    }
    EXPECT_FALSE(prefs::has("Opponents")) << "every later race would have two racers";
}

TEST_F(ModesTest, AStuntCarIsFollowedAlongItsOwnLevelsRoute) {
    visit("StuntRace_Scene", {{"CurrentLevel", 3}});
    wait(1);
    const Object& car = *findTagged(tags::player);
    // Compares the car with the point its tracker has reached; a tracker following some other
    // route could not be relied on to stay within 8 units.
    EXPECT_LT(distance(car.get<ProgressTracker>()->progressPoint.position, car.position()), 8);
}

TEST_F(ModesTest, ACrashGreysThePictureAndNoFinishUndoesIt) {
    visit("StuntRace_Scene", {});
    wait(4.2f);
    // The crash comes first, so the finish must neither bring back the colour nor pay. The grey
    // lasts until the failure panel is up.
    meet({tags::crashTrigger, tags::finish});
    wait(2);
    const Camera& lens = *GameManager::instance->lens();
    EXPECT_EQ(lens.filters.greyscale, 1);
    play("until 5 text \"Level failed\"");
    EXPECT_EQ(lens.filters.greyscale, 0);
    EXPECT_EQ(prefs::getInt("Currency"), 0);
}

TEST_F(ModesTest, TheFinishShotStaysInColourWhileTheCarSlewsRoundTheWrongWay) {
    visit("StuntRace_Scene", {});
    wait(4.2f);
    meet({tags::finish});
    auto& standing = *findTagged(tags::player)->get<Statistics>();
    // Switched off so that it does not work out the direction again and overwrite the flag set by
    // hand on the next line.
    standing.setEnabled(false);
    standing.goingWrongway = true;
    wait(1);
    // Makes sure the manager has taken up the wrong-way flag; otherwise a picture in colour would
    // prove nothing.
    ASSERT_TRUE(StuntMode_Manager::instance->iswrongway);
    EXPECT_EQ(GameManager::instance->lens()->filters.greyscale, 0);
}

TEST_F(ModesTest, TheMagnetDrawsInOnlyTheCoinsWithinReach) {
    *Player_Script::magneticPower = true;  // the last race was left with its magnet on
    visit("StuntRace_Scene", {});
    const Ref<Object> close = findAll<coin_Script>().at(0)->object(), distant = findAll<coin_Script>().at(1)->object();
    const Vec3 car = findTagged(tags::player)->position(), outOfReach = car + axis::forward * 82.f;
    close->setPosition(car + axis::forward * 30.f);
    distant->setPosition(outOfReach);
    wait(0.5f);
    // A coin 30 units away is left alone after half a second, which shows that loading the scene
    // cleared the flag set above.
    EXPECT_TRUE(close->active());

    meet({track::magnet});
    wait(0.5f);
    // With the magnet picked up, the near coin has been drawn in and collected, while the one 82
    // units away has not moved at all.
    EXPECT_FALSE(close->active());
    EXPECT_TRUE(near(distant->position(), outOfReach));
}

TEST_F(ModesTest, AStuntRefillMakesATankThatRanDryUsableAgain) {
    visit("StuntRace_Scene", {});
    play("until 5 control NOS");
    NitroCustom& nitro = *NitroCustom::instance;
    nitro.Nitro_value = 0;
    // Holding the button on an empty tank is what makes it disappear. It is released before the
    // refill, so the tank is not burnt again at once.
    play("hold NOS\nuntil 1 no control NOS\nrelease NOS");
    // The child carries a trigger and the script of its own, so the refill is handled there and
    // not by the tagged parent. The script is pointed at the very tank that ran dry.
    surround("Refill").addChild("Volume").add<SphereCollider>(2.f).asTrigger().object().add<NitroScript>().CustomNitro =
        nitro;
    play("until 1 control NOS");
    EXPECT_EQ(nitro.Nitro_value, 100);
    EXPECT_EQ(nitro.nitrobtnimage->fillAmount, 1);
}

TEST_F(ModesTest, BothNitroButtonsAtOnceBurnOneTankThatStopsWithTheirRelease) {
    visit("StuntRace_Scene", {});
    Nitrofor_StuntMode& zoom = *Nitrofor_StuntMode::instance;
    // Two presses stand for the two buttons held together. A second burn running alongside the
    // first would leave less than 250.
    zoom.onButtonDown();
    zoom.onButtonDown();
    wait(1.05f);
    EXPECT_EQ(zoom.Nitro_value, 250);
    // A single release has to stop the burn although there were two presses; the unchanged value a
    // second later shows it.
    zoom.onButtonUp();
    wait(1);
    EXPECT_EQ(zoom.Nitro_value, 250);
}

TEST_F(ModesTest, TheLastDragLevelIsWonByCarOrBikeButOnlyWithTheBottles) {
    // Each text is only the start of a command. The call below completes it with a time limit of
    // 25 and the text to wait for, so both must end where those arguments belong.
    const char *straightOn = "until 5 control Gas\nhold Gas\nhold NOS\nuntil", *forTheBottles = "sprint 0";
    const struct {
        const char *vehicle, *driving;
        // The first and last cases use the same car and differ only in how it is driven, which
        // pins the missing win on the skipped bottles.
        int wins;
    } cases[] = {{"Meridian", forTheBottles, 1}, {"Longhorn", forTheBottles, 1}, {"Meridian", straightOn, 0}};
    for (const auto& race : cases) {
        // Stored separately because a visit only takes whole numbers, and beforehand because the
        // visit loads the scene.
        prefs::setString("PlayerVehicle", race.vehicle);
        visit("DragRace_Scene", {{"CurrentLevel", 9}, {"Win10TimesInDragRaceMode", 0}});
        play(fmt::format("tap Start\n{} 25 text \"RACE COMPLETED\"\nuntil 4 control Continue", race.driving));
        EXPECT_EQ(prefs::getInt("Win10TimesInDragRaceMode"), race.wins) << race.vehicle << ", " << race.driving;
    }
}

TEST_F(ModesTest, TheDialChangesGearAsTheCarSpeedsUpOnNitro) {
    visit("DragRace_Scene", {});
    play("tap Start\nuntil 5 text GO!\nhold Gas\nhold NOS\nwait 4");
    const RaceVehicle& car = *RaceManager::instance->player->get<RaceVehicle>();
    // Without nitro burning, a high gear would say nothing about the case being tested.
    ASSERT_TRUE(NitroCustom::instance->isNitro);
    EXPECT_GE(car.currentGear, 4) << "at " << car.currentSpeed << " km/h";
}

TEST_F(ModesTest, HittingARivalSlowsTimeOnlyWhileThePlayerIsRacing) {
    for (const std::string_view when : {"racing", "finished", "leaving"}) {
        visit("DragRace_Scene", {});
        play("tap Start\nuntil 5 text GO!");
        Object& car = *RaceManager::instance->player;
        if (when == "finished") car.get<Statistics>()->FinishRace();
        if (when == "leaving") GameManager::instance->Home();
        const Contact bump{*car.getInChildren<Collider>(), *findTagged(tags::opponent)->getInChildren<Collider>()};
        // The contact is delivered by hand, with no need for the cars to touch. Going through the
        // base class means access is checked there, while the script's own handler is what runs.
        static_cast<Component&>(*car.get<Player_Script>()).onContactEnter(bump);
        bool slowed = false;
        // The condition is never met on purpose, so the whole half second is played and the clock
        // looked at along the way. The flag keeps a slowdown that is already over by the end.
        game.waitUntil(0.5f, [&] {
            slowed = slowed || time::scale() < 1;
            return false;
        });
        EXPECT_EQ(slowed, when == "racing") << when;
    }
}

TEST_F(ModesTest, AVehicleOnASplineGetsAnEventForEveryPointAndKeepsThoseItHad) {
    visit("StuntOnHighWay_Scene", {});
    Object& vehicle = Object::create("Vehicle");
    auto& mover = vehicle.add<SplineMover>();
    mover.path = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
    std::vector<float> reached;
    const auto note = [&] { reached.push_back(std::round(vehicle.position().z)); };
    // Two events for three points: setting up the script has to add the third without dropping the
    // listener already on the second. If the list were not grown, at(2) would throw.
    mover.events.resize(2);
    mover.events[1].add(note);
    vehicle.add<Player_Script>().CustomInitilize();
    mover.events.at(2).add(note);
    wait(3);
    EXPECT_EQ(reached, (std::vector<float>{10, 20}));
}

TEST_F(ModesTest, ARacesActionCameraSlowsTimeAndThenHandsEverythingBack) {
    visit("DragRace_Scene", {});
    play("tap Start\nuntil 5 text GO!");
    const Object& car = *RaceManager::instance->player;
    // Two volumes overlap so that the second could start a shot during the first. Time, camera and
    // rotation lock must still come back as they were, not as the first shot had changed them.
    for (const char* volume : {"Actioncam", "Overlapping Actioncam"}) surround(volume).add<ActionCam>();
    wait(2.3f);
    EXPECT_FLOAT_EQ(time::scale(), 0.2f);
    EXPECT_TRUE(Camera::main()->object().isWithin(car));
    wait(0.5f);
    EXPECT_EQ(time::scale(), 1);
    EXPECT_EQ(Camera::main(), GameManager::instance->lens());
    EXPECT_FALSE(car.get<RigidBody>()->lockRotation.x);
}

}  // namespace
}  // namespace kerb
