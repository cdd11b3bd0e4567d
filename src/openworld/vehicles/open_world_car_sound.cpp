// An engine's voice, blended from low, medium and high layers.
#include "openworld/vehicles/open_world_car.h"
#include "vehicle/create_audio_source.h"

namespace kerb {
namespace {

constexpr float borrowedVolume = 0.5f;  // of an on-load clip that stands in for its layer's off-load one

/// Gives a layer its share of the sound that it replaces, in a cross-fade of equal power.
void follow(AudioSource& layer, const AudioSource& lead, float share) {
    layer.pitch = lead.pitch;
    layer.volume = lead.volume * std::sqrt(share);
    keepPlaying(layer, lead.playing());
}

}  // namespace

void Zavik_CarControllerV3::createLayerSounds() {
    const auto newLayer = [&](const ClipPtr& clip) -> AudioSource& {
        return Zavik_CreateAudioSource_Mivo::newLoop(object(), "Engine Layer AudioSource", 5, 50, 0, clip);
    };
    for (const EngineLayer& layer : engineLayers) {
        const bool borrows = !layer.offLoad && autoCreateEngineOffSounds;
        layerSounds_.push_back({newLayer(layer.onLoad), newLayer(borrows ? layer.onLoad : layer.offLoad),
                                borrows ? square(borrowedVolume) : 1});
    }
    engineSoundOn->mute = engineSoundOff->mute = true;
}

void Zavik_CarControllerV3::ApplyEngineSound() {
    CarController::ApplyEngineSound();
    if (audioType != AudioType::Layered) return;
    if (layerSounds_.empty()) createLayerSounds();

    const float band = clamp01(engineRPM / maxEngineRPM) * float(std::ssize(layerSounds_) - 1);
    for (int index = 0; const LayerSounds& layer : layerSounds_) {
        const float share = clamp01(1 - std::abs(band - float(index++)));
        follow(*layer.onLoad, *engineSoundOn, share);
        follow(*layer.offLoad, *engineSoundOff, share * layer.offLoadPower);
    }
}

}  // namespace kerb
