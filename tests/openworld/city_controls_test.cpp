// The mouse, the keys and the guidance of the city.
#include "content/templates/characters.h"
#include "content/templates/city_vehicles.h"
#include "engine/anim/ragdoll.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "kits/character/orbit_camera.h"
#include "openworld/in_the_city.h"
#include "openworld/managers/followers.h"
#include "openworld/phone/phone.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/population/traffic_cameras.h"
#include "openworld/vehicles/driver_system.h"
#include "openworld/vehicles/vehicle_parts.h"
#include "vehicle/dashboard.h"

namespace kerb {
namespace {

using CityControls = InTheCity;

TEST_F(CityControls, ALockedMouseTurnsTheCameraAndIsGivenBackForPanelsAndTheMenu) {
    const OrbitCamera& camera = *findFirst<OrbitCamera>();
    // Feeds a movement of 100 to the right and returns how far the camera turned. deltaAngle keeps
    // the result right when the yaw passes the full circle.
    const auto turnFromMouse = [&] {
        const float before = camera.yaw;
        input::feed::mouse({}, {100, 0});
        wait(0.05f);
        return deltaAngle(before, camera.yaw);
    };
    // The cursor is still free here, so moving it must not turn the view; Escape then locks it.
    EXPECT_EQ(turnFromMouse(), 0);
    play("key Escape press\nwait 0.1");
    EXPECT_GT(turnFromMouse(), 5);

    // Tab opens the phone, which needs a free cursor, so the camera has to hold still until the
    // phone is put away.
    play("key Tab press\nwait 0.1");
    EXPECT_FALSE(device().cursorLocked());
    EXPECT_EQ(turnFromMouse(), 0);
    play("key Escape press\nwait 0.1");  // which only puts the phone away
    EXPECT_TRUE(device().cursorLocked());

    // The cursor was locked a moment ago, and the main menu has to give it back.
    play("scene MainMenu_Scene");
    EXPECT_FALSE(device().cursorLocked());
}

TEST_F(CityControls, ANewcomerIsLedToTheCarAndThePhoneOnce) {
    play("expect text \"Walk to your car\"\ndrag Look 600 0\nwait 0.2\nexpect object Signpost");
    // Each hint gives way to the next: reaching the door replaces the walk to the car, and getting
    // in clears both the hint and the signpost.
    play("place Player \"Meridian Door\"\nuntil 1 text \"to get in\"\ntap \"Get In\"\nwait 1");
    play("expect no object Hint\nexpect no object Signpost");
    // The hint about the phone steps aside while an offer waits for an answer and comes back once
    // it is rejected.
    play("until 11 text \"on your phone\"\nplace Player \"Stunt Crash Offer\"\nuntil 2 control Accept");
    play("expect no object Hint\ntap Reject\nuntil 3 text \"on your phone\"");
    // Opening the phone ends the lesson. Loading the city again shows that it stays ended and does
    // not start over.
    play("tap Phone\nwait 0.1\nexpect no object Hint");
    play("scene OpenWorld_Scene\nwait 0.5\nexpect no object Hint");
}

TEST_F(CityControls, TheRingShowsWhereAVehicleWillArrive) {
    player().setPose({{-137, 0.2f, -222}, {}});
    play("wait 0.2\ntap Phone\ntap Vehicles\ntap Cars\nwait 0.1\nexpect object \"Delivery Ring\"");
    play("tap Pepper\nwait 0.1\nexpect no object \"Delivery Ring\"");
    const PlayerMobileHanlder& phone = *PlayerMobileHanlder::Instance;
    // The ring is hidden by now but keeps its place, so the delivered car can still be compared
    // with it.
    EXPECT_TRUE(near(phone.Spawned_Cars.at(0)->position(), phone.cylender->position(), 0.6f));
}

TEST_F(CityControls, InSimpleModeTheKeyAloneGetsInAndOut) {
    GameControlDriverSystem& system = *GameControlDriverSystem::manager;
    system.controlModeDriverSystem = ControlModeDriverSystem::simple;
    // Without their shortcuts the two buttons cannot answer the key, so F has to work through the
    // driver system itself.
    for (const auto& button : {system.getInVehicle, system.getOutVehicle}) button->get<Button>()->shortcut = {};
    play("place Player \"Meridian Door\"\nwait 0.1\nkey F down\nwait 0.1\nkey F up\nuntil 4 control Gas\nwait 1");
    play("expect control Gas\nkey F down\nwait 0.1\nkey F up\nuntil 4 control Jump");
    play("wait 0.5\nplace Player \"Stinger Door\"\nwait 0.1\nkey F down\nwait 0.1\nkey F up\nuntil 4 control Gas");

    // No vehicle camera is set yet, and the call has to cope with that.
    system.CameraSwitch();  // with none to switch
    system.vehicleCamera = Object::create("Vehicle Camera").add<VehicleCamera>();
    // One extra view makes two positions with the default, so Switch goes to 1 and then back to 0.
    system.vehicleCamera->cameraSwitchView = {player()};
    for (const int view : {1, 0}) {
        system.CameraSwitch();
        EXPECT_EQ(system.vehicleCamera->Switch, view);
    }
}

TEST_F(CityControls, ADummyDriverFallsOutAndIsClearedAway) {
    CarComponents& parts = *manager().currentVehicleInstance->get<CarComponents>();
    // The driver's seat is filled by hand. dummy is a Ref, so it turns false once the object is
    // destroyed, which the last check relies on.
    const Ref<Object> dummy = parts.driver =
        Template("Dummy", [](Object& root) { characters::buildBrawler(root, people::tommy()); }).create({});
    // Getting in has to throw the dummy out: it goes limp and lies by the door handle, not inside
    // the car.
    getIn();
    EXPECT_TRUE(dummy->get<Ragdoll>()->limp());
    EXPECT_LT(distance(dummy->position(), parts.handleTrigger->position()), 2);
    EXPECT_EQ(findFirst<GameUI>()->AIVehicleComponent->position(), parts.position());
    // Ten seconds are enough for the body to be cleared away.
    wait(10);
    EXPECT_FALSE(dummy);
}

TEST_F(CityControls, TheDashboardReadsTheDrivenCarInThePlayersUnits) {
    getIn();
    Object& panel = Object::create("Dashboard");
    panel.add<Zavik_DashboardInputs_Mivo>();
    const Ref<Label> label = panel.add<OpenWorldCarDashboard>().KMHLabel = panel.add<Label>();
    play("hold Gas\nwait 2");
    // The label and the speed are not read at the same instant and the car is still gathering
    // speed, so the two may differ a little.
    EXPECT_NEAR(std::stof(label->text), car().speed, 1.5f);
    Zavik_Settings_Original::Instance()->units = CarSettings::Units::MPH;
    wait(0.05f);
    // The same speed is now shown in miles, so 50 km/h would read about 31. The short wait before
    // lets the label be rewritten after the change of units.
    EXPECT_NEAR(std::stof(label->text), car().speed * 0.62f, 1.5f);
}

TEST_F(CityControls, APoliceCarFlashesOnlyWhileThePlayerDrivesIt) {
    const Object& police = ownVehicle(fleet::special(fleet::Special::Police)).create({-136, 0.2f, -230});
    // Looks at the beacon 20 times over one second. It is dark for part of each flash, so a single
    // look could miss it.
    const auto flashes = [&] {
        int lit = 0;
        for (int look = 0; look < 20; ++look) {
            wait(0.05f);
            lit += police.findBelow("Red Beacon")->get<MeshRenderer>()->glow > 0;
        }
        return lit > 0;
    };
    // The car stands empty here, so both light and siren have to be off before anyone gets in.
    EXPECT_FALSE(flashes());
    EXPECT_FALSE(police.get<AudioSource>()->playing());
    getIn(fleet::special(fleet::Special::Police).name);
    EXPECT_TRUE(flashes());
    // Getting out takes a moment, so the lights and the siren are checked again only after a wait.
    play("until 2 control \"Get Out\"\ntap \"Get Out\"\nwait 2");
    EXPECT_FALSE(flashes());
    EXPECT_FALSE(police.get<AudioSource>()->playing());
}

TEST_F(CityControls, InFlightNeitherThePhoneNorTheDoorIsOffered) {
    play("place Player HeliTrigger\nuntil 1 control Fly\ntap Fly\nwait 0.5");
    // Neither control may be offered in the air, and landing the player on foot has to bring the
    // phone back.
    play("expect no control Phone\nexpect no control Fly");
    play("tap \"Leave Helicopter\"\nwait 0.5\nexpect control Phone");
}

}  // namespace
}  // namespace kerb
