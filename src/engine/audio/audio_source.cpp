/*
 * Gives game code its handles on sound, while the mixer owns the voices and moves them on. A
 * source keeps only weak pointers, one to its main voice and a list for its one-shots, so a voice
 * vanishes from here once the mixer drops it. The free functions start voices without a source.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace kerb {

AudioClip::AudioClip(std::string name, float seconds, Generator generate)
    : name_(std::move(name)), seconds_(seconds), generate_(std::move(generate)) {}

std::vector<float> AudioClip::render() const {
    // Half a second makes 11025 samples. A length of zero still makes one, so the buffer is not
    // empty.
    std::vector<float> samples(std::max(1L, std::lround(seconds_ * sampleRate)));
    generate_(samples);
    return samples;
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::play() {
    if (!live()) return;
    if (const auto voice = voice_.lock(); voice && !voice->ended) {
        // Clears the pause and, if the clip is unchanged, carries on from the kept cursor. In the
        // other cases the old voice ends and a new one starts from the beginning, even if it was
        // already sounding.
        if (std::exchange(voice->paused, false) && voice->clip == clip) return;
        voice->ended = true;
    }
    voice_ = mixer().start({.clip = clip, .source = *this, .needsSource = true});
}

void AudioSource::pause() {
    if (const auto voice = voice_.lock()) voice->paused = true;
}

void AudioSource::stop() { mixer().stopAll(*this); }

bool AudioSource::playing() const {
    const auto sounding = [](const std::weak_ptr<Voice>& weak) {
        const auto voice = weak.lock();
        return voice && !voice->ended && !voice->paused;
    };
    return sounding(voice_) || std::ranges::any_of(shots_, sounding);
}

void AudioSource::playOneShot(ClipPtr shot, float volumeScale) {
    if (!live()) return;
    // Forgets voices the mixer has dropped, or the list would grow with every shot.
    std::erase_if(shots_, [](const std::weak_ptr<Voice>& voice) { return voice.expired(); });
    shots_.push_back(mixer().start(
        {.clip = std::move(shot), .source = *this, .needsSource = true, .oneShot = true, .volume = volumeScale}));
}

namespace audio {

float listenerVolume() { return mixer().listenerVolume; }
void setListenerVolume(float volume) { mixer().listenerVolume = clamp01(volume); }
bool listenerPaused() { return mixer().listenerPaused; }
void setListenerPaused(bool paused) { mixer().listenerPaused = paused; }

void rideIn(Ref<Object> vehicle) { mixer().ride = vehicle; }

// No source is set, so stopping a source can't end this voice; it runs to the end of its clip.
void play(ClipPtr clip, float volume) { mixer().start({.clip = std::move(clip), .volume = volume}); }

void playAt(ClipPtr clip, Vec3 position, float volume, float minDistance, float maxDistance) {
    mixer().start({.clip = std::move(clip),
                   .volume = volume,
                   .position = position,
                   .minDistance = minDistance,
                   .maxDistance = maxDistance});
}

}  // namespace audio
}  // namespace kerb
