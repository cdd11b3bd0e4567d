/*
 * Checks what hangs on the engine's clock: waits inside routines, repeated calls, the time scale,
 * sequences and tweens, and then curves and number text, which need no engine. The routines of
 * Actor write letters to its diary as their waits end, so one string shows both which waits ended
 * and in what order. Scaled and real time run apart, and several tests slow or stop the first to
 * tell them from each other.
 */
#include "engine/core/curve.h"
#include "engine/core/numbers.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

class Actor : public Component {
public:
    std::string diary;
    int steps = 0;

    // The wait is taken by value so that it lives in the coroutine and not in the caller's
    // expression.
    Routine note(Wait wait, char letter) {
        co_await wait;
        diary += letter;
    }

    Routine nested() {
        diary += '(';
        co_await note(seconds(1), 'a');
        co_await note(seconds(1), 'b');
        diary += ')';
    }

    Routine slowDown(float seconds) {
        // A local of the coroutine, so the scale is given back when the routine finishes and also
        // when it is cut short.
        const time::BorrowedScale slowly(0.5f);
        // Waits in real time, since scaled seconds would take twice as long at this scale.
        co_await realSeconds(seconds);
        diary += 's';
    }

    Routine hideSelf() {
        co_await nextFrame();
        object().setActive(false);
        co_await note(nextFrame(), 'x');
    }

private:
    // Adds 1 only for a step in which delta equals the fixed step length.
    void onPhysicsStep() override { steps += time::delta() == time::stepLength; }
};

class TimeTest : public EngineTest {
protected:
    Actor& actor = Object::create("Actor").add<Actor>();
};

TEST_F(TimeTest, EachWaitEndsAtItsOwnMoment) {
    time::setScale(0);
    actor.run(actor.note(seconds(0.5f), 's'));
    actor.run(actor.note(nextPhysicsStep(), 'p'));
    actor.run(actor.note(realSeconds(0.5f), 'r'));
    actor.run(actor.note(endOfFrame(), 'e'));
    actor.run(actor.note(nextFrame(), 'n'));
    wait(1);
    // At scale 0 the next frame, its end and real time still arrive, while scaled seconds and
    // physics steps stand still.
    EXPECT_EQ(actor.diary, "ner");
    EXPECT_EQ(actor.steps, 0);

    time::setScale(0.5f);
    wait(1);
    EXPECT_EQ(actor.diary, "nerps");
    // One second at half scale is half a second of game time, about 25 steps.
    EXPECT_NEAR(actor.steps, 25, 1);
}

TEST_F(TimeTest, RoutinesEndWithTheObjectButCallsDoNot) {
    actor.run(actor.nested());
    // A routine runs at once up to its first wait.
    EXPECT_EQ(actor.diary, "(");
    // Disabling the component alone does not stop its routines; switching off the object does, as
    // shown below.
    actor.setEnabled(false);
    wait(2.1f);
    EXPECT_EQ(std::exchange(actor.diary, ""), "(ab)");

    const Job hiding = actor.run(actor.hideSelf());
    // First after 0.5 s and then each second, so two calls fall within the wait of 2 although the
    // object is off by then.
    Job ticking = actor.callEvery(0.5f, 1, [this] { actor.diary += 't'; });
    wait(2);
    ticking.stop();
    // Switching the object back on does not revive the routine, so no x is written.
    actor.object().setActive(true);
    wait(2);
    EXPECT_FALSE(hiding.running());
    EXPECT_EQ(actor.diary, "tt");
}

TEST_F(TimeTest, ABorrowedScaleGoesBackHoweverItsRoutineEnds) {
    actor.run(actor.slowDown(1));
    wait(0.5f);
    EXPECT_EQ(time::scale(), 0.5f);
    wait(1);
    EXPECT_EQ(actor.diary, "s");
    EXPECT_EQ(time::scale(), 1);

    // A scene load ends every routine on the way.
    actor.run(actor.slowDown(10));
    scenes::add("Next", [] {});
    game.loadScene("Next");
    EXPECT_EQ(time::scale(), 1);

    // Whoever set the scale meanwhile owns it now.
    Actor& another = Object::create("Another").add<Actor>();
    another.run(another.slowDown(10));
    time::setScale(0);
    // The end of the borrower must not put back 1 over the 0 that was set after it borrowed.
    another.object().destroy();
    wait(0.5f);
    EXPECT_EQ(time::scale(), 0);
}

