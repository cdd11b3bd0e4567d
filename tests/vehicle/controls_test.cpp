/*
 * Drives a car through its on-screen controls and its tuning menu, and checks both the car and
 * what the widgets show. The first group sends touches, keys and tilt through the input layer and
 * reads the car's inputs a little later, since they take time to build up. The tuning group saves
 * a setup, loads it into another car, and feeds damaged entries to the loader. Its previews are
 * switched on and off again, so that nothing stays lit or smoking.
 */
#include "content/templates/driving_controls.h"
#include "content/theme/theme.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "vehicle/car_attachments.h"
#include "vehicle/car_lights.h"
#include "vehicle/customization.h"
#include "vehicle/customization_menu.h"
#include "vehicle/dashboard.h"
#include "vehicle/highway_track.h"
#include "vehicle/saved_tuning.h"
#include "vehicle/touch_controls.h"

namespace kerb {
namespace {

class HighwayControlsTest : public HighwayTrack {
protected:
    // Controls and dashboard are built inside the spawn callback, where the car already exists and
    // can still be set up. The boost has to be fitted here for the NOS button to have any effect.
    HighwayControlsTest() {
        spawn([&] {
            car->useNOS = true;
            Object& canvas = theme::canvas("Hud");
            controls = addHighwayControls(canvas);
            dashboard = addDashboard(canvas);
        });
        wait(1.2f);
    }

