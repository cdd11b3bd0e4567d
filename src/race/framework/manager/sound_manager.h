#pragma once

#include "engine/audio/audio_source.h"

namespace kerb::Pelto {

/// A race's music and signals. Its object carries the audio source for the signals.
class SoundManager : public Component {
public:
    enum class MusicStart { Immediate, BeforeCountdown, AfterCountdown };
    enum class PlayMode { Order, Random };

    struct DefaultSounds {
        ClipPtr countdownSound, startRaceSound, checkpointSound, speedTrapSound;
    };
    struct AdditionalGameSounds {
        std::string soundName;
        ClipPtr sound;
    };

    static inline Ref<SoundManager> instance;

    DefaultSounds defaultSounds;
    std::vector<AdditionalGameSounds> additionalGameSounds;
    std::vector<ClipPtr> backgroundMusic;
    MusicStart musicStart = MusicStart::Immediate;
    PlayMode playMode = PlayMode::Order;
    float musicVolume = 0.25f;

    /// Gives the listener the player's stored volume.
    static void SetVolume();
    /// Mutes a pause, or ends that, for a player who has the sound fully on.
    static void silence(bool silent);

    /// Starts the music if this is the moment that `musicStart` names.
    void startMusicAt(MusicStart moment);
    void PlayDefaultSound(ClipPtr clip);
    void PlayClip(ClipPtr clip, Vec3 position, float volume, float minDistance);
    void PlaySound(std::string_view name, bool sound2D);
    void PlaySoundAtLocation(std::string_view name, Vec3 position);

private:
    void onCreate() override;
    void onStart() override { startMusicAt(MusicStart::Immediate); }
    void onFrame() override;
    void StartMusic();
    void PlayMusicTrack(int index);
    int NewRandomTrack() const;

    Ref<AudioSource> audioSource, bgmAudio;
    int lastIndex = 0;  // the track that is playing
};

}  // namespace kerb::Pelto
