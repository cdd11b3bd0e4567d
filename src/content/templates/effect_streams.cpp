// The effects that run until stopped. Those that play once are in effect_bursts.cpp.
#include "content/templates/effect_layers.h"
#include "content/templates/effects.h"

namespace kerb::effects {
namespace {

/// Smoke and flames rise by their own lightness, so these go up whichever way their object faces.
ParticleSystem& rising(ParticleSystem& system, float metresASecond) {
    system.coneAngle = 180;
    system.drag = 2.5f;
    // Lift and drag balance at the wanted speed: for 0.9 m/s the lift is 0.9 * 2.5 = 2.25 m/s², a
    // gravity scale of about -0.23. A caller that changes `drag` or `gravity` afterwards changes
    // the speed of the rise.
    system.gravity = -metresASecond * system.drag / 9.81f;
    return system;
}

void buildGroundDust(Object& root, Colour colour) {
    auto& dust = rising(addSmoke(root, colour.withAlpha(0.55f)), 0.9f);
    // At 30 a second, living 1.1 s at most, about 33 are alive at once, so the cap of 36 does not
    // cut the stream short. Raise the rate or the lifetime and the cap must follow.
    dust.rate = 30, dust.maxParticles = 36;
    dust.lifetime = {0.6f, 1.1f}, dust.speed = {0.4f, 1.4f}, dust.size = {0.45f, 0.7f};
}

void buildExhaustSmoke(Object& root) {
    // Does not go through `rising`, which would open the cone to 180 degrees; this smoke keeps its
    // direction and gets a slight lift below.
    auto& smoke = addSmoke(root, rgb(0xc4c6c9, 0.25f));
    smoke.rate = 14, smoke.maxParticles = 16;
    smoke.lifetime = {0.5f, 0.9f}, smoke.speed = {0.8f, 1.4f}, smoke.size = {0.1f, 0.15f};
    smoke.growth = 4, smoke.drag = 2, smoke.gravity = -0.08f;
}

/// A tongue of flame that stays on its pipe at any speed.
void buildJet(Object& root, Colour hot, Colour cool, float length, float width) {
    constexpr float burnTime = 0.12f;
    auto& flame = root.add<ParticleSystem>();
    flame.startColour = hot.withAlpha(0.9f);
    flame.endColour = cool.withAlpha(0.25f);
    flame.lit = false;
    flame.followsObject = true;
    flame.rate = 130, flame.maxParticles = 24, flame.coneAngle = 4;
    // Speed is chosen so that a particle living the full burn time covers `length`: 0.5 m in 0.12
    // s is about 4.2 m/s. Shorter lives, down to 70% of that, end nearer the pipe and give the
    // tongue its taper.
    flame.lifetime = {burnTime * 0.7f, burnTime}, flame.speed = {length / burnTime}, flame.size = {width * 0.8f, width};
    flame.growth = 0.4f, flame.stretch = burnTime / 4;
}

void buildEngineSmoke(Object& root) {
    auto& smoke = rising(addSmoke(root, rgb(0x4a4846, 0.75f)), 1.7f);
    smoke.endColour = rgb(0x9a9896, 0);
    smoke.rate = 14, smoke.maxParticles = 32;
    smoke.lifetime = {1.3f, 2.1f}, smoke.speed = {0.2f, 0.8f}, smoke.size = {0.35f, 0.55f};
    smoke.growth = 3.6f;
}

void buildFire(Object& root) {
    // Flames borrow the smoke layer for its billow picture, then get their own end colour and go
    // unlit, so that shade does not darken them.
    auto& flames = rising(addSmoke(root, rgb(0xffc23a)), 4);
    flames.endColour = rgb(0xe8300a, 0.15f);
    flames.lit = false;
    flames.sortBias = 3;
    flames.rate = 46, flames.maxParticles = 40;
    flames.area = Vec3(0.45f);
    flames.lifetime = {0.6f, 1}, flames.speed = {0.1f, 0.6f}, flames.size = {0.65f, 1}, flames.spin = {-140, 140};
    flames.growth = 0.25f;

    // The further layers go on children of their own, which leaves the root with the one
    // ParticleSystem that stands for the effect.
    auto& heat = rising(addGlow(root.addChild("Heat"), rgb(0xffa030, 0.45f), rgb(0xff5010)), 1.5f);
    heat.sortBias = 5;
    heat.lifetime = {0.4f, 0.6f}, heat.speed = {0.3f}, heat.size = {1.2f, 1.8f};

    auto& embers = rising(addSparks(root.addChild("Embers")), 3);
    // `rising` overwrites the gravity and drag that make sparks fall, so embers climb at 3 m/s
    // instead.
    embers.lifetime = {0.7f, 1.3f}, embers.speed = {0.5f, 2}, embers.size = {0.03f, 0.05f};

    auto& smoke = rising(addSmoke(root.addChild("Smoke"), rgb(0x2b2826, 0.5f)), 2.6f);
    smoke.rate = 8, smoke.maxParticles = 20;
    smoke.lifetime = {1.5f, 2.2f}, smoke.speed = {0.2f, 0.7f}, smoke.size = {0.5f, 0.8f};
}

void buildRain(Object& root) {
    auto& drops = root.add<ParticleSystem>();
    drops.startColour = drops.endColour = rgb(0xdce8f5, 0.6f);
    drops.lit = false;
    // 2000 a second for 0.4 s keeps 800 drops in the air, within the cap.
    drops.rate = 2000, drops.maxParticles = 900;
    drops.area = {16, 12, 30};  // long, so that a fast camera does not outrun it
    drops.lifetime = {0.4f}, drops.speed = {0}, drops.size = {0.025f, 0.04f};
    // Drops start at rest, whichever way the camera faces, and reach their 13 m/s almost at once.
    drops.drag = 30, drops.gravity = 40, drops.stretch = 0.06f;
}

void buildSnowfall(Object& root) {
    auto& flakes = root.add<ParticleSystem>();
    flakes.endColour = colours::white;
    flakes.lit = false;
    // With a life of 1 s the cap equals the number alive, so a higher rate or longer life needs a
    // higher cap too.
    flakes.rate = 600, flakes.maxParticles = 600, flakes.coneAngle = 180;
    flakes.area = {22, 10, 60};
    flakes.lifetime = {1}, flakes.speed = {1}, flakes.size = {0.08f, 0.16f};
    flakes.drag = 5, flakes.gravity = 1;
}

}  // namespace

Template groundDust(unsigned colourHex) {
    // Not `shared`, because the colour varies while the name does not: a cache keyed by name would
    // give grass the dust of whichever surface came first.
    return {"Ground dust", [colourHex](Object& root) { buildGroundDust(root, rgb(colourHex)); }};
}

Template exhaustSmoke() { return shared("Exhaust smoke", buildExhaustSmoke); }

Template exhaustFlame() {
    return shared("Exhaust flame", [](Object& root) { buildJet(root, rgb(0xffe9a0), rgb(0xff4a08), 0.5f, 0.2f); });
}

Template nitroFlame() {
    return shared("Nitro flame", [](Object& root) { buildJet(root, rgb(0xd8f6ff), rgb(0x1650ff), 1.1f, 0.28f); });
}

Template engineSmoke() { return shared("Engine smoke", buildEngineSmoke); }
Template fire() { return shared("Fire", buildFire); }
Template rain() { return shared("Rain", buildRain); }
Template snowfall() { return shared("Snowfall", buildSnowfall); }

}  // namespace kerb::effects
