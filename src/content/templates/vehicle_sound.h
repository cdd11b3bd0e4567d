#pragma once

#include "engine/audio/audio_source.h"

namespace kerb {

/// Metres within which a sound is at full volume, and beyond which it is silent.
struct Earshot {
    float near = 7, far = 60;
};

/// A source on `holder` that waits to be played.
AudioSource& addVehicleSound(Object& holder, ClipPtr clip, float volume = 1, Earshot earshot = {});
/// One that loops whenever `holder` is shown.
AudioSource& addVehicleLoop(Object& holder, ClipPtr clip, float volume, Earshot earshot = {});

}  // namespace kerb