    Ref<Zavik_MobileButtons_Mivo> controls;
    Ref<Zavik_DashboardInputs_Mivo> dashboard;
};

TEST_F(HighwayControlsTest, ButtonsKeysAndTiltDriveTheCar) {
    // The NOS button presses the gas as well as the boost, so one held control must give 1 and
    // 2.5.
    play("hold NOS\nkey D down\nwait 0.4");
    EXPECT_EQ(car->gasInput, 1);
    EXPECT_EQ(car->boostInput, 2.5f);
    EXPECT_EQ(car->steerInput, 1);
    play("release NOS\nkey D up\nwait 0.3");
    EXPECT_EQ(car->gasInput, 0);

    const auto corner = [](const Ref<DrivingButton>& button) { return button->get<UiRect>()->screenRect().min; };
    // The brake's place is noted first, because tilt steering hides the left button and moves the
    // brake into its spot. Going back to buttons must return it exactly.
    const Vec2 brakePlace = corner(controls->brakeButton), leftPlace = corner(controls->leftButton);
    controls->ChangeController(1);
    play("tilt -0.25\nwait 0.1\nexpect no control Left");
    // Tilt counts double: -0.25 steers by -0.5.
    EXPECT_FLOAT_EQ(car->steerInput, -0.5f);
    EXPECT_EQ(corner(controls->brakeButton), leftPlace);
    controls->ChangeController(0);
    frame();
    EXPECT_EQ(corner(controls->brakeButton), brakePlace);
}

TEST_F(HighwayControlsTest, TheWheelFollowsAFingerAndLetsGoWithoutADrag) {
    controls->ChangeController(2);
    frame();
    auto& wheel = *controls->steeringWheel;
    const Vec2 hub = wheel.get<UiRect>()->screenRect().centre();
    // The finger goes from above the hub to its left, a quarter turn, so the wheel stands at -90
    // degrees. With a limit of 270, for example, that steers by -0.33. The frame in between lets
    // the press register before the drag, and the id must stay the same throughout.
    input::feed::touchBegan(7, hub + Vec2(0, 100));
    frame();
    input::feed::touchMoved(7, hub + Vec2(-100, 0));
    wait(0.1f);
    EXPECT_NEAR(car->steerInput, -90 / wheel.steeringWheelMaximumsteerAngle, 0.01f);
    input::feed::touchEnded(7);
    // A tap has no drag to end, yet it must release the wheel too; otherwise the wheel would stay
    // held and never return to the middle.
    play("wait 0.3\ntap \"Steering Wheel\"\nwait 0.1");
    EXPECT_FALSE(wheel.isSteeringWheelPressed());
    EXPECT_EQ(car->steerInput, 0);
}

TEST_F(HighwayControlsTest, TheDashboardShowsAndSwitches) {
    play("hold Gas\nwait 2\nrelease Gas");
    // The needle turns one degree for each unit of speed, and deltaAngle takes care of the jump at
    // 360.
    EXPECT_NEAR(deltaAngle(dashboard->KMHNeedle->localAngles().z, 0), car->speed, 1);

    // The lamp switch has three steps: low beam, then high beam added to it, then both off.
    play("tap Dashboard\ntap ABS\ntap Lights\ntap Lights\nwait 0.1");
    EXPECT_TRUE(car->ABS && car->lowBeamHeadLightsOn && car->highBeamHeadLightsOn);
    play("tap Lights\ntap Slow-mo\nexpect timescale < 0.21\ntap Slow-mo\nexpect timescale 1");
    EXPECT_FALSE(car->lowBeamHeadLightsOn || car->highBeamHeadLightsOn);

    // A tap on the lever selects neutral; pulling it sideways leaves neutral and goes into
    // reverse.
    play("tap \"Gear Lever\"");
    EXPECT_TRUE(car->NGear && car->semiAutomaticGear);
    play("drag \"Gear Lever\" 80 0\nwait 0.5");
    EXPECT_TRUE(car->direction == -1 && !car->NGear);
}

TEST_F(HighwayControlsTest, TheSwitchesShowTheCarOnceItIsHandedOver) {
    using Type = Zavik_UIDashboardButton_Mivo::ButtonType;
    // Returns the red part of the switch's colour, or -1 if there is no such switch, a value that
    // no check below accepts.
    const auto shade = [](Type type) {
        for (const auto& button : findAll<Zavik_UIDashboardButton_Mivo>()) {
            if (button->_buttonType == type) return button->get<Button>()->image->colour.r;
        }
        return -1.f;
    };
    // The drawer is opened while the car is not yet under control and the car is handed over
    // afterwards. That order is the case under test: the switches must catch up by themselves, to
    // 1 for on and 0.25 for off.
    car->canControl = false;
    car->ABS = true;
    car->ESP = false;
    play("tap Dashboard\nwait 0.1");
    car->canControl = true;
    frame();
    EXPECT_EQ(shade(Type::ABS), 1);
    EXPECT_EQ(shade(Type::ESP), 0.25f) << "a switch that is off is grey even if the drawer opened before the start";
}

namespace tuning = Zavik_Customization_Mivo;
using TuningTest = HighwayTrack;

TEST_F(TuningTest, WhatTheMenuSavesComesBackOnTheNextCar) {
    Ref<Zavik_CustomizerExample_Mivo> menu;
    spawn([&] {
        menu = addCustomizationMenu(theme::canvas("Garage"));
        menu->car = car;
    });
    play("wait 0.1\ntap Wheels\ndrag \"Rear camber\" 40 0\ntap Rims\ntap Engine\ntap Nitrous");
    EXPECT_FALSE(menu->wheelsMenu->activeSelf());
    // Copied as a number, since this car is destroyed before the comparison.
    const float camber = car->RearRightWheelCollider->camber;
    EXPECT_GT(camber, 1);

    // 999 is cut to 300, and text that is no number keeps the last good value. The order matters:
    // 150 comes last and is what gets saved.
    for (const auto& [typed, shown] :
         {std::pair{"999", "300"}, {"fast", "300"}, {"", "300"}, {"212.5", "212.5"}, {"150", "150"}}) {
        menu->maxSpeed->label->text = typed;
        menu->maxSpeed->submitted(typed);
        EXPECT_EQ(menu->maxSpeed->label->text, shown);
    }
    play("tap Save\nexpect pref CarNOS 1\nexpect pref Car_DrivetrainMode BIASED\nexpect pref Car_MaximumSpeed 150");

    car->object().destroy();
    frame();
    spawn([&] { car->_wheelTypeChoise = CarController::WheelType::FWD; });
    // Set after the save, so these replace what the menu stored. A 2 reads as off for the steering
    // helper, and a torque of 100 is raised to 500.
    prefs::setInt("Car_SH", 2);
    prefs::setFloat("Car_MaximumTorque", 100);
    tuning::LoadStats(*car);
    EXPECT_TRUE(car->useNOS && !car->steeringHelper);
    EXPECT_EQ(car->RearRightWheelCollider->camber, camber);
    EXPECT_EQ(car->maxspeed, 150);
    EXPECT_EQ(car->engineTorque, 500);
    // The saved mode is BIASED, yet the car keeps the drive it was given at its spawn.
    EXPECT_EQ(car->_wheelTypeChoise, CarController::WheelType::FWD);
}

TEST_F(TuningTest, ColoursKeepTheirEncodingAndDamagedOnesChangeNothing) {
    prefs::setColour("Colour", colours::white);
    EXPECT_EQ(prefs::getString("Colour"), "AAAAgD8AAIA/AACAPwAAgD8=");

    spawn();
    // A reference to the live lamp, so it follows each load.
    const Colour& lamp = car->headLights.at(0)->get<Light>()->colour;
    prefs::setColour("Car_HeadlightsColor", rgb(0x3388ff));
    for (const char* damaged :
         {"", "not Base64!!", "AAAAgD8=", "AQAAgD8AAIA/AACAPwAAgD8=", "AAAAwH8AAIA/AACAPwAAgD8="}) {
        // The first pass applies the good colour. Every later pass starts with damaged text
        // already stored, so the lamp must keep its colour through two such loads.
        tuning::LoadStats(*car);
        prefs::setString("Car_HeadlightsColor", damaged);
        tuning::LoadStats(*car);
        EXPECT_EQ(lamp, rgb(0x3388ff)) << damaged;
    }
}

// The wheels have to make smoke while the car stays below a speed of 1, and the smoke must end
// within half a second of switching off.
TEST_F(TuningTest, TheSmokePreviewRevsTheCarOnTheSpotInItsSmoke) {
    spawn();
    tuning::SetSmokeParticle(*car, true);
    wait(1);
    const auto emitting = [](const Ref<ParticleSystem>& dust) { return dust->emitting; };
    EXPECT_TRUE(std::ranges::any_of(car->RearLeftWheelCollider->allWheelParticles, emitting));
    EXPECT_LT(car->speed, 1);
    tuning::SetSmokeParticle(*car, false);
    wait(0.5f);
    EXPECT_FALSE(std::ranges::any_of(car->RearLeftWheelCollider->allWheelParticles, emitting));
}

TEST_F(TuningTest, TheFlamePreviewShowsOnACarWithItsEngineOff) {
    spawn();
    car->KillEngine();
    const auto exhausts = car->object().getAllInChildren<Zavik_Exhaust_Mivo>();
    // Stops the test here if there is no exhaust, since the checks below use the first one.
    ASSERT_FALSE(exhausts.empty());
    tuning::SetExhaustFlame(*car, true);
    wait(0.2f);
    EXPECT_TRUE(exhausts[0]->flame->emitting) << "every car in the garage stands with its engine off";
    tuning::SetExhaustFlame(*car, false);
    wait(0.2f);
    EXPECT_FALSE(exhausts[0]->flame->emitting);
}

TEST_F(TuningTest, AChangeShowsAtOnceOnTheWheelsOfACarAtRestAndANewRimIsTheWheelsSize) {
    spawn();
    car->KillEngine();
    // Waits for the car to come to rest, because the point is that a change shows even on a car
    // that has stopped moving.
    ASSERT_TRUE(game.waitUntil(10, [&] { return car->sleepingRigid; }));
    const CarWheel& wheel = *car->RearRightWheelCollider;
    // The axle's direction is copied before the change; 8 degrees of camber must tilt it by about
    // 8.
    const Vec3 axle = wheel.wheelModel->right();
    tuning::SetRearCambers(*car, 8);
    frame();
    EXPECT_NEAR(angleBetween(wheel.wheelModel->right(), axle), 8, 1);

    tuning::ChangeWheels(*car, Template("Rim", [](Object&) {}));
    // The new rim is the wheel's last child. Its scale times the model's radius must give the
    // wheel's radius: 0.7 x 0.5 for a wheel of 0.35, say.
    const Object& rim = *wheel.wheelModel->children().back();
    EXPECT_NEAR(rim.localScale().x * Zavik_ChangableWheels_Mivo::modelRadius, wheel.wheelCollider().radius, 0.001f);
}

TEST_F(TuningTest, DamagedNumbersLeaveACarThatDrives) {
    spawn();
    // Negative springs, a huge travel, an absurd camber and a negative threshold are all loaded
    // together. The car doesn't need exact values afterwards, it only has to get moving.
    for (const char* key : {"Car_FrontSuspensionsSpring", "Car_RearSuspensionsSpring"}) prefs::setFloat(key, -40000);
    for (const char* key : {"Car_FrontSuspensionsDistance", "Car_RearSuspensionsDistance"}) prefs::setFloat(key, 50);
    prefs::setFloat("Car_FrontCamber", 1e9f);
    prefs::setFloat("Car_GearShiftingThreshold", -3);
    tuning::LoadStats(*car);
    reach(5);
}

}  // namespace
}  // namespace kerb
