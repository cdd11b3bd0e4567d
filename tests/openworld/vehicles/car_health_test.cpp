/*
 * Drives a car of the open world into walls and follows its health through the saved preferences,
 * the HUD, its top speed and the game's clock. Each test writes its preferences first, then gets
 * in through the real scene and door, since the car starts from what was saved. Full health is 150
 * and a hit costs 15. At zero the game slows almost to a halt until coins or a watched video
 * repair the car.
 */
#include "engine/physics/physics_scenes.h"
#include "engine/ui/graphics.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/open_world_car.h"

namespace kerb {
namespace {

class CarHealthTest : public GameTest {
protected:
    /// `ModeCheck` is 1 after a start from the menu, and 0 after a race.
    void getIn(int modeCheck = 1) {
        play(fmt::format("pref ModeCheck int {}", modeCheck));
        play(R"(scene OpenWorld_Scene
                wait 2.5
                place Player "Meridian Door"
                until 2 control "Get In"
                tap "Get In"
                until 4 control Gas
                wait 1.5)");
        car = Zavik_SceneManager::Instance()->activePlayerVehicle;
        // Kept so that each crash starts from the same spot and heading, however the last one left
        // the car.
        parked = car->object().pose();
    }

    void crash() {
        car->object().setPose(parked);
        car->rigid->setVelocity(car->object().forward() * 15.f);
        // The wall is centred 3.6 ahead of the parked car and 2 deep, so its near face is 2.6 from
        // the car's origin. At 15 m/s the car could cover 4.5 in the 0.3 seconds waited. The wall
        // is then removed so that it doesn't block the car.
        Object& wall = block(parked.toWorld({0, 1, 3.6f}), {4, 2, 2}, parked.rotation);
        wait(0.3f);
        wall.destroy();
    }

    Ref<Zavik_CarControllerV3> car;
    Pose parked;
};

TEST_F(CarHealthTest, TenHitsWreckTheCarAndCoinsRepairAllButItsSpeed) {
    play("pref SelectedVehicleForOpenWorld int 0\npref Currency int 1200\npref FreeCash int 1");
    getIn();
    play("expect text 100%\nexpect no control Repair");
    // The damage belongs to the car that is driven, not to the one chosen in the menu.
    play("pref SelectedVehicleForOpenWorld int 3");
    const float topSpeed = car->maxspeed;
    crash();
    // The second crash follows at once and must cost nothing: 150 falls by a single 15 to 135,
    // which is 90%. The loop below waits two seconds before each crash so that every one counts.
    crash();
    play("expect text 90%\nexpect pref 0DamageStatus 135\nexpect no pref 3DamageStatus 135\nexpect control Repair");

    for (int hit = 2; hit <= 10; ++hit) {
        if (hit == 9) {
            // Eight hits have landed by now but the top speed was cut only four times, by 5% each.
            EXPECT_NEAR(car->maxspeed, topSpeed * std::pow(0.95f, 4), 0.01f);
            // A 5% cut from 104 would give 98.8, which shows whether the floor of 100 holds.
            car->maxspeed = 104;
        }
        wait(2);
        crash();
    }
    EXPECT_EQ(car->maxspeed, 100) << "the last cut stops there";
    play("expect timescale < 0.11\nexpect pref 0DamageStatus 0");
    play("tap \"Pay 1,000\"\nwait 3\nexpect timescale 1\nexpect pref Currency 200\nexpect pref 0DamageStatus 150");
    play("expect text 200");  // the coins on the HUD too
    EXPECT_TRUE(car->repaired);
    play("expect no text \"Car wrecked\"\nexpect text 100%\nexpect no control Repair");
    EXPECT_EQ(car->maxspeed, 100);
}

TEST_F(CarHealthTest, SavedDamageNeedsTheCoinsOrAWholeVideo) {
    play("pref 0DamageStatus float 5\npref Currency int 400\npref FreeCash int 1");
    getIn();
    // The 5 that was saved is less than one hit costs, so a single crash wrecks the car and the
    // health must stop at 0.
    crash();
    play("expect pref 0DamageStatus 0");
    play(R"(tap "Pay 1,000"
            expect text "Not enough coins"
            expect pref Currency 400
            tap Close
            tap "Watch a video"
            wait 0.5
            expect pref 0DamageStatus 0
            until 6 text "Reward granted"
            tap "Close Ad"
            until 1 pref 0DamageStatus 150)");
}

TEST_F(CarHealthTest, BackFromARaceWithoutTheMenuACarTakesNoLastingDamage) {
    play("pref 0DamageStatus float 45");
    getIn(0);
    crash();
    // The saved 45 is neither shown nor overwritten in this mode: the car runs at full health and
    // the preference keeps its value.
    EXPECT_EQ(car->CarHealthCurrent, car->CarHealthMax);
    play("expect no control Repair\nexpect pref 0DamageStatus 45\nexpect timescale 1");
}

TEST_F(CarHealthTest, AWholeCarShowsItsOwnFullHealthAfterADentedOne) {
    getIn();
    MyOpenWorldManager::Instance->CarHealthText->text = "60%";  // as a dented car before it left it
    // Enabling the car again is what must rewrite the text, with its own health in place of the
    // 60% left there.
    car->setEnabled(false);
    car->setEnabled(true);
    play("expect text 100%");
}

}  // namespace
}  // namespace kerb
