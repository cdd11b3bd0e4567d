/*
 * Starts and stops sounds by the name of the object that holds them, and runs the music as one
 * endless routine whose job is kept to prevent a second.
 */
#include "openworld/managers/sound_manager.h"

#include "shell/data_handler.h"

namespace kerb {

void applySavedVolume() { audio::setListenerVolume(DataHandler::Instance ? DataHandler::Instance->MasterVolume() : 1); }

void SoundManagerSk::PlaySound(std::string_view name, bool loop) {
    for (const Ref<AudioSource>& source : sources) {
        if (source->object().name != name) continue;
        source->loop = loop;
        source->play();
    }
}

void SoundManagerSk::StopSound(std::string_view name) {
    for (const Ref<AudioSource>& source : sources) {
        if (source->object().name != name) continue;
        source->stop();
        source->loop = false;
    }
}

void SoundManagerSk::PlayOpenWorldMusic() {
    if (!OpenWorldMusic.empty() && !music_.running()) music_ = run(playMusic());
}

Routine SoundManagerSk::playMusic() {
    // With three clips the index runs 0, 1, 2, 0. The list is looked at anew for each clip, so
    // emptying it ends the music.
    for (std::size_t next = 0; !OpenWorldMuscicArray.empty(); ++next) {
        const ClipPtr clip = OpenWorldMuscicArray[next % OpenWorldMuscicArray.size()];
        OpenWorldAudioSource->clip = clip;
        OpenWorldAudioSource->play();
        co_await seconds(clip->length());
    }
}

}  // namespace kerb
