// The effects that play once. Those that run on are in effect_streams.cpp.
#include "content/sounds/synth.h"
#include "content/templates/effect_layers.h"
#include "content/templates/effects.h"
#include "engine/render/light.h"

namespace kerb::effects {
namespace {

/// A burst's own clock: it dims the flash, if there is one, and clears the object away when all is over.
class Burst : public Component {
public:
    explicit Burst(float seconds) : seconds_(seconds) {}

private:
    static constexpr float dimmingRate = 14;  // intensity a second

    void onStart() override {
        // Looked up at the start, when the builder has added its children. It stays empty for
        // effects without a light, which onFrame allows for.
        flash_ = getInChildren<Light>();
        object().destroy(seconds_);
    }

    void onFrame() override {
        // Stops at 0 and never goes below. The explosion's flash starts at 7, so at 14 a second it
        // is out after half a second.
        if (flash_) flash_->intensity = moveTowards(flash_->intensity, 0, dimmingRate * time::delta());
    }

    float seconds_;
    Ref<Light> flash_;
};

// `seconds` must outlast the longest particle, as the whole object goes when it is up. The
// explosion's smoke lives up to 3.2 seconds and gets 3.3; confetti lives up to 3.4 and gets 3.5.
void playOnce(Object& root, float seconds, ClipPtr clip, float volume, float carriesMetres) {
    root.add<Burst>(seconds);
    auto& source = root.add<AudioSource>(std::move(clip), volume);
    source.playOnEnable = source.positional = true;
    // An eighth of the reach: an explosion that carries 200 metres has a minimum distance of 25.
    source.minDistance = carriesMetres / 8;
    source.maxDistance = carriesMetres;
}

ClipPtr boom() {
    return sound("Explosion", 2.2f, [](Track& track) {
        // A short bright hiss makes the crack, a long one that closes from 1900 down to 70 makes
        // the rumble, and a falling tone gives the weight. Drive and echo come after the layers
        // that they work on.
        track.hiss({.length = 0.12f, .lowPass = 7000, .volume = 0.7f})
            .hiss({.lowPass = 1900, .endLowPass = 70, .volume = 1, .decay = 5})
            .tone({.length = 0.9f, .pitch = 95, .endPitch = 28, .volume = 0.9f})
            .drive(2.5f)
            .echo(0.19f, 0.22f);
    });
}

ClipPtr ricochet() {
    return sound("Bullet impact", 0.2f, [](Track& track) {
        track.hiss({.length = 0.06f, .lowPass = 6000, .highPass = 900})
            .tone({.pitch = 2700, .endPitch = 1300, .volume = 0.1f, .decay = 5});
    });
}

ClipPtr crack() {
    return sound("Splinters", 0.45f, [](Track& track) {
        track.tone({.length = 0.12f, .pitch = 190, .endPitch = 90, .wave = Wave::Triangle});
        // Each later snap is duller and quieter: the one at 0.24 has a low pass of 1640 and a
        // volume of about 0.22. Keep the starts below 0.375, where the volume would reach zero and
        // then turn negative.
        for (const float start : {0.f, 0.05f, 0.13f, 0.24f}) {
            track.hiss({.start = start,
                        .length = 0.1f,
                        .lowPass = 2600 - start * 4000,
                        .highPass = 300,
                        .resonance = 0.5f,
                        .volume = 0.6f - start * 1.6f});
        }
    });
}

ClipPtr twinkle() {
    return sound("Sparkle", 0.6f, [](Track& track) {
        float start = 0;
        // The notes start 0.05 apart but last 0.35, so they overlap into a chord. The last begins
        // at 0.15 and ends at 0.5, within the clip's 0.6; more notes would need a longer clip.
        for (const int note : {88, 92, 95, 100}) {
            track.tone({.start = start, .length = 0.35f, .pitch = noteFrequency(note), .volume = 0.25f});
            start += 0.05f;
        }
    });
}

ClipPtr pop() {
    return sound("Confetti", 0.6f, [](Track& track) {
        track.tone({.length = 0.07f, .pitch = 520, .endPitch = 130, .volume = 0.7f})
            .hiss({.length = 0.05f, .lowPass = 4000})
            .hiss({.start = 0.04f, .highPass = 3500, .volume = 0.12f, .attack = 0.06f});
    });
}

void buildExplosion(Object& root) {
    // The fireball hides what is behind it, so it is blended over the picture; added, it would wash out by day.
    auto& fireball = once(addSmoke(root, rgb(0xffc83c)), 16);
    fireball.endColour = rgb(0xd02800, 0.1f);
    fireball.lit = false;
    fireball.sortBias = 4;
    fireball.lifetime = {0.55f, 0.95f}, fireball.speed = {4, 11}, fireball.size = {1.6f, 2.4f};
    // Negative gravity makes the fire rise, as it does the heart and the smoke below.
    fireball.growth = 2.2f, fireball.drag = 4, fireball.gravity = -1.1f;

    auto& heart = once(addGlow(root.addChild("Heart"), rgb(0xffc060, 0.8f), rgb(0xff5a10), sprites::billow()), 7);
    heart.lifetime = {0.4f, 0.75f}, heart.speed = {1, 5}, heart.size = {1.2f, 1.8f};
    heart.sortBias = 8;
    heart.growth = 2, heart.drag = 4, heart.gravity = -1;

    auto& smoke = once(addSmoke(root.addChild("Smoke", {}, upwards), rgb(0x38332f, 0.95f)), 14, 80);
    // Fades to nothing, so that the last of the smoke does not vanish at a stroke when its time is
    // up.
    smoke.endColour = rgb(0x77736e, 0);
    smoke.lifetime = {1.8f, 3.2f}, smoke.speed = {3, 10}, smoke.size = {1.6f, 2.4f};
    smoke.growth = 2.6f, smoke.drag = 2, smoke.gravity = -0.4f;

    auto& wave = once(addGlow(root.addChild("Shock wave"), rgb(0xffe2b0, 0.3f), rgb(0xffb060), sprites::ring()), 1);
    // With a speed of 0 the ring stays where it is and spreads by growth alone.
    wave.lifetime = {0.3f}, wave.speed = {0}, wave.size = {1.5f};
    wave.growth = 7;

    auto& embers = once(addSparks(root.addChild("Embers", {}, upwards)), 44, 95);
    embers.lifetime = {0.5f, 1.3f}, embers.speed = {8, 22}, embers.size = {0.07f, 0.14f};

    auto& debris = once(addChips(root.addChild("Debris", {}, upwards), rgb(0x26221f)), 16, 65);
    debris.lifetime = {1.2f, 2}, debris.speed = {6, 13}, debris.size = {0.15f, 0.4f};

    // Burst finds this light among the root's children and dims it, so the flash needs no code of
    // its own.
    auto& flash = root.addChild("Flash", {0, 1.5f, 0}).add<Light>();
    flash.colour = rgb(0xffa850);
    flash.intensity = 7, flash.range = 18;
    playOnce(root, 3.3f, boom(), 1, 200);
}

void buildBulletImpact(Object& root) {
    once(addSparks(root), 7, 60).lifetime = {0.1f, 0.3f};
    // The root already carries the sparks, so the dust gets a child with a particle system of its
    // own.
    auto& dust = once(addSmoke(root.addChild("Dust"), rgb(0xcfc8bb, 0.8f)), 3, 25);
    dust.lifetime = {0.35f, 0.6f}, dust.speed = {0.6f, 2}, dust.size = {0.14f, 0.22f};
    dust.drag = 4;
    playOnce(root, 0.65f, ricochet(), 0.4f, 45);
}

void buildSplinters(Object& root) {
    auto& wood = once(addChips(root, rgb(0xb9854c)), 22);
    wood.lifetime = {0.6f, 1.1f}, wood.speed = {2, 6}, wood.size = {0.12f, 0.42f};
    wood.area = Vec3(0.5f);
    auto& dust = once(addSmoke(root.addChild("Dust"), rgb(0xd6c3a0, 0.6f)), 5);
    dust.lifetime = {0.5f, 0.9f}, dust.speed = {0.8f, 2}, dust.size = {0.4f, 0.6f};
    dust.drag = 3;
    // The chips live for 1.1 seconds at most, and the clip lasts 0.45, so 1.2 covers both.
    playOnce(root, 1.2f, crack(), 0.8f, 70);
}

void buildSparkle(Object& root) {
    auto& stars = once(addGlow(root, rgb(0xffe66a), rgb(0xffa010), sprites::star()), 16);
    stars.blend = Blend::Alpha;  // added light would turn white against the sky
    stars.lit = false;
    stars.endColour.a = 0.8f;
    stars.lifetime = {0.45f, 0.85f}, stars.speed = {2, 4.5f}, stars.size = {0.35f, 0.7f}, stars.spin = {-160, 160};
    stars.growth = 0.15f, stars.drag = 3.5f, stars.gravity = -0.2f;
    auto& halo = once(addGlow(root.addChild("Halo"), rgb(0xffb030, 0.6f), rgb(0xffb020), sprites::ring()), 1);
    halo.lifetime = {0.35f}, halo.speed = {0}, halo.size = {0.5f};
    halo.growth = 4.5f;
    playOnce(root, 0.9f, twinkle(), 0.5f, 60);
}

void buildConfetti(Object& root) {
    // Turns the root itself, so the "Paper" children inherit the direction and are added without a
    // rotation.
    root.setLocalRotation(upwards);
    for (const std::uint32_t colour : {0xffc42e, 0xff4f6e, 0x35c4ff, 0x5fe06a, 0xffffff}) {
        // The first colour finds no particle system on the root and goes there; the other four
        // each get a child, since a system has one colour for its paper.
        Object& holder = root.get<ParticleSystem>() ? root.addChild("Paper") : root;
        auto& paper = once(addChips(holder, rgb(colour)), 30, 42);
        paper.lit = false;
        paper.lifetime = {2, 3.4f}, paper.speed = {6, 18}, paper.size = {0.14f, 0.24f};
        paper.drag = 2.6f, paper.gravity = 0.45f;
    }
    playOnce(root, 3.5f, pop(), 0.7f, 90);
}

void buildSparks(Object& root) {
    auto& sparks = once(addSparks(root), 18, 65);
    // Nothing is thrown when the object appears: whoever owns the sparks has to play them, and can
    // do so again.
    sparks.playOnEnable = false;
    sparks.duration = 0.15f, sparks.rate = 90;
}

void buildMuzzleFlash(Object& root) {
    auto& flash = once(addGlow(root, rgb(0xffe9b0), rgb(0xff9a30), sprites::star()), 2);
    flash.speed = {0}, flash.size = {0.45f, 0.6f};
    auto& tongue = once(addGlow(root.addChild("Tongue", {0, 0, 0.12f}), rgb(0xffd070), rgb(0xff7a18), nullptr), 4, 6);
    tongue.speed = {2, 6}, tongue.size = {0.1f, 0.16f};
    tongue.stretch = 0.05f;
    // Sets what the flash and its tongue have in common. They follow the object, or a gun that
    // moves would leave its flash behind, and both last 0.06 seconds so that they go out together.
    for (ParticleSystem* system : {&flash, &tongue}) {
        system->playOnEnable = false;
        system->followsObject = true;
        system->lifetime = {0.06f};
        system->endColour.a = 0.5f;
    }
}

}  // namespace

// The first five templates end in playOnce, so a copy can be spawned and forgotten: it plays at
// once and clears itself away. Sparks and the muzzle flash have no Burst and no sound, so they
// stay for as long as their owner keeps them.
Template explosion() { return shared("Explosion", buildExplosion); }
Template bulletImpact() { return shared("Bullet impact", buildBulletImpact); }
Template splinters() { return shared("Splinters", buildSplinters); }
Template sparkle() { return shared("Sparkle", buildSparkle); }
Template confetti() { return shared("Confetti", buildConfetti); }
Template sparks() { return shared("Sparks", buildSparks); }
Template muzzleFlash() { return shared("Muzzle flash", buildMuzzleFlash); }

}  // namespace kerb::effects
