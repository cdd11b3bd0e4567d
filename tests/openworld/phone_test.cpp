// The phone where a player could otherwise be left without controls, or given a car out of reach.
#include "openworld/phone/phone.h"
#include "engine/ui/controls.h"
#include "openworld/in_the_city.h"
#include "openworld/vehicles/drive_vehicle.h"
#include "openworld/vehicles/vehicle_parts.h"

namespace kerb {
namespace {

class PhoneTest : public InTheCity {
protected:
    static PlayerMobileHanlder& phone() { return *PlayerMobileHanlder::Instance; }
};

// Covers two ways out of the phone: the button that puts it away, and a call that ends by itself.
TEST_F(PhoneTest, PuttingThePhoneAwayGivesTheControlsBack) {
    play("tap Phone\nwait 0.1\nexpect no control Jump\ntap \"Put Away\"\nwait 0.1\nexpect control Jump");
    play("tap Phone\ntap Dial\ntap 9\ntap Call\nuntil 8 control Jump");
}

// Cars are listed through the button and then again directly, without leaving the page. If the
// first rows stayed, the count would be twice the length of Car_list.
TEST_F(PhoneTest, ListingVehiclesAgainShowsEachOnce) {
    play("tap Phone\ntap Vehicles\ntap Cars");
    phone().OnVechileTypeSelection(1);
    wait(0.1f);
    EXPECT_EQ(phone().VechicleSelContent->children().size(), phone().Car_list.size());
}

TEST_F(PhoneTest, ADialledCarArrivesBesideTheCaller) {
    const float ground = player().position().y;
    for (int call = 0; call < 12; ++call) {
        // The remainder runs through entries 0 to 4 again and again, so twelve calls try each at
        // least twice.
        phone().SPawnRandomCar(call % 5);
        wait(0.2f);
        ASSERT_TRUE(phone().Car);
        // A car on a roof or under the street would differ from the caller's height by more than
        // 1.
        EXPECT_NEAR(phone().Car->position().y, ground, 1) << "call " << call;
        phone().CancelCall();
        phone().Car->destroy();
    }
}

// A dialled car is held still by being kinematic. Once the player drives it, a later call that
// finds no car must not freeze it again.
TEST_F(PhoneTest, ADialledCarBeingDrivenIsNotHeldByALaterCall) {
    play("tap Phone\ntap Dial\ntap 1\ntap 2\ntap 4\ntap Call\nuntil 8 control Jump");
    Object& dialled = *phone().Car;
    player().setPose(dialled.get<CarComponents>()->handleTrigger->pose());
    play("wait 0.1\ntap \"Get In\"\nuntil 4 control Gas");
    phone().SPawnRandomCar(10);  // no such car
    wait(8);
    EXPECT_FALSE(dialled.get<RigidBody>()->kinematic());
}

TEST_F(PhoneTest, ACallThatBringsNothingLeavesTheLastCarAsItStands) {
    phone().SPawnRandomCar(0);
    wait(6);
    const Ref<Object> dialled = phone().Car;
    // Confirms that the car is being held, so that the wait below can show whether the failed call
    // lets it go.
    ASSERT_TRUE(dialled->get<RigidBody>()->kinematic());
    phone().SPawnRandomCar(10);
    // waitUntil() returning false is the pass: for six seconds the car was never released.
    EXPECT_FALSE(game.waitUntil(6, [&] { return !dialled->get<RigidBody>()->kinematic(); }));
    EXPECT_EQ(phone().Car, dialled);
}

TEST_F(PhoneTest, TheRideHomeIsRefusedInAVehicle) {
    getIn();
    const Vec3 seat = player().position();
    phone().RespawnBackHome();
    wait(7);
    EXPECT_EQ(DriveVehicle::Instance->playerCarStatus, PlayerCarStatus::Sit);
    // Seven seconds later the player must be within 1 of the seat, so the ride has not merely been
    // delayed.
    EXPECT_LT(distance(player().position(), seat), 1);
}

}  // namespace
}  // namespace kerb
