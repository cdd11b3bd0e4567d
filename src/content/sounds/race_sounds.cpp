/*
 * Builds the race's clips from recipes that synth.h runs on a track. The one-shots let their
 * layers die away inside the clip, while the two loops use decay 0 so that the noise holds steady
 * and meets itself without a fade.
 */
#include "content/sounds/race_sounds.h"

#include "content/sounds/synth.h"

namespace kerb::raceSounds {
namespace {

ClipPtr signal(std::string name, float seconds, float pitch) {
    return sound(std::move(name), seconds, [pitch](Track& track) {
        track.tone({.pitch = pitch, .wave = Wave::Square, .volume = 0.25f, .decay = 1.5f, .lowPass = 2400});
        track.tone({.pitch = 2 * pitch, .volume = 0.2f, .decay = 3});
    });
}

}  // namespace

ClipPtr countdown() { return signal("Countdown", 0.35f, 523); }
ClipPtr go() { return signal("Go", 0.9f, 1047); }

ClipPtr checkpoint() {
    return sound("Checkpoint", 0.6f, [](Track& track) {
        // The notes overlap: they start at 0, 0.08 and 0.16 s and last 0.35 s, so the last ends at
        // 0.51 s, inside the 0.6 s clip.
        float start = 0;
        for (const int note : {76, 81, 88}) {
            track.tone({.start = start,
                        .length = 0.35f,
                        .pitch = noteFrequency(note),
                        .wave = Wave::Triangle,
                        .volume = 0.35f});
            start += 0.08f;
        }
    });
}

ClipPtr shutter() {
    return sound("Shutter", 0.25f, [](Track& track) {
        track.hiss({.length = 0.04f, .highPass = 2000})
            .hiss({.start = 0.09f, .length = 0.07f, .lowPass = 5000, .highPass = 900});
    });
}

ClipPtr crowd() {
    constexpr float seconds = 6;
    return loopingSound("Crowd", seconds, [](Track& track) {
        track.hiss({.lowPass = 1100, .highPass = 250, .resonance = 0.35f, .decay = 0});
        // One and three whole waves fit in the 6 s, so the swell ends at the gain it began with,
        // 0.75.
        track.shape([](float time) {
            return 0.75f + 0.15f * std::sin(2 * pi * time / seconds) + 0.1f * std::sin(6 * pi * time / seconds);
        });
    });
}

ClipPtr rain() {
    return loopingSound("Rain", 3, [](Track& track) { track.hiss({.lowPass = 6000, .highPass = 1500, .decay = 0}); });
}

}  // namespace kerb::raceSounds
