/*
 * Plays the parking mission from the driver's seat: two gates in a fixed order, then the finish,
 * against a fuel clock. The fixture gets into a car and accepts the offer, and the tests move the
 * player from trigger to trigger and set the clock by hand. They check what each gate adds, that
 * one outcome excludes the other, and that a restart, a withdrawn offer or another vehicle leaves
 * nothing behind.
 */
#include "openworld/missions/side_missions.h"

#include "openworld/in_the_city.h"

namespace kerb {
namespace {

class SideMissionTest : public InTheCity {
protected:
    SideMissionTest() {
        getIn();
        play("place Player \"Parking Offer\"\nuntil 1 control Accept\ntap Accept\nwait 1.2");
    }

    static CountdownScript& fuel() { return *manager().ParkingMissions.front()->get<CountdownScript>(); }
    // The order matters, because the second gate does not exist for the player until the first has
    // been taken.
    void passGates() { play("place Player \"Checkpoint 1\"\nwait 0.1\nplace Player \"Checkpoint 2\"\nwait 0.1"); }
};

TEST_F(SideMissionTest, CheckpointsComeInTurnAndEachAddsATenthOfATank) {
    // With the clock stopped the percentages come out exactly. A gate adds a tenth of 80, so 2
    // becomes 10, which is 12.5%, and later 62 becomes 70, which is 87.5%.
    fuel().CanCount = false;
    fuel().totalTime = 80;
    fuel().currentTime = 2;
    play("expect no object \"Checkpoint 2\"\nplace Player \"Checkpoint 1\"\nwait 0.1");
    play("expect text \"Checkpoints: 1/2\"\nexpect no object \"Finish Line\"");
    EXPECT_EQ(fuel().fuelPercentageText->text, "12%");  // halves go to the even number

    fuel().currentTime = 62;
    play("place Player \"Checkpoint 2\"\nwait 0.1\nexpect object \"Finish Line\"");
    EXPECT_EQ(fuel().fuelPercentageText->text, "88%");
    play("wait 2.35\nexpect no object \"Notice(Clone)\"");  // the second gate brought none of its own

    // Filling a tank that is already full must not announce anything.
    fuel().currentTime = fuel().totalTime;
    fuel().RefillFuel(10);
    play("expect no object \"Notice(Clone)\"");
}

TEST_F(SideMissionTest, TheFirstOutcomeStands) {
    passGates();
    // One second of fuel is left. Had the clock run on through the four seconds after the crash,
    // it would be empty and not still above 0.8.
    fuel().currentTime = 1;
    const int before = coins();
    play("place Player \"Crash Zone\"\nwait 0.1\nplace Player \"Finish Line\"\nwait 4");
    play("expect text \"Mission failed\"\nexpect no text \"Mission complete\"");
    EXPECT_GT(fuel().currentTime, 0.8f);
    EXPECT_EQ(std::to_string(coins() - before), manager().MissionFailRewardText->text);
}

TEST_F(SideMissionTest, ARestartAtTheFinishUndoesItAndPaysNothing) {
    // The finish raises the drag to 3.5 to stop the car, so the car's own value is noted first and
    // must return with the restart.
    const float drag = car().rigid->drag;
    const int before = coins();
    passGates();
    play("place Player \"Finish Line\"\nuntil 1 object \"Finish Camera\"");
    EXPECT_EQ(car().rigid->drag, 3.5f);
    play("tap Pause\ntap Restart\nwait 6.2\nexpect no object \"Finish Camera\"\nexpect text 0/2");
    play("expect object \"Checkpoint 1\"\nexpect distance Player Start < 1.5");
    EXPECT_EQ(car().rigid->drag, drag);
    EXPECT_EQ(coins(), before);
}

TEST_F(SideMissionTest, AnAttemptGivenUpHalfWayStartsAtTheFirstGateAgain) {
    play("place Player \"Checkpoint 1\"\nwait 0.1\nexpect no object \"Checkpoint 1\"");
    play("tap Pause\ntap Restart\nwait 6.2\nexpect object \"Checkpoint 1\"\nexpect no object \"Checkpoint 2\"");
}

TEST_F(SideMissionTest, AnOfferHiddenBeneathTheCarIsWithdrawn) {
    play("tap Pause\ntap \"Leave Mission\"\nuntil 8 control Jump");
    getIn();
    play("place Player \"Parking Offer\"\nuntil 1 control Accept");
    manager().allMissionTriggers->setActive(false);  // as when the player gets out on the spot
    play("wait 0.1\nexpect no control Accept\nexpect timescale 1");
}

// Built on InTheCity because SideMissionTest would already have put the player in a car. The low
// fuel matters too, as a full tank brings no notice.
TEST_F(InTheCity, ARiderRefuelledAtACheckpointIsToldSo) {
    getIn("Stinger");
    play("place Player \"Parking Offer\"\nuntil 1 control Accept\ntap Accept\nwait 1.2");
    manager().ParkingMissions.front()->get<CountdownScript>()->currentTime = 10;
    play("place Player \"Checkpoint 1\"\nwait 0.1\nexpect object \"Notice(Clone)\"");
}

}  // namespace
}  // namespace kerb
