// The highway pauses the listener behind its panels, so their sounds and the music have to get past it.
#pragma once

#include "engine/audio/audio_source.h"

namespace kerb {

/// The main camera's source for that clip, made on first use; none without a camera.
Ref<AudioSource> panelSound(const ClipPtr& clip);
/// Plays the clip from its start.
void playPanelSound(const ClipPtr& clip);
/// Loops one of the clips, if there are any.
Ref<AudioSource> playSoundtrack(Object& owner, std::string name, const std::vector<ClipPtr>& clips, float volume);

/// Clicks when the `Button` beside it does.
class Mivo_ButtonSound : public Component {
    void onCreate() override;
};

}  // namespace kerb
