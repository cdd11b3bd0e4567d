#pragma once

#include "engine/audio/audio_source.h"

namespace kerb {

/// Sets the listener to the player's saved volume.
void applySavedVolume();

/// Plays the city's voices by name, and its music. Each sound is a child of that name with an `AudioSource`.
class SoundManagerSk : public Component {
public:
    static inline Ref<SoundManagerSk> instance;

    static constexpr char GirlScream[] = "GirlScream", MaleScream[] = "MaleScream";
    static constexpr char PlayerThreat[] = "PlayerThreat", MaleThreat[] = "MaleThreat", GirlThreat[] = "GirlThreat";
    static constexpr char GirlPanic[] = "GirlPanic", MalePanic[] = "MalePanic";
    static constexpr char MaleDeath[] = "MaleDeath", FemaleDeath[] = "FemaleDeath";
    static constexpr char PickCash[] = "PickCash";

    std::string OpenWorldMusic = "OpenWorldMusic";  // empty: no music
    Ref<AudioSource> OpenWorldAudioSource;
    std::vector<ClipPtr> OpenWorldMuscicArray;

    void PlaySound(std::string_view name, bool loop = false);
    void StopSound(std::string_view name);
    /// The clips in order, for ever. Asking again changes nothing.
    void PlayOpenWorldMusic();

private:
    void onCreate() override { instance = this; }
    void onStart() override { sources = object().getAllInChildren<AudioSource>(); }
    Routine playMusic();

    std::vector<Ref<AudioSource>> sources;
    Job music_;
};

}  // namespace kerb
