/*
 * Plays the race's music on a source of its own and the signals on the source of this object. The
 * music begins at the one moment that matches the setting, and from then on onFrame() keeps it
 * going from track to track. Signals share one source, so each call first sets whether it is
 * positional.
 */
#include "race/framework/manager/sound_manager.h"

#include "engine/core/random.h"
#include "engine/scene/singleton.h"
#include "shell/data_handler.h"

namespace kerb::Pelto {

void SoundManager::onCreate() {
    // If the claim fails, audioSource stays empty and the listener's volume is left alone.
    if (!claimInstance(instance, *this)) return;
    audioSource = get<AudioSource>();
    SetVolume();
}

void SoundManager::SetVolume() { audio::setListenerVolume(DataHandler::Instance->MasterVolume()); }

void SoundManager::silence(bool silent) {
    // Ending the silence sets the volume to 1, so only a stored volume of exactly 1 is touched. A
    // stored 0.5 is neither muted nor raised.
    if (DataHandler::Instance->MasterVolume() == 1) audio::setListenerVolume(silent ? 0 : 1);
}

void SoundManager::startMusicAt(MusicStart moment) {
    if (moment == musicStart) StartMusic();
}

void SoundManager::StartMusic() {
    if (backgroundMusic.empty()) return;
    bgmAudio = Object::create("Background Music").add<AudioSource>(nullptr, musicVolume);
    // A single track repeats by itself; with more, each must end so that onFrame() can move on.
    bgmAudio->loop = backgroundMusic.size() == 1;
    PlayMusicTrack(playMode == PlayMode::Random ? dice().integer(0, int(backgroundMusic.size())) : 0);
}

void SoundManager::PlayMusicTrack(int index) {
    bgmAudio->clip = backgroundMusic.at(index);
    bgmAudio->play();
    lastIndex = index;
}

int SoundManager::NewRandomTrack() const {
    const int count = int(backgroundMusic.size());
    // A step shorter than the count cannot land on the same track: from track 3 of 5, a draw of 4
    // gives 7 % 5 = 2.
    return (lastIndex + dice().integer(1, count)) % count;
}

void SoundManager::onFrame() {
    if (!bgmAudio) return;
    if (!bgmAudio->playing()) {
        PlayMusicTrack(playMode == PlayMode::Random ? NewRandomTrack() : (lastIndex + 1) % int(backgroundMusic.size()));
    }
    // Written each frame, so a change to musicVolume is heard while a track plays.
    bgmAudio->volume = musicVolume;
}

void SoundManager::PlayDefaultSound(ClipPtr clip) {
    audioSource->positional = false;
    if (clip) audioSource->playOneShot(std::move(clip));
}

void SoundManager::PlayClip(ClipPtr clip, Vec3 position, float volume, float minDistance) {
    audio::playAt(std::move(clip), position, volume, minDistance);
}

void SoundManager::PlaySound(std::string_view name, bool sound2D) {
    audioSource->positional = !sound2D;
    // The search does not stop at a match, so entries with the same name sound together. An
    // unknown name plays nothing.
    for (const AdditionalGameSounds& extra : additionalGameSounds) {
        if (extra.soundName == name) audioSource->playOneShot(extra.sound);
    }
}

void SoundManager::PlaySoundAtLocation(std::string_view name, Vec3 position) {
    audioSource->positional = true;
    for (const AdditionalGameSounds& extra : additionalGameSounds) {
        if (extra.soundName == name) audio::playAt(extra.sound, position);
    }
}

}  // namespace kerb::Pelto
