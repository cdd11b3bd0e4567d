/*
 * Moves each voice through its clip and works out its gain, pitch and direction once an update.
 * Settings are read afresh from the source, then ended voices are dropped, and only then are the
 * rest placed around the listener and passed to the output. Other code ends a voice by setting its
 * flag, and the next update removes it.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/sound_output.h"
#include "engine/core/run_state.h"
#include "engine/render/camera.h"

namespace kerb {
namespace {

constexpr float lowestPitch = 0.01f, highestPitch = 8;  // below the lowest a sound has stopped, as a parked rotor has

/// Takes in where the voice is: loudness falls with the inverse of the distance, and fades out before the far limit.
void locate(Voice& voice, const Pose& listener) {
    voice.direction = {};
    if (!voice.position) return;
    const Vec3 offset = listener.toLocal(*voice.position);
    const float away = length(offset), near = std::max(voice.minDistance, 0.1f);
    // With distances 1 and 100, a voice 85 away gets 1/85 for distance and half of that for the
    // fade, which runs from 70 to 100.
    voice.gain *= near / std::max(away, near) * inverseLerp(voice.maxDistance, voice.maxDistance * 0.7f, away);
    voice.direction = normalised(offset);
}

}  // namespace

Mixer& mixer() { return runState<Mixer>(); }

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::setOutput(std::unique_ptr<SoundOutput> output) { output_ = std::move(output); }

std::weak_ptr<Voice> Mixer::start(Voice voice) {
    // The empty pointer locks to null, so callers see a voice that isn't there.
    if (!voice.clip) return {};
    return voices_.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

void Mixer::stopAll(const AudioSource& source) {
    for (const auto& voice : voices_) voice->ended |= voice->source.get() == &source;
}

void Mixer::advance(Voice& voice, float realSeconds) const {
    const AudioSource* source = voice.source.get();
    // Rebuilt at each update, so that the factors below don't pile up from frame to frame.
    voice.gain = voice.volume;
    if (source) {
        // Too low a pitch only silences the voice. Its cursor creeps on at the lowest pitch, so it
        // comes back when the pitch rises.
        voice.gain *= source->mute || std::abs(source->pitch) < lowestPitch ? 0 : clamp01(source->volume);
        voice.pitch = clamp(std::abs(source->pitch), lowestPitch, highestPitch);
        voice.loops = source->loop && !voice.oneShot;
        voice.highPassCutoff = source->highPassCutoff;
        const bool aboard = ride && source->object().isWithin(*ride);
        voice.position = source->positional && !aboard ? std::optional(source->position()) : std::nullopt;
        voice.minDistance = source->minDistance, voice.maxDistance = source->maxDistance;
        // Giving the source another clip ends its main voice, but one-shots play on.
        voice.ended |= !voice.oneShot && source->clip != voice.clip;
    }
    voice.ended |= voice.needsSource && !source;

    const bool obeysListener = !source || !source->ignoresListener;
    if (obeysListener) voice.gain *= listenerVolume;
    // Leaves before the cursor moves, so a held voice keeps its place.
    if (voice.paused || suspended || (obeysListener && listenerPaused)) {
        voice.gain = 0;
        return;
    }
    // Tested before the cursor moves, so a clip shorter than one frame still gets an update in
    // which it is heard.
    voice.ended |= !voice.loops && voice.cursor >= voice.clip->length();
    voice.cursor += realSeconds * voice.pitch;
    if (voice.loops) voice.cursor = wrap(voice.cursor, voice.clip->length());
}

void Mixer::update(float realSeconds) {
    for (const auto& voice : voices_) advance(*voice, realSeconds);
    std::erase_if(voices_, [](const auto& voice) { return voice->ended; });
    if (!output_) return;

    const Ref<Camera> ears = Camera::main();
    const Pose listener = ears ? ears->object().pose() : Pose{};
    for (const auto& voice : voices_) locate(*voice, listener);
    output_->play(voices_, realSeconds);
}

}  // namespace kerb
