#pragma once

#include "engine/scene/component.h"

namespace kerb {

/// Mono sound of a known length. Its samples are made when first heard, so a silent run never pays for them.
class AudioClip {
public:
    static constexpr int sampleRate = 22050;
    /// Fills a zeroed buffer with samples in -1..1. It may run on another thread, so it must leave the game alone.
    using Generator = std::function<void(std::vector<float>& samples)>;

    AudioClip(std::string name, float seconds, Generator generate);

    const std::string& name() const { return name_; }
    float length() const { return seconds_; }
    std::vector<float> render() const;

private:
    std::string name_;
    float seconds_;
    Generator generate_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

/// Plays clips at its object. It runs on real time, and keeps time even without a sound device.
/// Any field may change at any time.
class AudioSource : public EngineComponent {
public:
    ClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    bool positional = false;
    float minDistance = 1, maxDistance = 100;  // full volume within the first, silent beyond the second
    float highPassCutoff = 0;                  // Hz; 0 is off
    bool ignoresListener = false;              // heard whatever the listener's volume and pause

    explicit AudioSource(ClipPtr clip = {}, float volume = 1) : clip(std::move(clip)), volume(volume) {}

    /// From the start, or from where it was paused. A source that is not live stays silent.
    void play();
    void pause();
    /// Its one-shots too.
    void stop();
    bool playing() const;
    /// Plays a clip over whatever else the source is playing.
    void playOneShot(ClipPtr shot, float volumeScale = 1);

private:
    void onEnable() override;
    void onDisable() override { stop(); }

    std::weak_ptr<struct Voice> voice_;
    std::vector<std::weak_ptr<Voice>> shots_;  // one-shots that may still sound
};

/// The listener is the main camera.
namespace audio {

float listenerVolume();
void setListenerVolume(float volume);
bool listenerPaused();
void setListenerPaused(bool paused);

/// Whatever sounds at or below this object is heard as from inside it, wherever the camera is: the player's vehicle.
void rideIn(Ref<Object> vehicle);

/// Sounds that need no object and outlive a scene load.
void play(ClipPtr clip, float volume = 1);
void playAt(ClipPtr clip, Vec3 position, float volume = 1, float minDistance = 6, float maxDistance = 120);

}  // namespace audio
}  // namespace kerb
