/*
 * Synthesises footsteps, blows, voices, guns and a zombie's moan, mostly as a pitched tone under
 * filtered noise. Each function names a clip, gives its length and passes a recipe that draws on a
 * track. Whatever a recipe needs from the arguments is captured by value. The moan alone loops;
 * the rest play once.
 */
#include "content/sounds/combat_sounds.h"

#include "content/sounds/synth.h"

namespace kerb::sounds {

ClipPtr footstep(int variant) {
    // Each variant starts 12% of the base higher: variants 0, 1 and 2 begin at 120, 134.4 and
    // 148.8 Hz. They all end at 60.
    const float tone = 1 + 0.12f * float(variant);
    return sound(fmt::format("Footstep {}", variant), 0.12f, [tone](Track& track) {
        track.tone({.pitch = 120 * tone, .endPitch = 60, .volume = 0.4f, .decay = 7});
        track.hiss({.lowPass = 2200 * tone, .endLowPass = 500, .highPass = 200, .volume = 0.35f, .decay = 8});
    });
}

ClipPtr swing() {
    return sound("Swing", 0.2f, [](Track& track) {
        // The long attack, 0.09 s of the 0.2, puts the loudest moment near the middle, while the
        // opening filter makes the arm seem to speed up.
        track.hiss(
            {.lowPass = 500, .endLowPass = 2400, .highPass = 250, .resonance = 0.5f, .attack = 0.09f, .decay = 3});
    });
}

ClipPtr punch() {
    return sound("Punch", 0.22f, [](Track& track) {
        track.tone({.pitch = 170, .endPitch = 45, .volume = 0.9f, .decay = 6});
        track.hiss({.length = 0.07f, .lowPass = 3200, .endLowPass = 600, .volume = 0.7f}).drive(2);
    });
}

ClipPtr grunt(bool male) {
    // Everything scales from this pitch. A man's grunt falls from 150 to 97.5 Hz under a 750 Hz
    // filter, a woman's cry from 310 to 201.5 under 1,550.
    const float pitch = male ? 150 : 310;
    return sound(male ? "Grunt" : "Cry", 0.24f, [pitch](Track& track) {
        track.tone({.pitch = pitch,
                    .endPitch = pitch * 0.65f,
                    .wave = Wave::Saw,
                    .attack = 0.02f,
                    .decay = 3,
                    .lowPass = pitch * 5});
        track.hiss({.lowPass = pitch * 5, .resonance = 0.7f, .volume = 0.15f, .attack = 0.02f});
    });
}

ClipPtr zombieMoan() {
    return loopingSound("Zombie moan", 3.4f, [](Track& track) {
        // The moans last from 0.1 to 1.4 s and from 1.9 to 2.9 s, so the loop's join at 3.4 s
        // falls in silence. Keep both inside the clip when changing them.
        for (const Vec3 moan : {Vec3(0.1f, 1.3f, 104), Vec3(1.9f, 1, 82)}) {  // start, length, pitch
            track.tone({.start = moan.x,
                        .length = moan.y,
                        .pitch = moan.z,
                        .endPitch = moan.z * 0.7f,
                        .wave = Wave::Saw,
                        .attack = 0.3f,
                        .decay = 2.5f,
                        .vibratoRate = 23,
                        .vibratoDepth = 0.09f,
                        .lowPass = 620});
            track.hiss({.start = moan.x,
                        .length = moan.y,
                        .lowPass = 800,
                        .endLowPass = 420,
                        .resonance = 0.8f,
                        .volume = 0.15f,
                        .attack = 0.3f,
                        .decay = 2.5f});
        }
    });
}

ClipPtr gunshot(int slot) {
    struct Report {
        float seconds, thump, crack, decay;  // the thump and the crack in Hz
    };
    // One row per slot, 0 to 3.
    constexpr std::array<Report, 4> reports{
        {{0.22f, 190, 6500, 7}, {0.9f, 150, 9000, 9}, {0.55f, 110, 4200, 6}, {1, 70, 1800, 3}}};
    // `at` checks the slot, so one outside the table throws here, before any clip is made. The row
    // is copied into the recipe.
    return sound(fmt::format("Gunshot {}", slot), reports.at(slot).seconds, [report = reports.at(slot)](Track& track) {
        track.tone({.length = 0.18f, .pitch = report.thump, .endPitch = 40, .volume = 0.8f, .decay = 5});
        track.hiss({.lowPass = report.crack, .endLowPass = 400, .volume = 0.9f, .decay = report.decay});
        // Driven first and echoed after, so the echo repeats the finished shot instead of being
        // distorted together with it.
        track.drive(2.2f).echo(0.13f, 0.22f);
    });
}

ClipPtr reload() {
    return sound("Reload", 1.8f, [](Track& track) {
        // Each pair is a start in seconds and a filter cutoff in Hz. Two clicks come early and
        // three after a pause of about a second; the last ends at 1.75 s, within the clip's 1.8.
        for (const Vec2 click :
             {Vec2(0.2f, 2100), Vec2(0.32f, 1300), Vec2(1.3f, 1000), Vec2(1.56f, 2500), Vec2(1.68f, 1600)}) {
            track.hiss({.start = click.x,
                        .length = 0.07f,
                        .lowPass = click.y,
                        .highPass = 500,
                        .resonance = 0.8f,
                        .decay = 6});
        }
    });
}

}  // namespace kerb::sounds
