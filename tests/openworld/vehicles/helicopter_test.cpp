/*
 * Flies the helicopter built from its template, by its flags and by keys, and checks lift, rotors,
 * sound and the camera that trails it. A start needs both `isDriving` and `StartCheck`; the
 * machine clears the latter itself once it is under way. Engine force and `EffectiveHeight`
 * together decide where it hovers, and the up and down flags move them. The tests read the results
 * from the rigid body and the two rotor controllers.
 */
#include "content/templates/helicopter.h"

#include "content/theme/theme.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_scenes.h"
#include "kits/camera_rig/camera_rig.h"
#include "openworld/vehicles/helicopter.h"

namespace kerb {
namespace {

class Helicopter : public EngineTest {
protected:
    Helicopter() : heli(*helicopterTemplate().create({}).get<HelicopterController>()) {
        vastGround();
        const Construction construction;
        addHelicopterControls(theme::canvas("HUD"));
    }

    // The flag stays up for the whole wait and is dropped afterwards, as a held button would be.
    void hold(bool& button, float seconds) {
        button = true;
        wait(seconds);
        button = false;
    }
    float height() const { return heli.position().y; }

    HelicopterController& heli;
};

TEST_F(Helicopter, TakesOffFliesTurnsAndLandsSoftly) {
    heli.isDriving = heli.StartCheck = true;
    wait(8);
    EXPECT_FALSE(heli.StartCheck);
    EXPECT_NEAR(heli.MainRotorController->RotarSpeed(), 2400, 10);
    EXPECT_NEAR(height(), 4, 0.3f);

    hold(heli.Up, 1);
    wait(6);
    // Lift fades evenly from the full engine force at the ground to nothing at `EffectiveHeight`,
    // and the machine hovers where what is left equals gravity. With a force of 12 that is 1 -
    // 9.81 / 12, about 0.18 of the ceiling.
    EXPECT_NEAR(height(), heli.EffectiveHeight * (1 - 9.81f / heli.EngineForce()), 1);

    play("key W down\nwait 5");
    EXPECT_GT(heli.HelicopterModel->velocity().z, 24);
    EXPECT_GT(height(), 30);
    play("key D down\nwait 2\nkey D up\nkey W up");
    EXPECT_GT(heli.object().forward().x, 0.8f);

    heli.Down = true;
    ASSERT_TRUE(game.waitUntil(15, [&] { return height() < 0.2f; }));
    EXPECT_GT(heli.HelicopterModel->velocity().y, -2);
    heli.Down = heli.isDriving = false;
    wait(4);
    EXPECT_TRUE(heli.HelicopterModel->sleeping());
    EXPECT_GT(heli.object().up().y, 0.999f);
}

TEST_F(Helicopter, TheButtonsStopAtTheirLimitsAndACeilingOfZeroGivesNoLift) {
    const float ceiling = heli.EffectiveHeight;
    heli.object().setPosition({0, 70, 0});
    // At a height of 70, holding up must change neither the force nor the ceiling.
    hold(heli.Up, 0.5f);
    EXPECT_EQ(heli.EngineForce(), 0);
    EXPECT_EQ(heli.EffectiveHeight, ceiling);

    heli.setEngineForce(12);
    heli.EffectiveHeight = 5.5f;
    hold(heli.Down, 1);
    EXPECT_NEAR(heli.EngineForce(), 9.6f, 1e-3f) << "the last step may take it just below 10";
    EXPECT_NEAR(heli.EffectiveHeight, 4.5f, 1e-3f);

    heli.setEngineForce(100);
    // A force far beyond normal flight must stop the rotor at 3000 and the pitch at 1.2, and a
    // negative speed ends at 0.
    EXPECT_EQ(heli.MainRotorController->RotarSpeed(), 3000);
    EXPECT_EQ(heli.HelicopterSound->pitch, 1.2f);
    heli.SubRotorController->setRotarSpeed(-1);
    EXPECT_EQ(heli.SubRotorController->RotarSpeed(), 0);

    heli.object().setActive(false);
    heli.object().setPosition({});
    heli.object().setActive(true);
    heli.isDriving = heli.StartCheck = true;
    wait(7);
    EXPECT_NEAR(height(), 0, 0.05f);

    // Nor below the ground plane, where a ceiling above would lift it in full.
    heli.object().setPosition({0, -50, 0});
    heli.setEngineForce(12);
    wait(0.5f);
    EXPECT_LT(heli.HelicopterModel->velocity().y, 0);
}

TEST_F(Helicopter, ItsCameraTrailsItAndKeepsOutOfWalls) {
    CameraRig& rig = buildHelicopterCamera();
    rig.Follow = rig.LookAt = heli.object();
    frame();
    EXPECT_TRUE(near(rig.position(), rig.followOffset, 0.05f)) << "it cuts to a new target";

    heli.object().setAngles({0, 90, 0});
    frame();
    // One frame after the quarter turn the camera is still near its old place behind, so it swings
    // round gradually. Four seconds later it has arrived.
    EXPECT_LT(rig.position().z, -13);
    wait(4);
    EXPECT_TRUE(near(rig.position(), euler(0, 90, 0) * rig.followOffset, 0.1f));
    EXPECT_TRUE(near(rig.object().forward(), normalised(heli.position() + rig.lookOffset - rig.position())));

    block({-10, 10, 0}, {1, 20, 20});
    frame();
    // The helicopter now faces along x, which puts the camera on the negative side. The wall is
    // centred at -10 and 1 thick, so its near face is at -9.5 and the camera must stay in front of
    // it.
    EXPECT_GT(rig.position().x, -9.5f);
}

}  // namespace
}  // namespace kerb
