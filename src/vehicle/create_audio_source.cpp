/*
 * Builds sound sources as named children of one holder object under their owner, and finds or
 * stops them again through that holder. playOnce() and newLoop() are NewAudioSource() with its
 * three flags fixed. The name is the only key, so a caller that wants to share a source asks
 * find() before it makes one.
 */
#include "vehicle/create_audio_source.h"

#include "engine/core/random.h"

namespace kerb {
namespace {

constexpr char holderName[] = "All Audio Sources";

}  // namespace

AudioSource& Zavik_CreateAudioSource_Mivo::NewAudioSource(Object& owner, std::string name, float minDistance,
                                                          float maxDistance, float volume, ClipPtr clip, bool loop,
                                                          bool playNow, bool destroyAfterFinished) {
    const Ref<Object> holder = owner.find(holderName);
    // The holder is added on first need. The name is not checked here, so a second call with the
    // same one asks for another child.
    Object& object = (holder ? *holder : owner.addChild(holderName)).addChild(std::move(name));

    // The clip is not moved from, as its length is still needed below.
    auto& source = object.add<AudioSource>(clip, volume);
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.positional = minDistance != 0 || maxDistance != 0;
    source.loop = loop;
    source.playOnEnable = playNow;
    if (playNow) source.play();
    // The object goes when its clip has run its length, or with no delay if it has no clip, so a
    // caller must not hold on to the returned source.
    if (destroyAfterFinished) object.destroy(clip ? clip->length() : 0);
    return source;
}

void Zavik_CreateAudioSource_Mivo::NewHighPassFilter(Ref<AudioSource> source, float cutoff) {
    if (source) source->highPassCutoff = cutoff;
}

AudioSource& Zavik_CreateAudioSource_Mivo::playOnce(Object& owner, std::string name, float minDistance,
                                                    float maxDistance, float volume, ClipPtr clip) {
    return NewAudioSource(owner, std::move(name), minDistance, maxDistance, volume, std::move(clip), false, true, true);
}

AudioSource& Zavik_CreateAudioSource_Mivo::newLoop(Object& owner, std::string name, float minDistance,
                                                   float maxDistance, float volume, ClipPtr clip) {
    return NewAudioSource(owner, std::move(name), minDistance, maxDistance, volume, std::move(clip), true, false,
                          false);
}

Ref<AudioSource> Zavik_CreateAudioSource_Mivo::find(const Object& owner, std::string_view name) {
    const Ref<Object> holder = owner.find(holderName);
    const Ref<Object> found = holder ? holder->findBelow(name) : nullptr;
    return found ? found->get<AudioSource>() : nullptr;
}

void Zavik_CreateAudioSource_Mivo::stopLoops(const Object& owner) {
    const Ref<Object> holder = owner.find(holderName);
    if (!holder) return;
    for (const Ref<AudioSource>& source : holder->getAllInChildren<AudioSource>()) {
        // Sounds that do not loop are left to finish.
        if (source->loop) source->stop();
    }
}

void keepPlaying(AudioSource& source, bool playing) {
    // Does nothing when the source is already as wanted, so callers can ask every frame without
    // restarting the sound.
    if (playing != source.playing()) playing ? source.play() : source.stop();
}

ClipPtr anyOf(const std::vector<ClipPtr>& clips) { return clips.empty() ? nullptr : dice().pick(clips); }

}  // namespace kerb
