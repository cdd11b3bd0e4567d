#pragma once

#include "engine/audio/audio_source.h"

namespace kerb {

/// Makes the sound sources of an object, each a child of its "All Audio Sources".
struct Zavik_CreateAudioSource_Mivo {
    /// With both distances at 0 the sound comes from no particular place.
    static AudioSource& NewAudioSource(Object& owner, std::string name, float minDistance, float maxDistance,
                                       float volume, ClipPtr clip, bool loop, bool playNow, bool destroyAfterFinished);
    static void NewHighPassFilter(Ref<AudioSource> source, float cutoff);

    /// A source that plays at once and then removes itself.
    static AudioSource& playOnce(Object& owner, std::string name, float minDistance, float maxDistance, float volume,
                                 ClipPtr clip);
    /// A looping source that waits to be played.
    static AudioSource& newLoop(Object& owner, std::string name, float minDistance, float maxDistance, float volume,
                                ClipPtr clip);
    /// The owner's source of that name, if it has one.
    static Ref<AudioSource> find(const Object& owner, std::string_view name);
    static void stopLoops(const Object& owner);
};

/// Starts a silent source, or stops a playing one.
void keepPlaying(AudioSource& source, bool playing);
/// One at random; none from an empty list.
ClipPtr anyOf(const std::vector<ClipPtr>& clips);

}  // namespace kerb
