/*
 * Drives built characters through their animator and checks where the bones end up in the world. A
 * test sets floats, bools or triggers, lets time pass with frame() or wait(), then reads bone
 * positions, the state's name or its normalised time. Seating, the carried gun and the ragdoll are
 * judged by the same bones, so a pose counts as right when hands, hips or feet are where the world
 * needs them.
 */
#include "content/models/people/people.h"
#include "content/models/people/weapons.h"
#include "content/templates/characters.h"
#include "content/templates/seating.h"
#include "engine/anim/ragdoll.h"
#include "engine/physics/physics_scenes.h"
#include "engine/scene/find.h"

namespace kerb {
namespace {

class Animating : public EngineTest {
protected:
    Animator& person(AnimatorControllerPtr controller = moves::person()) {
        const Construction construction;
        return people::build(Object::create("Person"), people::hero(), std::move(controller));
    }

    // The palm lies skeleton().palm down the hand bone's own y axis; in world space it can be
    // compared with grips on guns and vehicles.
    static Vec3 palm(const Animator& animator, Bone hand) {
        return animator.bone(hand).pointToWorld({0, -animator.skeleton().palm, 0});
    }
};

TEST_F(Animating, APlantedFootStaysPutAtEveryPace) {
    for (const float speed : {-1.5f, 1.5f, 4.4f, 7.2f}) {
        Animator& walker = person();
        walker.setFloat("Speed", speed);
        Bounds planted;
        // Short frames give the brief window below enough samples: at speed 7.2 the body moves
        // 0.03 a frame, where a 1/60 frame would move it 0.12.
        game.frameLength = 1.f / 240;
        while (walker.normalisedTime() < 0.28f) {
            // The body is moved by hand at the speed the animator was told, so the foot stays put
            // only if the stride sweeps back exactly as fast.
            walker.object().move(axis::forward * speed * game.frameLength);
            frame();
            if (walker.normalisedTime() > 0.22f) planted.include(walker.bone(Bone::LeftFoot).position());
        }
        EXPECT_LT(length(planted.size()), 0.025f) << speed;
        EXPECT_NEAR(planted.min.y, 0.08f, 0.015f) << speed;
    }
}

TEST_F(Animating, EachStepOfGettingIntoACarKeepsItsOwnTime) {
    Animator& driver = person();
    wait(5);
    driver.setBool("DriveCar", true);
    float seconds = 0;
    for (int status = 1; status <= 3; ++status) {
        driver.setFloat("CarStatus", float(status));
        driver.restart();
        // Time runs from 0 to 1 afresh for each status, while seconds adds up over all three, so
        // 1.45 is the length of the whole sequence.
        for (frame(); driver.normalisedTime() < 1; frame()) seconds += game.frameLength;
        EXPECT_TRUE(driver.isIn("Drive Car"));
    }
    EXPECT_NEAR(seconds, 1.45f, 0.1f);
    EXPECT_TRUE(near(driver.bone(Bone::Hips).position(), {0, moves::carHipHeight, 0}, 0.01f));

    // The last step is still timed after its parameter is cleared.
    driver.setFloat("CarStatus", 6);
    wait(0.15f);
    driver.setBool("DriveCar", false);
    wait(0.18f);
    // By now 0.33 seconds have passed since the status became 6, but only 0.18 since the bool was
    // cleared.
    EXPECT_GT(driver.normalisedTime(), 0.5f);
    wait(0.2f);
    EXPECT_TRUE(driver.isIn("Grounded"));
}

TEST_F(Animating, AnEmoteLastsItsTimeUnlessSomethingCallsForTheBody) {
    Animator& dancer = person();
    dancer.setTrigger("Emote_2");
    wait(8);
    EXPECT_TRUE(dancer.isIn("Emote_2"));
    wait(0.4f);
    EXPECT_TRUE(dancer.isIn("Grounded"));

    dancer.setTrigger("Emote_1");
    // Set before the same frame as the trigger, so both compete at once and being off the ground
    // must win.
    dancer.setBool("OnGround", false);
    frame();
    EXPECT_TRUE(dancer.isIn("Airborne"));
}

TEST_F(Animating, BothHandsStayOnAGunThatPointsWhereItIsAimed) {
    Animator& shooter = person();
    const Object& gun = characters::addGun(shooter, slots::rifle).object();
    shooter.setBool("Aiming", true);
    shooter.setFloat("Speed", 4.4f);
    shooter.aim = {-30, 50};
    // Legs and aim turn opposite ways, so the gun passes only if it follows the aim, pitch first
    // and then yaw, and not the hips.
    shooter.legTurn = -60;
    wait(0.5f);
    EXPECT_TRUE(near(palm(shooter, Bone::LeftHand), gun.pointToWorld(weapons::foreEnd), 0.02f));
    EXPECT_TRUE(near(gun.forward(), euler(-30, 50, 0) * axis::forward, 0.02f));
}

TEST_F(Animating, EveryDriverOfTheFleetReachesTheControls) {
    std::vector vehicles(fleet::showroom().begin(), fleet::showroom().end());
    vehicles.push_back(fleet::special(fleet::Special::Quad));
    for (const fleet::Vehicle& vehicle : vehicles) {
        // Away from the origin and turned by 70 degrees, so that mixing up local and world space
        // would show.
        const fleet::Model model = fleet::build(Object::create("Vehicle", {5, 0, 9}, euler(0, 70, 0)), vehicle);
        Animator& driver = seating::seat(model, vehicle.kind, people::hero());
        frame();
        EXPECT_TRUE(near(palm(driver, Bone::LeftHand), model.body->pointToWorld(model.leftGrip), 0.05f))
            << vehicle.name;
    }
}

TEST_F(Animating, ADriverStepsOutToTheLeftAndDownToTheRoad) {
    vastGround();
    Animator& driver = seating::buildDriver(Object::create("Driver", {0, 0.8f, 0}), people::citizen(0));
    driver.setBool("Getout", true);
    wait(3);
    EXPECT_TRUE(near(driver.position(), {-1.9f, 0, -0.5f}, 0.1f));
    EXPECT_TRUE(driver.isIn("Fleeing"));
}

TEST_F(Animating, ARagdollFliesHoldsTogetherAndThenCostsNothing) {
    vastGround();
    Animator& victim = person();
    victim.setFloat("Speed", 7);
    wait(0.3f);
    victim.get<Ragdoll>()->goLimp({14, 5, 0});
    wait(6.5f);
    // The ragdoll must have removed its bodies by now, while the bones stay where they fell.
    EXPECT_TRUE(findAll<RigidBody>().empty());
    EXPECT_GT(victim.bone(Bone::Hips).position().x, 8);
    for (int bone = 0; bone < boneCount; ++bone)
        EXPECT_NEAR(victim.bone(Bone(bone)).position().y, 0.2f, 0.25f) << nameOf(Bone(bone));

    victim.get<Ragdoll>()->recover();
    // Read with no frame in between: recover() itself has to stand the skeleton up again.
    EXPECT_GT(victim.bone(Bone::Head).position().y, 1.3f);
}

}  // namespace
}  // namespace kerb
