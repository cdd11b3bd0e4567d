/*
 * Maps the mixer's voices onto a fixed set of OpenAL sources. At each call it picks the loudest
 * voices whose samples are ready, updates the channels that already play one of them, frees the
 * others and starts newcomers in the free ones. Samples are rendered at first need and kept in an
 * OpenAL buffer for each clip. The mixer's cursor is the true position, so a voice that lost its
 * channel can come back in the right place. A recording runs the same path, but mixes into memory
 * on request.
 */
#include "engine/audio/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <future>
#include <map>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace kerb {
namespace {

constexpr std::size_t channelCount = 32;
constexpr float quietest = 0.003f;        // a voice below this gain gets no channel
constexpr float headroom = 0.7f;          // many voices at once must not clip
constexpr float highPassReference = 250;  // Hz at which OpenAL's filter takes its gain
constexpr float longClip = 2;             // seconds of sound that would take a noticeable part of a frame to make

// Free when it has no voice. The shared pointer keeps an ended voice alive until the channel is
// released.
struct Channel {
    ALuint source = 0;
    std::shared_ptr<Voice> voice;
};

ALCdevice* openDevice(SoundOutput::Kind kind) {
    // A loopback device has no clock of its own: it mixes only when asked for samples.
    if (kind == SoundOutput::Kind::Recording) return alcLoopbackOpenDeviceSOFT(nullptr);

    // Without a sound card the system's libraries print a page of complaints; our one line says it better.
    const int log = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    // Standard error points at /dev/null just while the device opens; the saved descriptor then
    // puts it back.
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(log, STDERR_FILENO);
    close(log);
    close(nowhere);
    return device;
}

}  // namespace

struct SoundOutput::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool recording = false;
    ALuint highPass = 0;
    std::array<Channel, channelCount> channels;
    // The key shares ownership of the clip, so its address can't be reused by another clip while
    // the buffer exists.
    std::map<ClipPtr, ALuint> buffers;
    std::map<ClipPtr, std::future<std::vector<float>>> inTheMaking;
    std::vector<float> recorded;

    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. The context is null when opening failed halfway, and then only the device is closed.
    // Destroying the futures afterwards waits for a clip still being made on another thread.
    ~State() {
        if (context) {
            for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
            for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alDeleteFilters(1, &highPass);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    /// Has the clip's samples made, a long one's on another thread: its voice comes in once they are there.
    bool ready(const ClipPtr& clip) {
        if (buffers.contains(clip)) return true;
        // Adds an empty future on the first request; a valid one means that the work was already
        // handed out.
        auto& making = inTheMaking[clip];
        if (!making.valid()) {
            // A recording renders on this thread, so what it holds doesn't depend on how fast
            // another thread runs.
            const bool aside = clip->length() > longClip && !recording;
            making = std::async(aside ? std::launch::async : std::launch::deferred, &AudioClip::render, clip);
        }
        // Deferred work reports `deferred`, not `timeout`, so it passes here and is run by get()
        // below.
        if (making.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;

        const std::vector<float> samples = making.get();
        // Leaves `making` dangling, so the samples must be taken out first.
        inTheMaking.erase(clip);
        ALuint& buffer = buffers[clip];
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the vector may go.
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), ALsizei(samples.size() * sizeof(float)),
                     AudioClip::sampleRate);
        return true;
    }

    void tune(const Channel& channel) const {
        const Voice& voice = *channel.voice;
        alSourcef(channel.source, AL_GAIN, voice.gain);
        alSourcef(channel.source, AL_PITCH, voice.pitch);
        alSourcei(channel.source, AL_LOOPING, voice.loops);
        // OpenAL's listener looks along -z, hence the flipped sign. A zero direction puts the
        // voice in the middle.
        alSource3f(channel.source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
        // Approximates the cutoff by turning down the lows: 1000 Hz leaves them a gain of 0.25,
        // and 250 Hz or less changes nothing.
        if (voice.highPassCutoff > 0)
            alFilterf(highPass, AL_HIGHPASS_GAINLF, clamp01(highPassReference / voice.highPassCutoff));
        // Attaching copies the filter's settings into the source. That lets one filter serve all
        // channels, and is why it must be attached again after each change.
        alSourcei(channel.source, AL_DIRECT_FILTER, voice.highPassCutoff > 0 ? ALint(highPass) : AL_FILTER_NULL);
    }

    /// `lead` is how far the voice's cursor has run ahead in this frame.
    void begin(Channel& channel, std::shared_ptr<Voice> voice, float lead) {
        // The clip's buffer must exist by now, which ready() sees to.
        channel.voice = std::move(voice);
        alSourcei(channel.source, AL_BUFFER, ALint(buffers.at(channel.voice->clip)));
        // The mixer has already moved the cursor for this frame. A new voice at pitch 1 with the
        // cursor at 0.02 after a 0.02 s update starts at 0, not 0.02. A loop that has just wrapped
        // could fall below zero, hence the limit.
        alSourcef(channel.source, AL_SEC_OFFSET, std::max(0.f, channel.voice->cursor - lead * channel.voice->pitch));
        tune(channel);
        alSourcePlay(channel.source);
    }

    void release(Channel& channel) {
        alSourceStop(channel.source);
        // Lets go of the buffer, which the source would otherwise hold on to.
        alSourcei(channel.source, AL_BUFFER, 0);
        channel.voice = nullptr;
    }
};

std::unique_ptr<SoundOutput> SoundOutput::open(Kind kind) {
    constexpr ALCint recordingFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          recordingRate,
                                          0};
    // The limiter is a last resort for the speakers. A recording shows the mix as it is.
    constexpr ALCint speakerFormat[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    auto state = std::make_unique<State>();
    state->recording = kind == Kind::Recording;
    state->device = openDevice(kind);
    if (state->device)
        state->context = alcCreateContext(state->device, state->recording ? recordingFormat : speakerFormat);
    // Returning destroys the state, which closes the device if one was opened.
    if (!state->context) {
        log::error("there is no sound device; the game will be silent");
        return nullptr;
    }
    alcMakeContextCurrent(state->context);
    alDistanceModel(AL_NONE);  // the mixer has done that
    alListenerf(AL_GAIN, headroom);
    alGenFilters(1, &state->highPass);
    alFilteri(state->highPass, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
    for (Channel& channel : state->channels) alGenSources(1, &channel.source);
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(state)));
}