TEST_F(TimeTest, ASequenceRunsItsStepsInTurnFromWhereTheLastLeftOff) {
    Object& box = actor.object();
    // The first move runs from 0 to 1 s with the scaling beside its first half, the pause lasts
    // until 2 s, then comes the call, and the second move runs from 2 to 3 s.
    Sequence(actor)
        .then(tween::move(box, {10, 0, 0}, 1))
        .with(tween::scale(box, Vec3(2), 0.5f))
        .wait(1)
        .call([this] { actor.diary += 'c'; })
        .then(tween::move(box, {10, 10, 0}, 1).ease(Ease::Linear))
        .onComplete(actor, [this] { actor.diary += '.'; });
    wait(0.5f);
    // The default ease is ahead of the clock, with three quarters of the way done at half time.
    EXPECT_TRUE(near(box.position(), {7.5f, 0, 0}, 0.01f));
    wait(2);
    EXPECT_TRUE(near(box.position(), {10, 5, 0}, 0.01f));
    EXPECT_EQ(actor.diary, "c");
    wait(1);
    EXPECT_EQ(box.position(), Vec3(10, 10, 0));
    EXPECT_EQ(box.scale(), Vec3(2));
    EXPECT_EQ(actor.diary, "c.");
}

TEST_F(TimeTest, TweensLoopAndStopWithoutCompleting) {
    Object &swing = Object::create("Swing"), &shaken = Object::create("Shaken"), &doomed = Object::create("Doomed");
    const Tween yoyo = tween::move(swing, {1, 0, 0}, 1).ease(Ease::Linear).loops(Tween::forever, Tween::Loop::Yoyo);
    tween::shake(shaken, Vec3(1), 0.5f);
    tween::move(doomed, Vec3(1), 1).onComplete(actor, [this] { actor.diary += 'x'; });
    doomed.destroy();
    wait(0.2f);
    EXPECT_FALSE(near(shaken.position(), {}));
    // At 3.75 s the swing is in its fourth lap, on the way back from 1 to 0, so it stands at 0.25.
    wait(3.55f);
    // Killing a tween leaves its object where it is instead of jumping to an end.
    tween::killAll(swing);
    wait(1);
    EXPECT_FALSE(yoyo.running());
    EXPECT_TRUE(near(swing.position(), {0.25f, 0, 0}, 0.01f));
    EXPECT_TRUE(near(shaken.position(), {}));
    EXPECT_EQ(actor.diary, "");
}

TEST(Curves, PassThroughTheirKeysAndStayLevelBeyondThem) {
    // The keys are given out of order and must be sorted before use.
    const Curve straight = Curve::linear({{2, 1}, {0, 0}, {3, 5}}), soft{{0, 0}, {1, 1}};
    EXPECT_FLOAT_EQ(straight(0.5f), 0.25f);
    // Halfway between the keys (2, 1) and (3, 5).
    EXPECT_FLOAT_EQ(straight(2.5f), 3);
    EXPECT_FLOAT_EQ(straight(9), 5);
    EXPECT_FLOAT_EQ(soft(0.25f), smoothStep(0, 1, 0.25f));
}

TEST(Numbers, ReadAsPlayersExpect) {
    EXPECT_EQ(grouped(1234567), "1,234,567");
    // No comma may follow the minus sign when the digits fill whole groups of three.
    EXPECT_EQ(grouped(-123456), "-123,456");
    // A half rounds up here, not to the even digit.
    EXPECT_EQ(fixed(2.5, 0), "3");
    EXPECT_EQ(fixed(-0.001, 2), "0.00");
    EXPECT_EQ(padded(6.6), "07");
    EXPECT_EQ(parseFloat(" +1,250.5 "), 1250.5f);
    // The whole text has to be one finite number that fits a float; 1e99 is too large for it.
    for (const char* text : {"", " ", "12a", "nan", "inf", "1e99", "+-1"}) EXPECT_FALSE(parseFloat(text)) << text;
}

}  // namespace
}  // namespace kerb
