// The one synthesiser. A sound is a recipe that layers tones and hisses onto a track:
//     return sound("Beep", 0.3f, [](Track& track) { track.tone({.pitch = 988}).echo(0.08f, 0.3f); });
// Clips are shared by name, so no two recipes may have the same one.
#pragma once

#include <span>

#include "engine/audio/audio_source.h"

namespace kerb {

enum class Wave { Sine, Triangle, Square, Saw };

/// A pitched layer. Times in seconds, frequencies in Hz.
struct Tone {
    float start = 0;
    float length = 0;  // 0: to the end of the track
    float pitch = 440;
    float endPitch = 0;  // slides there; 0 holds
    Wave wave = Wave::Sine;
    float volume = 0.5f;
    float attack = 0.004f;
    float decay = 4;                          // how many times over it falls by e within its length; 0 sustains
    float vibratoRate = 0, vibratoDepth = 0;  // the depth as a share of the pitch
    float lowPass = 0;                        // 0 is open
};

/// A layer of filtered noise.
struct Hiss {
    float start = 0;
    float length = 0;
    float lowPass = 8000;
    float endLowPass = 0;  // sweeps there; 0 holds
    float highPass = 0;
    float resonance = 0;  // 0..1: a whistle at the low-pass frequency
    float volume = 0.5f;
    float attack = 0.002f;
    float decay = 4;
};

class Track {
public:
    Track(std::vector<float>& samples, bool loops) : samples_(samples), loops_(loops) {}

    Track& tone(const Tone& tone);
    Track& hiss(const Hiss& hiss);
    /// Adds any function of the time in seconds.
    Track& signal(const std::function<float(float)>& sample);
    /// Multiplies all so far by a function of the time: a tremolo, a swell.
    Track& shape(const std::function<float(float)>& gain);
    Track& lowPass(float cutoff);
    /// Soft clipping; above 1 it growls.
    Track& drive(float amount);
    Track& echo(float delay, float feedback);

private:
    void layer(float start, float length, float attack, float decay,
               const std::function<float(float progress)>& sample);

    std::vector<float>& samples_;
    bool loops_;
};

using Recipe = std::function<void(Track&)>;

/// The clip of that name, made once a run and levelled so that it never clips.
ClipPtr sound(std::string name, float seconds, Recipe recipe);
/// The same for a loop: tails wrap round to the start, and sustained layers that span the track join seamlessly.
ClipPtr loopingSound(std::string name, float seconds, Recipe recipe);

/// The frequency of a MIDI note; 69 is the A at 440 Hz.
float noteFrequency(int note);

}  // namespace kerb