SoundOutput::SoundOutput(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here because State is complete only in this file.
SoundOutput::~SoundOutput() = default;

void SoundOutput::play(const std::vector<std::shared_ptr<Voice>>& voices, float realSeconds) {
    std::vector<std::shared_ptr<Voice>> heard;
    // Gain is tested first, so a clip too quiet to hear is not rendered.
    std::ranges::copy_if(voices, std::back_inserter(heard),
                         [this](const auto& voice) { return voice->gain >= quietest && state_->ready(voice->clip); });
    // Equal gains keep the mixer's order, so voices don't swap channels from frame to frame.
    std::ranges::stable_sort(heard, std::greater(), &Voice::gain);
    heard.resize(std::min(heard.size(), channelCount));

    for (Channel& channel : state_->channels) {
        // Erasing tells whether the voice is still wanted and leaves only newcomers in the list.
        // At most 32 voices were kept, so the channels now free are enough for them.
        if (channel.voice) std::erase(heard, channel.voice) > 0 ? state_->tune(channel) : state_->release(channel);
    }
    for (Channel& channel : state_->channels) {
        if (channel.voice || heard.empty()) continue;
        state_->begin(channel, std::move(heard.back()), realSeconds);
        heard.pop_back();
    }

    if (!state_->recording) return;
    // Whole frames of two floats each: 0.25 s adds 11025 frames, or 22050 floats.
    const auto frames = std::size_t(realSeconds * recordingRate), filled = state_->recorded.size();
    state_->recorded.resize(filled + 2 * frames);
    alcRenderSamplesSOFT(state_->device, state_->recorded.data() + filled, ALCsizei(frames));
}

std::vector<float> SoundOutput::takeRecording() { return std::exchange(state_->recorded, {}); }

}  // namespace kerb
