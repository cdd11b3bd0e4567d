#pragma once

#include <optional>

#include "engine/audio/audio_source.h"

namespace kerb {

class SoundOutput;

/// One playing of a clip.
struct Voice {
    ClipPtr clip;
    Ref<AudioSource> source;  // whose settings it follows, if it has one
    bool needsSource = false;
    bool oneShot = false;
    float volume = 1;
    std::optional<Vec3> position;  // none: it is everywhere
    float minDistance = 1, maxDistance = 100;

    float cursor = 0;  // seconds into the clip
    bool paused = false, ended = false;

    // How it sounds this frame.
    float gain = 0, pitch = 1, highPassCutoff = 0;
    bool loops = false;
    Vec3 direction;  // from the listener, in its frame
};

/// Keeps the time and works out the loudness of every voice, with or without an output to play them on.
class Mixer {
public:
    float listenerVolume = 1;
    bool listenerPaused = false;
    Ref<Object> ride;        // what the listener sits in
    bool suspended = false;  // the application is in the background

    Mixer();
    ~Mixer();

    void setOutput(std::unique_ptr<SoundOutput> output);
    SoundOutput* output() const { return output_.get(); }

    std::weak_ptr<Voice> start(Voice voice);
    void stopAll(const AudioSource& source);
    const std::vector<std::shared_ptr<Voice>>& voices() const { return voices_; }
    void update(float realSeconds);

private:
    void advance(Voice& voice, float realSeconds) const;

    std::vector<std::shared_ptr<Voice>> voices_;
    std::unique_ptr<SoundOutput> output_;
};

Mixer& mixer();

}  // namespace kerb
