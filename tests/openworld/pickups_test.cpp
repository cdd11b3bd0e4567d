/*
 * Walks or drives the player onto the city's pickups and reads what they give. Health pickups draw
 * on a shared count of free uses, after which a video has to be watched; coins, gems and poles
 * respond to a vehicle, vanish and return after a while. A last test without the city checks which
 * bundles of a cash group are shown.
 */
#include "openworld/pickups.h"

#include "kits/character/health.h"
#include "openworld/in_the_city.h"

namespace kerb {
namespace {

using PickupTest = InTheCity;

TEST_F(PickupTest, FourHealthPickupsAreFreeAndTheFifthHealsInFullForAVideo) {
    Health& health = *player().get<Health>();
    const auto& pickups = manager().playerHealthPickupTriggers;
    const auto touch = [&](int index, float share) {
        // Stepping away first makes the next touch a fresh entry, even on the pickup just visited.
        play("place Player \"Player Start\"\nwait 0.1");
        health.set(health.maximum * share);
        player().setPosition(pickups.at(index)->position());
        wait(0.1f);
        return health.current() / health.maximum;
    };
    touch(0, 1);
    play("expect text \"already full\"");
    // A free pickup gives a tenth of the maximum, capped at full: 0.95 becomes 1, not 1.05. The
    // visit at full health before it did not use the pickup up.
    EXPECT_FLOAT_EQ(touch(0, 0.95f), 1);
    EXPECT_FLOAT_EQ(touch(0, 0.5f), 0.5f);  // it is used up
    for (const int index : {1, 2, 3}) {
        EXPECT_FALSE(pickups.back()->rewardedAdIcon->activeSelf());
        EXPECT_FLOAT_EQ(touch(index, 0.5f), 0.6f);
    }
    EXPECT_TRUE(pickups.back()->rewardedAdIcon->activeSelf());

    pickups[4]->reactivationDelay = 1;
    // The fifth pickup leaves health at 0.2 until the video has been watched, and then fills it
    // completely.
    EXPECT_FLOAT_EQ(touch(4, 0.2f), 0.2f);
    watchVideo();
    EXPECT_EQ(health.current(), health.maximum);
    EXPECT_EQ(manager().currentPickupHealthCount, 4);

    getIn();  // which hides the pickups, but does not stop their clocks
    // Getting in takes at least 1.3 seconds, longer than the delay of 1 set above, so the pickup
    // must have come back meanwhile.
    EXPECT_TRUE(pickups[4]->pickupHealthParticles->activeSelf());
}

TEST_F(PickupTest, CoinsGemsAndPolesAnswerOnlyToVehiclesAndComeBack) {
    const Ref<Object> coin = findObject("Road Pickups")->find("Coin"), gem = findObject("Road Pickups")->find("Gem");
    const Ref<ParticlesPoleHandler> pole = findFirst<ParticlesPoleHandler>();
    // Both purses are read before the visit on foot, so anything wrongly paid then would also
    // upset the sums below.
    const int before = coins(), gemsBefore = DataHandler::Instance->DiamondsEarned();
    const auto visitAll = [&](Object& visitor) {
        for (const Vec3 spot : {coin->position(), gem->position(), pole->position()}) {
            visitor.setPosition(spot);
            wait(0.1f);
        }
        play("place Player \"Player Start\"");
    };
    visitAll(player());
    EXPECT_TRUE(coin->active() && gem->active() && pole->Mesh->active());

    getIn("Stinger");
    // The seated player is a child of the vehicle, so the parent is what has to be moved.
    visitAll(*player().parent());
    EXPECT_FALSE(coin->active() || gem->active() || pole->Mesh->active());
    EXPECT_EQ(coins(), before + 10);
    EXPECT_EQ(DataHandler::Instance->DiamondsEarned(), gemsBefore + 10);
    wait(10);
    EXPECT_TRUE(coin->active() && gem->active() && pole->Mesh->active());
}

TEST_F(EngineTest, ACashGroupShowsItsFirstChildAndNeverItsLastOfSeveral) {
    // Sizes are repeated because the choice of the other bundles may vary from group to group. A
    // lone bundle is both first and last, and then being first decides.
    for (const int count : {0, 1, 2, 2, 5, 5, 5, 5}) {
        Object& group = Object::create("Group");
        for (int i = 0; i < count; ++i) group.addChild("Cash").setActive(false);
        group.add<CashCollectorParent>();
        frame();
        if (count > 0) EXPECT_TRUE(group.child(0).active());
        if (count > 1) EXPECT_FALSE(group.child(count - 1).active());
    }
}

}  // namespace
}  // namespace kerb
