#include "openworld/vehicles/city_nitro.h"

#include "openworld/in_the_city.h"

namespace kerb {
namespace {

/// The car is held still, so that it can burn for as long as it likes.
class CityNitroTest : public InTheCity {
protected:
    CityNitroTest() {
        getIn();
        car().rigid->setKinematic(true);
    }

    static OpenWorldCustomNitro& nitro() { return *OpenWorldCustomNitro::instance; }
};

TEST_F(CityNitroTest, ATankLastsSixSecondsHoweverOftenItIsFiredAndGivesTheCarItsOwnValuesBack) {
    const float topSpeed = car().maxspeed, torque = car().engineTorque, brakes = car().brakeTorque;
    nitro().onButtonUp();
    EXPECT_EQ(car().brakeTorque, brakes);
    EXPECT_EQ(car().maxspeed, topSpeed);

    play("hold NOS\nwait 1\ntap \"Super NOS\"\nwait 5");
    EXPECT_EQ(car().maxspeed, 350);
    EXPECT_TRUE(car().object().child(0).active());
    play("until 0.3 no control NOS\nrelease NOS");
    EXPECT_EQ(car().maxspeed, topSpeed);
    EXPECT_EQ(car().engineTorque, torque);
    EXPECT_EQ(car().brakeTorque, 5000);

    nitro().nitrouse = 7;  // which steps over the brim
    play("until 1.2 control NOS");
    EXPECT_EQ(nitro().Nitro_value, 300);
}

TEST_F(CityNitroTest, ReverseGearAndGettingOutBothEndABoost) {
    play("tap \"Super NOS\"");
    car().direction = -1;
    nitro().onButtonUp();  // out of a forward gear the button lets go of nothing; the drain does
    EXPECT_TRUE(nitro().isNitro);
    wait(0.15f);
    EXPECT_FALSE(nitro().isNitro);
    car().direction = -1;
    nitro().onButtonDown();
    EXPECT_FALSE(nitro().isNitro);

    car().direction = 1;
    nitro().onButtonDown();
    play("until 2 control \"Get Out\"\ntap \"Get Out\"\nuntil 3 control Jump");
    EXPECT_LT(car().maxspeed, 350);
}

TEST_F(CityNitroTest, EachLayoutHasTwoFreeShotsAndThenAsksForAVideo) {
    for (const char* afterVideo : {"+0", "+1"}) {
        play("tap \"Super NOS\"\ntap \"Super NOS\"\nexpect text +1\nwait 10");  // the second tap is too soon
        play("tap \"Super NOS\"\nexpect object Video\nwait 10\ntap \"Super NOS\"");
        EXPECT_FALSE(nitro().isNitro);
        watchVideo();
        EXPECT_TRUE(nitro().isNitro);
        if (manager().controlsteering) play("tap \"Super NOS\"");
        play(fmt::format("expect text {}\ntap Steering\nwait 0.3", afterVideo));
    }
}

}  // namespace
}  // namespace kerb
