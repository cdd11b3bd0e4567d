/*
 * Taps through the highway menu to pick levels, buy parts and set options, then starts a level to
 * see that the choices reached the car, the camera and the controls. The menu and the road are
 * different scenes, so stored prefs and shared settings have to carry each choice across. The last
 * test needs no level and tries a few small components on bare objects.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/scene/find.h"
#include "highway/mod_applier.h"
#include "highway/on_the_highway.h"
#include "highway/options.h"
#include "highway/scene_parts.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

using HighwayGarageTest = OnTheHighway;

TEST_F(HighwayGarageTest, LevelsAreLockedBeyondTheNextAndTheListHasEnds) {
    // With 3 levels completed, indices 0 to 3 can be started. Three taps lead from 0 to 3, and the
    // fourth reaches 4, which is still locked.
    play("pref Mivo_LevelCompleted int 3\nscene HighwayMenu\nwait 0.1\nexpect control Start");
    for (int i = 0; i < 3; ++i) play("tap \"Next Level\"\nexpect control Start");
    play("tap \"Next Level\"\nexpect no control Start");
    for (const auto& [button, end] : {std::pair("Next", 14), std::pair("Previous", 0)}) {
        // Sixteen taps are more than the list is long, so the index has to stop at 14 and at 0
        // instead of wrapping round or running out.
        for (int i = 0; i < 16; ++i) play(fmt::format("tap \"{} Level\"", button));
        EXPECT_EQ(*Mivo_MainMenuHandler::Mivo_levelindex, end);
    }
}

TEST_F(HighwayGarageTest, WhatIsBoughtAndTunedGoesOnTheRoad) {
    play("pref Currency int 5000\nwait 0.1\ntap Garage");
    for (int i = 0; i < 6; ++i) play("tap Speed");
    play("expect pref Currency 2500\ntap NOS\ntap Turbo\ntap Paint\ntap Blue\ntap Blue\ntap Rims\ntap \"Wheel 3\"");
    play("tap \"Wheel 3\"");  // the first tap buys it, the second fits it
    // The restart comes before the drive, so the checks on the road see what was stored and not
    // what the menu still held in memory.
    play(
        "expect pref Currency 0\ntap Tuning\ntap Aids\ntap \"Anti-lock brakes\"\ntap Save\nrestart\nscene HighwayMenu");

    start({.Drive_Km = 1});
    const Zavik_CarControllerV3_Mivo& car = *player().carController;
    // The tuning adds 40 to the 182.
    EXPECT_EQ(car.maxspeed, 182 + 40);
    EXPECT_TRUE(car.useNOS);
    EXPECT_FALSE(car.useTurbo) << "there were too few coins for it";
    EXPECT_TRUE(car.ABS);
    EXPECT_EQ(player().get<Mivo_ModApplier>()->bodyRenderers[0]->tint, colours::blue);
    EXPECT_TRUE(car.FrontLeftWheelTransform->find("Wheel 3(Clone)"));
    play("expect control NOS");
}

TEST_F(HighwayGarageTest, OptionsAreStoredAndTiltReachesTheNextPlay) {
    play("pref Bloom int 7\nwait 0.1\ntap Options\nwait 0.3\ntap Tilt\ntap Flares\ntap Bloom");
    play("expect pref LensFlare 0\nexpect pref Bloom 7");
    start({.Drive_Km = 1});
    EXPECT_GT(findFirst<Mivo_ImageEffects>()->get<Camera>()->filters.bloom, 0) << "the stored bloom is shown";
    // With tilt chosen the steering buttons are gone, and leaning the device to the right has to
    // move the car that way.
    play("expect no control Left\ntilt 0.3\nwait 0.5");
    EXPECT_GT(player().position().x, 2.2f);
}

TEST_F(HighwayGarageTest, LampsPutOutForTheHighwayComeBackInTheCity) {
    prefs::setInt(Mivo_ImageEffects::lightsKey, 0);
    start({.Drive_Km = 1});
    EXPECT_EQ(quality::settings().lamps, 0);
    // Quality settings outlast a scene change, so lamps switched off for the highway would stay
    // dark in the next scene unless they were put back.
    game.loadScene("MainMenu_Scene");
    EXPECT_GT(quality::settings().lamps, 0);
}

TEST_F(EngineTest, TheHighwaysSmallComponents) {
    Object& marks = Object::create("Marks");
    // With no renderer below it, the object's centre comes out as the origin.
    EXPECT_EQ(Mivo_GetBounds::GetBoundsCenter(marks), Vec3());
    const auto mesh = std::make_shared<Mesh>();
    mesh->bounds = Bounds::around({}, Vec3(1));
    // Two equal marks at x 2 and x 6 have their common centre at 4.
    for (const float x : {2.f, 6.f}) marks.addChild("Mark", {x, 0, 0}).add<MeshRenderer>(mesh);
    EXPECT_TRUE(near(Mivo_GetBounds::GetBoundsCenter(marks), {4, 0, 0}));

    marks.child(0).add<Waypoint>();
    const Ref first = Object::create("Watermark").add<Mivo_Watermark>();
    const Ref second = Object::create("Watermark").add<Mivo_Watermark>();
    // A frame has to pass before the waypoint hides its marker and the second watermark gives way
    // to the first.
    frame();
    EXPECT_FALSE(marks.child(0).get<MeshRenderer>()->enabled());
    EXPECT_TRUE(first && !second);
}

}  // namespace
}  // namespace kerb
