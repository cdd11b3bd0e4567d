/*
 * Builds a one-second helicopter loop: noise and a 64 Hz tone are chopped by sixteen pulses a
 * second, then a faint hiss and whine go on top unchopped, because shape() scales only what is
 * already on the track.
 */
#include "content/sounds/rotor_sound.h"

#include "content/sounds/synth.h"

namespace kerb {

ClipPtr rotorSound() {
    constexpr float bladeRate = 16;  // a second; whole, so that the loop joins
    return loopingSound("Rotor", 1, [](Track& track) {
        track.hiss({.lowPass = 900, .resonance = 0.3f, .volume = 0.9f, .attack = 0, .decay = 0})
            .tone({.pitch = 64, .wave = Wave::Triangle, .volume = 0.7f, .attack = 0, .decay = 0})
            .shape([](float t) { return 0.15f + std::exp(-6 * wrap(t * bladeRate, 1)); })
            .hiss({.lowPass = 3000, .highPass = 600, .volume = 0.06f, .attack = 0, .decay = 0})
            .tone({.pitch = 1480, .volume = 0.02f, .attack = 0, .decay = 0});  // the turbine
    });
}

}  // namespace kerb
