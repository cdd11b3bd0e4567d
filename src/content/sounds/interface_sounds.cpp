/*
 * Synthesises the short sounds of menus, rewards and results. The melodic ones share `chime`,
 * which lays a list of MIDI notes on the track; the others are a single tone or a sweep of noise,
 * or both. Effects for a whole clip, such as echo or a low-pass, come after its notes.
 */
#include "content/sounds/interface_sounds.h"

#include "content/sounds/synth.h"

namespace kerb::sounds {
namespace {

/// Notes one after another, each ringing on under the next.
void chime(Track& track, std::initializer_list<int> notes, float pace, float ring, Wave wave = Wave::Triangle) {
    // The clip must have room for the last note: `pace` times the notes before it, plus `ring`.
    // For the pickup that is 3 * 0.06 + 0.35 = 0.53 s of its 0.55.
    float start = 0;
    for (const int note : notes) {
        track.tone({.start = start,
                    .length = ring,
                    .pitch = noteFrequency(note),
                    .wave = wave,
                    .volume = 0.25f,
                    .lowPass = 4000});
        // Twelve semitones up is an octave. It is quieter and half as long, so it brightens the
        // start of the note and then leaves it.
        track.tone({.start = start, .length = ring / 2, .pitch = noteFrequency(note + 12), .volume = 0.08f});
        start += pace;
    }
}

}  // namespace

ClipPtr click() {
    return sound("Click", 0.07f, [](Track& track) {
        track.tone({.pitch = 900, .endPitch = 520, .volume = 0.35f, .attack = 0.001f, .decay = 6});
        track.hiss({.length = 0.02f, .highPass = 2500, .volume = 0.12f});
    });
}

ClipPtr coin() {
    return sound("Coin", 0.4f, [](Track& track) { chime(track, {83, 88}, 0.07f, 0.3f); });
}

ClipPtr pickup() {
    return sound("Pickup", 0.55f, [](Track& track) { chime(track, {72, 76, 79, 84}, 0.06f, 0.35f); });
}

ClipPtr whoosh() {
    return sound("Whoosh", 0.35f, [](Track& track) {
        // Swells for 0.14 s while the filter opens from 500 to 3,500 Hz, which makes it seem to
        // rush past.
        track.hiss(
            {.lowPass = 500, .endLowPass = 3500, .resonance = 0.4f, .volume = 0.3f, .attack = 0.14f, .decay = 3});
    });
}

ClipPtr tick() {
    return sound("Tick", 0.05f,
                 [](Track& track) { track.tone({.pitch = 1500, .volume = 0.25f, .attack = 0.001f, .decay = 6}); });
}

ClipPtr victory() {
    return sound("Victory", 2, [](Track& track) {
        chime(track, {67, 72, 76, 79}, 0.11f, 0.4f, Wave::Saw);
        // The full chord enters at 0.48 s, while the last note of the chime, begun at 0.33 s,
        // still rings.
        for (const int note : {60, 72, 76, 79, 84}) {
            track.tone(
                {.start = 0.48f, .pitch = noteFrequency(note), .wave = Wave::Saw, .volume = 0.12f, .lowPass = 3000});
        }
        track.echo(0.16f, 0.25f);
    });
}

ClipPtr defeat() {
    return sound("Defeat", 2, [](Track& track) {
        chime(track, {62, 58, 55, 43}, 0.26f, 1.1f, Wave::Saw);
        // Comes after the notes so that it dulls them all.
        track.lowPass(1400);
    });
}

}  // namespace kerb::sounds
