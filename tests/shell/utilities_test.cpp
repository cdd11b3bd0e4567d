/*
 * Checks timers, fill bars, trigger zones and fading displays by running an empty world for fixed
 * spans of time. Objects are wired by hand, then waits bring each helper to a moment where its
 * state can be told from the one before and after. Successive waits in a test add up, so changing
 * one moves all the readings that follow it.
 */
#include "content/theme/theme.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "kits/spline/spline_mover.h"
#include "kits/tags.h"
#include "shell/utilities/displays.h"
#include "shell/utilities/reactions.h"
#include "shell/utilities/switches.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using Utilities = EngineTest;

// With time at 0, only the timer that counts real seconds may hide its object. The other keeps its
// full second and spends it after time has been resumed.
TEST_F(Utilities, OnlyTheRealTimeHiderWorksUnderAPause) {
    time::setScale(0);
    const Object& real = Object::create("Real").add<Disableme_afterTime>(1.f).object();
    const Object& scaled = Object::create("Scaled").add<hideGameObject>(1.f).object();
    wait(1.2f);
    EXPECT_FALSE(real.active());
    EXPECT_TRUE(scaled.active());
    Object::create("Resume").add<enableMe>();
    wait(1.2f);
    EXPECT_FALSE(scaled.active());
}

TEST_F(Utilities, OneBarFillsOnceAndAnotherSwings) {
    Object& screen = theme::canvas("Screen");
    BombFiller& fuse = screen.add<BombFiller>();
    // Speed and range are left at their defaults, so the readings below also pin those: up in one
    // second and down in the next.
    ImageFill& swing = screen.add<ImageFill>();
    fuse.fillImage = theme::bar(screen, "Fuse", {});
    swing.fillImage = theme::bar(screen, "Swing", {});
    swing.fillImage->fillAmount = 0;
    int completions = 0;
    fuse.onFillComplete.add([&] { ++completions; });
    // The second start must not speed up the bar or add a completion. It fills in 2 s, so it reads
    // 0.75 at 1.5 s and is done by 2.25 s.
    fuse.StartFiller();
    fuse.StartFilling();
    wait(1.5f);
    EXPECT_NEAR(fuse.fillImage->fillAmount, 0.75f, 0.03f);
    EXPECT_NEAR(swing.fillImage->fillAmount, 0.5f, 0.04f);
    wait(0.75f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(swing.fillImage->fillAmount, 0.25f, 0.04f);
}

TEST_F(Utilities, ThePlayerStartsATrainAndSeesThroughAWallWhilePassing) {
    Object& train = Object::create("Train");
    train.add<AudioSource>();
    SplineMover& mover = train.add<SplineMover>();
    // With stretches of 4 and 16, the reading of 10 at one second shows that speed is even over
    // the whole path and not set per stretch.
    mover.path = {{0, 0, 0}, {0, 0, 4}, {0, 0, 20}};
    // Switched off first, so the train can move only after the zone has noticed the player.
    mover.setEnabled(false);
    MeshRenderer& wall = Object::create("Wall").add<MeshRenderer>();
    Object& zone = Template("Zone", [](Object& root) { root.add<BoxCollider>(Vec3(4)).asTrigger(); }).create({});
    zone.add<TrainActivator>().Trainobject = train;
    GhostMaker& ghost = zone.add<GhostMaker>();
    ghost.body = wall.object();
    ghost.ghost_mat = makeMaterial({});

    Object& player = Template("Player", [](Object& root) {
                         root.tag = tags::player;
                         root.add<SphereCollider>();
                         root.add<RigidBody>();
                     }).create({});
    wait(0.1f);
    EXPECT_EQ(wall.material, ghost.ghost_mat);
    // Moved straight out of the zone. The wall must return to normal, but the train, once started,
    // has to finish its ride.
    player.setPosition({50, 0, 0});
    wait(0.9f);
    EXPECT_EQ(wall.material, ghost.normal_mat);
    EXPECT_NEAR(train.position().z, 10, 1);
    wait(1.5f);
    EXPECT_TRUE(near(train.position(), {0, 0, 20}));
}

TEST_F(Utilities, PoliceLampsTakeTurnsAndASlideshowChangesWhileFadedOut) {
    Object &red = Object::create("Red"), &blue = Object::create("Blue");
    ColorChanger& siren = Object::create("Siren").add<ColorChanger>();
    siren.spriteRenderer = siren.object().add<MeshRenderer>();
    siren.Reds = {red};
    siren.Blues = {blue};
    // The textures differ only in identity, which is what the checks compare.
    const std::vector<Sprite> slides{{renderTarget(1, 1)}, {renderTarget(1, 1)}};
    const MeshRenderer& screen = *Template("Screen",
                                           [&](Object& root) {
                                               root.add<MeshRenderer>();
                                               root.add<TVSpriteFader>().tvSprites = slides;
                                           })
                                      .create({})
                                      .get<MeshRenderer>();

    // At 3.5 s the first slide is half faded. It reaches zero at about 4 s, where the swap can't
    // be seen, and at 4.25 s the second slide is a quarter in. The lamps change over between the
    // same two readings.
    wait(3.5f);
    EXPECT_TRUE(blue.active() && !red.active());
    EXPECT_EQ(screen.material->texture, slides[0].texture);
    EXPECT_NEAR(screen.tint.a, 0.5f, 0.05f);
    wait(0.75f);
    EXPECT_TRUE(red.active() && !blue.active());
    EXPECT_EQ(screen.material->texture, slides[1].texture);
    EXPECT_NEAR(screen.tint.a, 0.25f, 0.06f);
}

}  // namespace
}  // namespace kerb
