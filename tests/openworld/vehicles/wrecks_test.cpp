/*
 * Lowers the health of cars and bikes in the city and checks the smoke, the wreck, and whether the
 * vehicle returns or is removed. Health is set directly, then a frame or a play() script lets the
 * game respond.
 */
#include "openworld/vehicles/wrecks.h"

#include "kits/character/health.h"
#include "openworld/in_the_city.h"
#include "openworld/population/traffic_manager.h"
#include "openworld/vehicles/bike_camera.h"

namespace kerb {
namespace {

class WreckTest : public InTheCity {
protected:
    // Holds for cars only; the bike test looks under "Smoke Point" instead.
    static bool smokes(const Object& vehicle) { return vehicle.find("Raycast (Front)")->child(0).active(); }

    Ref<Object> aTrafficCar() {
        const Ref<Object> cars = findObject("Traffic Cars");
        // Traffic may not be on the road yet, so up to 5 seconds are allowed for the first car.
        game.waitUntil(5, [&] { return cars->childCount() > 0; });
        wait(0.2f);
        return cars->child(0);
    }
};

TEST_F(WreckTest, ACarSmokesBelowHalfHealthAndComesBackTenSecondsAfterItBlowsUp) {
    Object& own = *manager().currentVehicleInstance;
    Health& health = *own.get<Health>();
    const auto smokesAt = [&](float share) { return health.set(health.maximum * share), frame(), smokes(own); };
    // Exactly half is still clear, as smoke starts strictly below it. Once begun it outlasts a
    // return to full health.
    EXPECT_FALSE(smokesAt(0.5f));
    EXPECT_TRUE(smokesAt(0.49f));
    EXPECT_TRUE(smokesAt(1));

    const Vec3 where = own.position();
    health.set(0);
    // The two waits add up to 9.8 seconds, just short of the return; the next 0.4 passes the
    // ten-second mark.
    play("wait 0.4\nexpect height \"Wreck(Clone)\" > 1\nwait 9.4");
    EXPECT_FALSE(own.active());
    play("wait 0.4\nexpect no object \"Wreck(Clone)\"");
    EXPECT_TRUE(own.active() && !health.isDead && !smokes(own));
    EXPECT_EQ(health.current(), 300);
    EXPECT_TRUE(near(own.position(), where, 0.2f));
}

TEST_F(WreckTest, ATrafficCarIsGoneForGoodAndMakesRoomForAnother) {
    const Ref<Object> victim = aTrafficCar();
    // Read before the kill, because the count drops within the call that sets health to 0, a frame
    // before the object is checked.
    const int onTheRoad = AIContoller::manager->currentVehicles;
    victim->get<Health>()->set(0);
    EXPECT_EQ(AIContoller::manager->currentVehicles, onTheRoad - 1);
    frame();
    EXPECT_FALSE(victim);
}

TEST_F(WreckTest, ABikeSmokesAndComesBackWithItsRider) {
    play("go -141.6 -220\ntap \"Get In\"\nuntil 3 control NOS\nwait 1");
    const Object& bike = *manager().bikeCamera->target;
    bike.get<Health>()->set(100);
    frame();
    EXPECT_TRUE(bike.find("Smoke Point")->child(0).active());
    bike.get<Health>()->set(0);
    // Moving more than 4 from the start shows that the rider is back in control, not just that the
    // bike has reappeared.
    play("until 1 object \"Wreck(Clone)\"\nwait 10.5\nhold Gas\nuntil 3 distance Player \"Bike Start\" > 4");
    EXPECT_FALSE(bike.find("Smoke Point")->child(0).active());
}

TEST_F(WreckTest, ThePlayerComesBackWithAStolenCarAndDrivesOn) {
    getIn();
    // Marks the player's car as traffic, which would otherwise be removed for good, yet with the
    // player in it the car must come back.
    car().get<OnCarDestroy>()->TrafficCar = true;
    car().get<Health>()->set(0);
    play("wait 10.5\nhold Gas\nwait 2.5\nexpect distance Player \"Car Start\" > 4");
}

}  // namespace
}  // namespace kerb
