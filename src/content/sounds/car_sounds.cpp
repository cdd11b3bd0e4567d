/*
 * Synthesises the sounds of vehicles from tones, filtered noise and envelopes, with no recordings.
 * The three engine loops share one recipe, which a table of voices and a load from 0.15 to 1 turn
 * into different engines at different effort. The other loops hold their tones and noise at a
 * decay of 0, so that the level at the end meets the level at the start. One-shots fade out
 * instead, and those heard often come as three takes of one recipe. Inside a recipe the order of
 * calls matters, for shaping, driving and filtering work on what the track holds so far.
 */
#include "content/sounds/car_sounds.h"

#include "content/sounds/synth.h"
#include "engine/core/noise.h"

namespace kerb::carSounds {
namespace {

/// What tells one engine from another.
struct Voice {
    const char* name;
    // Firings in one cycle, so it sets the pitch of the engine: 4 give 20 * 4 = 80 firings a
    // second, 10 give 200.
    int cylinders;
    float pipe;    // Hz at which the exhaust rings
    float uneven;  // 0..1: how much the cylinders differ, which is what burbles
    float rasp;    // how much of it is noise
};

// In the order of `Engine`.
constexpr Voice voices[] = {
    {"Small", 4, 210, 0.25f, 0.1f},  {"Sports", 6, 290, 0.3f, 0.14f},   {"Muscle", 4, 135, 0.8f, 0.1f},
    {"Diesel", 3, 110, 0.35f, 0.3f}, {"Racing", 10, 460, 0.15f, 0.16f}, {"Bike", 4, 380, 0.55f, 0.2f},
};

// A four-stroke cycle takes two turns of the crank: 20 * 2 * 60 = 2,400. Being whole, it also fits
// the one-second loop exactly, so the last cycle ends where the first begins.
constexpr float cyclesPerSecond = 20;  // of all the cylinders in turn: 2,400 rpm

/// A train of firings, each of which rings the exhaust pipe and lets out a puff of noise.
ClipPtr engine(Engine kind, std::string_view state, float load, float brightness) {
    // Indexed by the enum's value, so a new engine needs its row at the same position.
    const Voice voice = voices[int(kind)];
    // Each state has one fixed load, so engine, state and brightness are enough to tell the clips'
    // names apart.
    return loopingSound(fmt::format("{} Engine {} {}", voice.name, state, brightness), 1, [=](Track& track) {
        const float firingRate = cyclesPerSecond * float(voice.cylinders);
        const auto phaseAt = [=](float time) { return wrap(time * firingRate, 1); };

        track.hiss({.lowPass = 1400 + 1800 * brightness, .highPass = 300, .volume = voice.rasp * load, .decay = 0});
        // Comes before the signal is added, so it shapes the noise alone: each puff starts at 2
        // and falls to 2 * exp(-3), about 0.1, by the next firing.
        track.shape([=](float time) { return 2 * std::exp(-3 * phaseAt(time)); });
        track.signal([=](float time) {
            const int firing = int(time * firingRate), cylinder = firing % voice.cylinders;
            const float phase = phaseAt(time), age = phase / firingRate;
            // Steps of 0.618, wrapped, scatter the cylinders' strengths without a table. With
            // `uneven` at 0.8, four cylinders get about 1, 0.51, 0.81 and 0.32, a pattern that
            // repeats every cycle. The noise goes by the number of the firing, so it stays the
            // same throughout one firing.
            const float strength = 1 - voice.uneven * wrap(float(cylinder) * 0.618f, 1) - 0.3f * noise(firing * 0.71f);
            // Depends on the time since the firing, so the pipe keeps its own pitch however many
            // cylinders feed it. The overtone grows with brightness and load, and is absent at
            // idle, where brightness is 0.
            const float ring = std::sin(2 * pi * voice.pipe * age) +
                               brightness * load * 0.7f * std::sin(2 * pi * voice.pipe * 2.7f * age);
            const float thump = std::sin(2 * pi * phase);
            // The square brings the ring down to 0 as the phase reaches 1, so its restart at the
            // next firing makes no click. The thump is one whole sine per firing and meets itself
            // at 0.
            return strength * (0.5f * ring * square(1 - phase) + 0.3f * thump);
        });
        // Load makes the engine rougher and opens the filter. At brightness 0.5 the cutoff is
        // 2,575 Hz on load, where the mix is 0.75, and about 1,356 Hz off load, where it is
        // 0.2625.
        track.drive(1 + 1.6f * load).lowPass(lerp(700, 3200, load * (0.5f + brightness / 2)));
        // The level is set after the drive, so that it doesn't change the distortion: 0.55 on
        // load, about 0.39 off load and 0.34 at idle.
        track.shape([=](float) { return lerp(0.3f, 0.55f, load); });
    });
}

/// A few takes of one sound. `recipe` gets a number about 1 to vary it by.
std::vector<ClipPtr> takes(std::string_view name, float seconds, void (*recipe)(Track&, float)) {
    // `recipe` is a plain function pointer, so a lambda given here can't capture anything and must
    // get its variety from the number. The takes are named by the count so far: "Crash 0", "Crash
    // 1", "Crash 2".
    std::vector<ClipPtr> clips;
    for (const float variation : {0.85f, 1.f, 1.2f}) {
        clips.push_back(
            sound(fmt::format("{} {}", name, clips.size()), seconds, [=](Track& t) { recipe(t, variation); }));
    }
    return clips;
}

}  // namespace

ClipPtr engineOnLoad(Engine kind, float brightness) { return engine(kind, "On", 1, brightness); }
ClipPtr engineOffLoad(Engine kind, float brightness) { return engine(kind, "Off", 0.35f, brightness); }
ClipPtr engineIdle(Engine kind) { return engine(kind, "Idle", 0.15f, 0); }

ClipPtr reversing() {
    return loopingSound("Reversing", 0.5f, [](Track& t) {
        // Both pitches fit the half second a whole number of times, 750 and 1,130 cycles, so the
        // loop joins up.
        t.tone({.pitch = 1500, .wave = Wave::Triangle, .volume = 0.16f, .decay = 0});
        t.tone({.pitch = 2260, .volume = 0.07f, .decay = 0});
    });
}

ClipPtr wind() {
    return loopingSound("Wind", 2, [](Track& t) {
        t.hiss({.lowPass = 900, .highPass = 120, .resonance = 0.2f, .volume = 0.8f, .decay = 0});
        // Swells between 0.7 and 1 once a second, so two whole swells fit the loop.
        t.shape([](float time) { return 0.85f + 0.15f * std::sin(2 * pi * time); });
    });
}

ClipPtr brakes() {
    return loopingSound("Brakes", 1, [](Track& t) {
        t.hiss({.lowPass = 3800, .highPass = 1500, .resonance = 0.8f, .volume = 0.4f, .decay = 0});
    });
}

ClipPtr skid() {
    return loopingSound("Skid", 1.5f, [](Track& t) {
        // The two tones waver at different rates, 22 and 9 a second, so they don't move as one.
        t.tone({.pitch = 880,
                .wave = Wave::Triangle,
                .volume = 0.2f,
                .decay = 0,
                .vibratoRate = 22,
                .vibratoDepth = 0.025f});
        t.tone({.pitch = 1210, .volume = 0.14f, .decay = 0, .vibratoRate = 9, .vibratoDepth = 0.035f});
        t.hiss({.lowPass = 1700, .highPass = 600, .resonance = 0.85f, .volume = 0.2f, .decay = 0});
    });
}

ClipPtr looseGround() {
    return loopingSound("Loose Ground", 1.5f, [](Track& t) {
        t.hiss({.lowPass = 2200, .highPass = 150, .volume = 0.5f, .decay = 0});
        // Squaring holds low noise down and lets the peaks stand out as grit: 0.5 gives 0.65,
        // while 1 gives 1.7.
        t.shape([](float time) { return 0.3f + 1.4f * square(noise(time * 60)); });
    });
}

ClipPtr horn(Engine kind) {
    // Engines of neither named kind share 400 Hz and so the same clip name. The second tone lies a
    // major third above: 400 with 500, or 196 with 245.
    const float pitch = kind == Engine::Diesel ? 196 : kind == Engine::Bike ? 520 : 400;
    return loopingSound(fmt::format("Horn {}", pitch), 0.5f, [=](Track& t) {
        for (const float interval : {1.f, 1.25f}) {
            t.tone({.pitch = pitch * interval, .wave = Wave::Saw, .volume = 0.22f, .decay = 0, .lowPass = 2400});
        }
    });
}

ClipPtr siren() {
    return loopingSound("Siren", 2, [](Track& t) {
        // A vibrato of 0.5 Hz takes 2 seconds, the length of the loop, so one pass is one full
        // wail.
        t.tone({.pitch = 950,
                .wave = Wave::Square,
                .volume = 0.25f,
                .decay = 0,
                .vibratoRate = 0.5f,
                .vibratoDepth = 0.32f,
                .lowPass = 2600});
    });
}

ClipPtr nitro() {
    return loopingSound("Nitro", 1, [](Track& t) {
        t.hiss({.lowPass = 5200, .highPass = 1200, .volume = 0.25f, .decay = 0});
        t.hiss({.lowPass = 260, .resonance = 0.4f, .volume = 0.35f, .decay = 0});
    });
}

ClipPtr turbo() {
    return loopingSound("Turbo", 0.5f, [](Track& t) {
        t.tone({.pitch = 2900, .volume = 0.06f, .decay = 0});
        t.hiss({.lowPass = 5000, .highPass = 3000, .resonance = 0.7f, .volume = 0.06f, .decay = 0});
    });
}

ClipPtr engineStart() {
    return sound("Engine Start", 1.4f, [](Track& t) {
        // Five turns of the starter, 0.13 s apart and 0.13 s long, last until 0.65 s. The engine
        // catches at 0.62, just before they end, so no gap opens between them.
        for (int turn = 0; turn < 5; ++turn) {
            const float start = 0.13f * float(turn);
            t.tone({.start = start,
                    .length = 0.13f,
                    .pitch = 190,
                    .endPitch = 120,
                    .wave = Wave::Saw,
                    .volume = 0.22f,
                    .decay = 1.5f,
                    .lowPass = 1100});
            t.hiss({.start = start, .length = 0.06f, .lowPass = 2500, .volume = 0.1f});
        }
        t.tone({.start = 0.62f,
                .length = 0.25f,
                .pitch = 48,
                .endPitch = 125,
                .wave = Wave::Saw,
                .volume = 0.45f,
                .decay = 0,
                .lowPass = 700});
        // Takes over at the 125 Hz that the rise before it reaches, and overlaps it by 0.01 s, so
        // the two sound like one engine revving up and settling.
        t.tone({.start = 0.86f,
                .pitch = 125,
                .endPitch = 55,
                .wave = Wave::Saw,
                .volume = 0.45f,
                .decay = 2.5f,
                .lowPass = 700});
    });
}

ClipPtr indicator() {
    return sound("Indicator", 0.12f, [](Track& t) {
        t.tone({.length = 0.03f, .pitch = 1700, .volume = 0.25f}).hiss({.length = 0.015f, .volume = 0.15f});
    });
}

ClipPtr doorOpen() {
    return sound("Door Open", 0.3f, [](Track& t) {
        t.hiss({.length = 0.04f, .lowPass = 3600, .resonance = 0.6f, .volume = 0.35f});
        t.hiss({.start = 0.07f, .length = 0.09f, .lowPass = 1300, .resonance = 0.5f, .volume = 0.35f});
        t.tone({.start = 0.07f, .pitch = 150, .endPitch = 110, .volume = 0.25f, .decay = 7});
    });
}

ClipPtr doorClose() {
    return sound("Door Close", 0.35f, [](Track& t) {
        t.tone({.pitch = 105, .endPitch = 52, .volume = 0.8f, .decay = 8});
        t.hiss({.length = 0.14f, .lowPass = 1500, .endLowPass = 300, .volume = 0.5f});
    });
}

std::vector<ClipPtr> gearShifts() {
    return takes("Gear Shift", 0.2f, [](Track& t, float v) {
        // The variation moves the filter here and the starting pitch below, while the end stays at
        // 80 Hz: the takes fall from 110.5, 130 and 156 Hz.
        t.hiss({.length = 0.05f, .lowPass = 2200 * v, .resonance = 0.6f, .volume = 0.5f});
        t.tone({.start = 0.04f, .pitch = 130 * v, .endPitch = 80, .volume = 0.7f, .decay = 7});
    });
}

std::vector<ClipPtr> crashes() {
    return takes("Crash", 0.9f, [](Track& t, float v) {
        t.tone({.length = 0.35f, .pitch = 95 * v, .endPitch = 38, .volume = 0.8f});
        t.hiss({.length = 0.5f, .lowPass = 4200 * v, .endLowPass = 400, .volume = 0.7f, .decay = 5});
        // Sheet metal rings at pitches that make no chord, and glass follows it down.
        for (const float pitch : {317.f, 523.f, 811.f, 1373.f}) {
            t.tone({.length = 0.45f, .pitch = pitch * v, .wave = Wave::Triangle, .volume = 0.13f, .decay = 6});
            // Higher pitches start later, from about 0.18 s for 317 to 0.44 s for 1373, so the
            // glass falls as a scatter and not as one chord.
            t.tone({.start = 0.1f + pitch / 4000, .length = 0.12f, .pitch = 3000 + 2 * pitch * v, .volume = 0.06f});
        }
        t.drive(1.5f);
    });
}

std::vector<ClipPtr> blowOffs() {
    return takes("Blow-off", 0.45f, [](Track& t, float v) {
        t.hiss({.lowPass = 6500 * v, .endLowPass = 2200, .highPass = 1500, .resonance = 0.6f, .volume = 0.35f});
        // Flutters between 0.5 and 1 at 20.4, 24 or 28.8 times a second, by the take.
        t.shape([=](float time) { return 0.75f + 0.25f * std::sin(2 * pi * 24 * v * time); });
    });
}

std::vector<ClipPtr> backfires() {
    return takes("Backfire", 0.22f, [](Track& t, float v) {
        // Two pops, the second 0.0765 to 0.108 s after the first. The latest ends at 0.188 s,
        // inside the clip's 0.22.
        for (const float start : {0.f, 0.09f * v}) {
            t.hiss({.start = start, .length = 0.08f, .lowPass = 1500 * v, .endLowPass = 300, .volume = 0.3f});
            t.tone({.start = start, .length = 0.08f, .pitch = 120 * v, .endPitch = 60, .volume = 0.3f});
        }
    });
}

}  // namespace kerb::carSounds
