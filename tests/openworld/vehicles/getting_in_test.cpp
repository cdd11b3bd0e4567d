// Getting in and out where the steps alone would leave the player stuck, or the car adrift.
#include "engine/ui/controls.h"
#include "kits/character/player_input.h"
#include "openworld/in_the_city.h"
#include "openworld/vehicles/drive_vehicle.h"
#include "openworld/vehicles/driver_system.h"
#include "openworld/vehicles/vehicle_parts.h"
#include "shell/cash_manager.h"

namespace kerb {
namespace {

// Stands the player at the doors of a car and a bike in the city, or seats them by `getIn`, and
// then disturbs the usual steps. The accessors look things up afresh at each call and dereference
// the result unchecked, so the scene must hold the object asked for.
class GettingIn : public InTheCity {
protected:
    static DriveVehicle& walker() { return *DriveVehicle::Instance; }
    static GameControlDriverSystem& system() { return *GameControlDriverSystem::manager; }
    static Object& bike() { return *findObject("Stinger(Clone)"); }
    static Object& door(const std::string& vehicle) { return *findObject(vehicle + " Door"); }
    // The picture on the button tells which vehicle is being offered.
    static Sprite offered() { return system().getInVehicle->get<Button>()->image->sprite; }
};

TEST_F(GettingIn, ACarLeftInFlightIsLeftOnlyOnLandingAndComesToRestBeforeItIsParked) {
    getIn();
    play("hold Gas\nwait 3\nrelease Gas");
    RigidBody& body = *manager().currentVehicleInstance->get<RigidBody>();
    ASSERT_GT(body.speed(), 8);
    // Lifted while it still rolls at more than 8 m/s, the car has both a fall and a run-out ahead
    // of it when the player asks to get out.
    manager().currentVehicleInstance->move(axis::up * 6.f);
    wait(0.1f);
    play("tap \"Get Out\"\nwait 0.3");
    EXPECT_EQ(walker().playerCarStatus, PlayerCarStatus::Sit) << "out of a car in the air";
    float lastSpeed = 0;  // as the player steps down, before it is parked
    ASSERT_TRUE(game.waitUntil(5, [&] {
        // The condition doubles as a probe: it overwrites the speed at each check while the player
        // is stepping out, so the value left is the last one before the door closes. Read after
        // the wait, the speed would be that of a car already parked.
        if (walker().playerCarStatus == PlayerCarStatus::OutCar) lastSpeed = body.speed();
        return walker().playerCarStatus == PlayerCarStatus::CloseDoor;
    }));
    EXPECT_LT(lastSpeed, 0.5f) << "it would stop dead as it is parked";
}

TEST_F(GettingIn, AVehicleOffersItselfAloneUntilItsDoorIsLeft) {
    // Whichever the character stood at first keeps the offer, and its picture, when a second comes alongside.
    for (const bool carFirst : {true, false}) {
        SCOPED_TRACE(carFirst ? "the car first" : "the bike first");
        Object& car = *manager().currentVehicleInstance;
        Object& first = carFirst ? car : bike();
        Object& second = carFirst ? bike() : car;
        // The name up to its bracket leads to the door: "Stinger(Clone)" gives "Stinger" and so
        // "Stinger Door".
        player().setPose(door(first.name.substr(0, first.name.find('('))).pose());
        wait(0.2f);
        const Sprite picture = offered();
        // Moving the second vehicle by the distance from its door to the player puts that door
        // exactly where the player stands, so both doors are in reach at once.
        const Vec3 gap = player().position() - door(second.name.substr(0, second.name.find('('))).position();
        const Pose home = second.pose();
        second.move(gap);
        wait(0.2f);
        EXPECT_EQ(offered(), picture);
        EXPECT_EQ(Zavik_SceneManager::Instance()->MyCustomActiveVehicle.get(), &first);
        // Both are put back and the player is taken well away, so that the second round starts
        // without an offer left from the first.
        second.setPose(home);
        player().move(axis::right * 20.f);
        wait(0.2f);
    }
}

TEST_F(GettingIn, APressAsTheDoorIsLeftTakesNoOtherVehicle) {
    play("place Player \"Meridian Door\"\nwait 0.2\nexpect control \"Get In\"");
    system().GetInVehicle();
    // The player is gone before the press can be carried out. If it were kept, it would be spent
    // on the bike at the next door.
    player().move(axis::right * 20.f);
    wait(0.2f);
    play("place Player \"Stinger Door\"\nwait 1\nexpect control \"Get In\"");
    EXPECT_FALSE(walker().gettingOnBike);
}

TEST_F(GettingIn, AVehicleTakenAwayWithdrawsItsOffer) {
    play("place Player \"Meridian Door\"\nwait 0.2\nexpect control \"Get In\"");
    // The player never walks away from this door, so the offer has to go because the vehicle
    // itself is gone.
    manager().currentVehicleInstance->destroy();
    play("wait 0.2\nexpect no control \"Get In\"");
}

TEST_F(GettingIn, TheGadgetsComeBackForADoorLeftWithTheScopeUp) {
    const Object& dog = MyGameManager::instance->dogbtn->object();
    play("place Player \"Meridian Door\"\nwait 0.2");
    ASSERT_FALSE(dog.active());
    // The door is left while the scope is up, and the scope comes down only later. A button
    // restored just at the moment of leaving, and held back by the scope, would stay hidden for
    // good.
    MyGameManager::instance->isSniperZoomed = true;
    player().move(axis::right * 20.f);
    wait(0.2f);
    MyGameManager::instance->isSniperZoomed = false;
    wait(0.2f);
    EXPECT_TRUE(dog.active());
}

TEST_F(GettingIn, OutFromTheWindowSeatThePlayerStopsAiming) {
    getIn();
    // Getting out straight from the window seat skips the return to the normal one, so leaving the
    // car has to end the seated aim itself.
    play("tap Window\nuntil 3 control \"Get Out\"\ntap \"Get Out\"\nuntil 4 control Jump\nwait 1");
    EXPECT_FALSE(walker().InCar);
    EXPECT_FALSE(player().get<SeatedAim>()->enabled());
}

TEST_F(GettingIn, ARiderGetsOffOnlyOnceTheBikeHasSlowedToAWalk) {
    getIn("Stinger");
    play("hold Gas\nwait 3\nrelease Gas\ntap \"Get Out\"\nwait 0.1");
    EXPECT_EQ(walker().playerBikeStatus, PlayerBikeStatus::Sit);
    ASSERT_TRUE(game.waitUntil(5, [] { return walker().playerBikeStatus == PlayerBikeStatus::GettingOff; }));
    // The speed is read just after the state has changed, so the bound is a little above a walking
    // pace of 2 m/s.
    EXPECT_LE(bike().get<RigidBody>()->speed(), 2.05f);
}

TEST_F(GettingIn, CoinsWonInAVehicleFlyFromWhatItShowsAndItsButtonsTellWhenTheyWork) {
    const MyGameManager& hub = *MyGameManager::instance;
    // True when the point that coins fly from lies under the buttons used on foot.
    const auto coinsFromFootControls = [&] {
        return CashManager::instance->CashSpawnPoint->isWithin(*hub.PlayerControlButtons);
    };
    getIn();
    EXPECT_FALSE(coinsFromFootControls()) << "which are faded out in a vehicle";
    play("until 3 control \"Get Out\"\ntap \"Get Out\"\nwait 0.1");
    EXPECT_FALSE(system().getInVehicle->get<Button>()->interactable) << "for three seconds after the last press";
    play("until 4 control Jump\nwait 1");
    EXPECT_TRUE(coinsFromFootControls());
}

}  // namespace
}  // namespace kerb
