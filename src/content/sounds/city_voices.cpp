/*
 * Gives the city its wordless voices and its music. A table describes each cry, `voice` turns a
 * row into a clip, and `addCitySounds` hangs every clip on a child object of the sound manager,
 * named by the manager's own constants. The music's source and list are filled in before its start
 * is scheduled.
 */
#include "content/sounds/city_voices.h"

#include "content/sounds/interface_sounds.h"
#include "content/sounds/music.h"
#include "content/sounds/synth.h"
#include "openworld/managers/sound_manager.h"

namespace kerb {
namespace {

using Sounds = SoundManagerSk;

/// A cry without words: so many syllables, each sliding from its pitch by a factor.
struct Cry {
    const char* name;
    // A slide below 1 falls and one above 1 rises: 880 at 0.8 ends at 704, 620 at 1.25 ends at
    // 775.
    float pitch, slide;
    int syllables;
    float syllableLength;  // seconds
};

constexpr Cry cries[] = {
    {Sounds::GirlScream, 880, 0.8f, 1, 0.8f},   {Sounds::MaleScream, 330, 0.7f, 1, 0.7f},
    {Sounds::PlayerThreat, 150, 1.2f, 2, 0.2f}, {Sounds::MaleThreat, 175, 0.8f, 2, 0.24f},
    {Sounds::GirlThreat, 390, 0.8f, 2, 0.24f},  {Sounds::GirlPanic, 620, 1.25f, 3, 0.26f},
    {Sounds::MalePanic, 260, 1.25f, 3, 0.26f},  {Sounds::MaleDeath, 210, 0.45f, 1, 0.7f},
    {Sounds::FemaleDeath, 520, 0.5f, 1, 0.7f},
};

ClipPtr voice(const Cry& cry) {
    // Lasts exactly as long as its syllables: three of 0.26 s make 0.78 s.
    return sound(cry.name, float(cry.syllables) * cry.syllableLength, [cry](Track& track) {
        for (int i = 0; i < cry.syllables; ++i) {
            // The last tenth of each syllable is left silent, which keeps the syllables apart.
            const float start = float(i) * cry.syllableLength, length = 0.9f * cry.syllableLength;
            // Each syllable starts higher by 8% of the first one's pitch: 620, 669.6, 719.2.
            const float pitch = cry.pitch * (1 + 0.08f * float(i));
            track.tone({.start = start,
                        .length = length,
                        .pitch = pitch,
                        .endPitch = pitch * cry.slide,
                        .wave = Wave::Saw,
                        .attack = 0.04f,
                        .decay = 2,
                        .vibratoRate = 11,
                        .vibratoDepth = 0.03f,
                        .lowPass = 1100 + pitch});
            track.hiss({.start = start,
                        .length = length,
                        .lowPass = 900 + pitch,
                        .resonance = 0.8f,
                        .volume = 0.12f,
                        .attack = 0.04f});
        }
    });
}

}  // namespace

void addCitySounds() {
    Object& root = Object::create("SoundManagerSk");
    auto& manager = root.add<Sounds>();
    // The same constant names the child and its clip, so renaming a cry in the table changes both.
    for (const Cry& cry : cries) root.addChild(cry.name).add<AudioSource>(voice(cry), 0.4f);
    root.addChild(Sounds::PickCash).add<AudioSource>(sounds::coin(), 0.6f);

    // Starts without a clip, for the pieces to play are listed in the array below.
    manager.OpenWorldAudioSource = root.addChild(manager.OpenWorldMusic).add<AudioSource>(ClipPtr(), 0.25f);
    manager.OpenWorldAudioSource->loop = true;  // so that slow motion leaves no gap
    manager.OpenWorldMuscicArray = {sounds::music(sounds::Music::City)};
    // The callback holds a reference, so the manager must still exist when it runs.
    manager.callAfter(0, [&manager] { manager.PlayOpenWorldMusic(); });
}

}  // namespace kerb
