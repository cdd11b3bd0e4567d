/*
 * Sends the player's car through stunts and checks that it lands level and that the camera gets
 * its own framing back. A stunt starts either by asking the car for a ramp or by dropping a jump
 * trigger on it, and it turns the car by a spin or a roll picked at random. The tests therefore
 * repeat jumps until both have been seen, or fix the seed of the shared dice. Others check the
 * ramp sites and a strange car that crosses the player's ramp.
 */
#include "openworld/missions/stunt_ramps.h"

#include "content/templates/city_vehicles.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "openworld/in_the_city.h"
#include "openworld/vehicles/chase_camera.h"

namespace kerb {
namespace {

using StuntTest = InTheCity;

TEST_F(StuntTest, ACarSpinsOrRollsRightRoundAndLandsOnItsHeading) {
    getIn();
    const Zavik_Camera& camera = *Zavik_SceneManager::Instance()->activePlayerCamera;
    // Packs three separate settings into one vector so that near() can compare them together. It
    // reads the live camera at each call, while ownFraming keeps the values from before the first
    // jump.
    const auto framing = [&] { return Vec3(camera.TPSDistance, camera.TPSHeight, camera.TPSRotationDamping); };
    const Vec3 ownFraming = framing();

    bool spun = false, rolled = false;
    for (int jump = 0; jump < 12 && !(spun && rolled); ++jump) {
        car().object().setPose({{321, 0.12f, -100}});
        car().rigid->setVelocity(axis::forward * 30.f);
        wait(0.2f);
        car().get<Stunt>()->StuntRamp();
        bool backwards = false, upsideDown = false;
        // The condition always returns false, so the full 4.5 seconds pass and it serves merely to
        // watch the car. A value below -0.9 means within about 26 degrees of fully turned round.
        game.waitUntil(4.5f, [&] {
            backwards |= car().object().forward().z < -0.9f;
            upsideDown |= car().object().up().y < -0.9f;
            return false;
        });
        // A jump must show exactly one of the two turns: neither would mean no stunt, both a
        // mixture.
        ASSERT_NE(backwards, upsideDown);
        spun |= backwards, rolled |= upsideDown;
        EXPECT_LT(angleBetween(car().rotation(), Quat()), 4);
        EXPECT_TRUE(near(framing(), ownFraming));
        // Removed so that the next search by name finds the new ramp and not this one.
        findObject("Stunt Ramp(Clone)")->destroy();
    }
    EXPECT_TRUE(spun && rolled);
}

TEST_F(StuntTest, ASiteShowsOneRampWithItsOwnRing) {
    for (const Ref<RampSel>& site : findAll<RampSel>()) {
        EXPECT_EQ(std::ranges::count_if(site->ramps, [](const auto& ramp) { return ramp->active(); }), 1);
        // The two lists run in parallel: ring i belongs to ramp i and must share its state.
        for (std::size_t i = 0; i < site->ramps.size(); ++i)
            EXPECT_EQ(site->ramps[i]->active(), site->rings[i]->active());
    }
}

TEST_F(StuntTest, AnotherCarOverThePlayersRampNeitherSpinsNorTakesTheCamera) {
    getIn();
    car().get<Stunt>()->StuntRamp();
    Object& ramp = *findObject("Stunt Ramp(Clone)");
    const Zavik_Camera& camera = *Zavik_SceneManager::Instance()->activePlayerCamera;
    const float distance = camera.TPSDistance;

    // Starts 8 behind the ramp and faces along it. At 15 a second it can cover about 30 in the two
    // seconds allowed, enough to cross the ramp.
    Object& other =
        ownVehicle(fleet::special(fleet::Special::Police)).create(ramp.pointToWorld({0, 0.3f, -8}), ramp.rotation());
    other.get<RigidBody>()->setKinematic(false);
    other.get<RigidBody>()->setVelocity(ramp.forward() * 15.f);
    wait(2);
    // The ramp's stunt and jump triggers must still be enabled, waiting for the player's own car.
    for (const Ref<Collider>& trigger : ramp.getAllInChildren<Collider>()) {
        if (trigger->hasTag(startStuntTag) || trigger->hasTag(jumpTriggerTag)) EXPECT_TRUE(trigger->enabled());
    }
    EXPECT_EQ(camera.TPSDistance, distance);
}

TEST_F(StuntTest, TricksInQuickSuccessionGiveTheCameraBackItsOwnFraming) {
    getIn();
    const Zavik_Camera& camera = *Zavik_SceneManager::Instance()->activePlayerCamera;
    const auto framing = [&] { return Vec3(camera.TPSDistance, camera.TPSHeight, camera.TPSPitchAngle); };
    const Vec3 ownFraming = framing();
    const auto jumpHere = [&] {
        Object& trigger = Object::create("Jump", car().position());
        trigger.tag = jumpTriggerTag;
        trigger.add<BoxCollider>(Vec3(6)).asTrigger();
        trigger.destroy(0.5f);
    };
    // The dice choose a spin or a roll for each jump: these seeds give several mixes of the two.
    for (const std::uint64_t seed : {1, 2, 3, 7}) {
        dice() = Random(seed);
        car().object().setPose({{321, 0.12f, -100}});
        // The gaps of 0.3 and 0.1 are shorter than a trigger's half second of life, so there a new
        // one overlaps the last, and a trick may begin before the previous one has ended.
        for (const float gap : {0.6f, 1.5f, 0.3f, 2.2f, 0.1f}) {
            jumpHere();
            wait(gap);
        }
        wait(8);
        EXPECT_TRUE(near(framing(), ownFraming)) << "seed " << seed;
        // The car may end on any heading. Comparing it with its own yaw alone tests that pitch and
        // roll have returned to level.
        EXPECT_LT(angleBetween(car().rotation(), euler(0, car().object().angles().y, 0)), 4) << "seed " << seed;
    }
}

}  // namespace
}  // namespace kerb
