/*
 * Checks how many particles and trail points exist, where they are and when they go. Each test
 * sets up an emitter or an effect, lets game time pass and reads its state.
 */
#include "engine/render/particles.h"

#include "content/templates/effects.h"
#include "engine/render/lines.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, AStreamKeepsItsRateAndItsCapAndRunsOutWhenStopped) {
    auto& stream = Object::create("Stream").add<ParticleSystem>();
    stream.rate = 50;
    wait(3);
    EXPECT_NEAR(stream.particleCount(), 50, 1);

    stream.maxParticles = 20;
    // Gives the particles above the new cap time to die of age.
    wait(2);
    EXPECT_EQ(stream.particleCount(), 20);

    stream.stop();
    // A stopped system still plays until its last particle has gone.
    EXPECT_TRUE(stream.playing());
    wait(1.1f);
    EXPECT_FALSE(stream.playing());
}

TEST_F(ParticlesTest, AParticleFliesLikeAThrownStone) {
    // Turned by 90 degrees about y, the thrower shoots along positive x.
    auto& thrower = Object::create("Thrower", {}, euler(0, 90, 0)).add<ParticleSystem>();
    thrower.rate = thrower.coneAngle = 0;
    thrower.speed = {10}, thrower.lifetime = {2};
    thrower.gravity = 1;
    thrower.emit(1);
    // The particle is already in the air and must not follow its thrower.
    thrower.object().move({0, 0, 50});
    wait(1);
    // After one second it is 10 m out and 9.81 / 2 = 4.9 m down. With a single particle, the
    // middle of the bounds is its position.
    EXPECT_TRUE(near(thrower.bounds().centre(), {10, -4.9f, 0}, 0.1f));
}

TEST_F(ParticlesTest, EffectsThatPlayOnceOutliveTheirParticlesAndThenGo) {
    for (const Template& effect : {effects::explosion(), effects::bulletImpact(), effects::splinters(),
                                   effects::sparkle(), effects::confetti()}) {
        const Ref<Object> root = effect.create({});
        const auto anyPlaying = [&] {
            return std::ranges::any_of(root->getAllInChildren<ParticleSystem>(),
                                       [](auto system) { return system->playing(); });
        };
        wait(0.05f);
        EXPECT_GT(root->get<ParticleSystem>()->particleCount(), 0) << effect.name();
        // The test for a dead root comes first, because anyPlaying() goes through it. The root
        // must then outlast the last particle, but by less than a second.
        game.waitUntil(5, [&] { return !root || !anyPlaying(); });
        EXPECT_TRUE(root) << effect.name();
        EXPECT_TRUE(game.waitUntil(1, [&] { return !root; })) << effect.name();
    }
}

TEST_F(ParticlesTest, ATrailIsAsLongAsItsLifetimeAllows) {
    auto& trail = Object::create("Lamp").add<TrailRenderer>();
    for (int i = 0; i < 120; ++i) {
        trail.object().move({0, 0, 0.1f});
        frame();
    }
    EXPECT_TRUE(near(trail.points.back(), trail.position()));
    // New points join at the back and old ones leave at the front. At 0.1 m a frame, 3 m are the
    // last 30 frames of the 120.
    EXPECT_NEAR(distance(trail.points.front(), trail.points.back()), 3, 0.35f);

    trail.emitting = false;
    wait(0.6f);
    EXPECT_TRUE(trail.points.empty());
}

}  // namespace
}  // namespace kerb
