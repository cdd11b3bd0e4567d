/*
 * Makes audio sources that play past a paused listener, keeping panel clips on the main camera for
 * reuse and giving each soundtrack a new source on its owner.
 */
#include "highway/panel_sounds.h"

#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "highway/assets.h"
#include "shell/data_handler.h"
#include "vehicle/create_audio_source.h"

namespace kerb {
namespace {

using Sources = Zavik_CreateAudioSource_Mivo;

AudioSource& pastListener(AudioSource& source) {
    source.ignoresListener = true;
    // Decided once, when the source is made; without a `DataHandler` it is not muted.
    source.mute = DataHandler::Instance && DataHandler::Instance->MasterVolume() == 0;
    return source;
}

}  // namespace

Ref<AudioSource> panelSound(const ClipPtr& clip) {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !clip) return {};
    // Matched by name, so repeated clicks share one source, as would two clips with the same name.
    if (const Ref<AudioSource> source = Sources::find(camera->object(), clip->name())) return source;
    return pastListener(Sources::NewAudioSource(camera->object(), clip->name(), 0, 0, 1, clip, false, false, false));
}

void playPanelSound(const ClipPtr& clip) {
    if (const Ref<AudioSource> source = panelSound(clip)) source->play();
}

Ref<AudioSource> playSoundtrack(Object& owner, std::string name, const std::vector<ClipPtr>& clips, float volume) {
    if (clips.empty()) return {};
    return pastListener(Sources::NewAudioSource(owner, std::move(name), 0, 0, volume, anyOf(clips), true, true, false));
}

void Mivo_ButtonSound::onCreate() {
    // The clip is looked up at each click, not kept from creation.
    get<Button>()->clicked.add([] { playPanelSound(Mivo_QuellonProperties::Instance().buttonClickAudioClip); });
}

}  // namespace kerb
