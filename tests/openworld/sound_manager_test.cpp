/*
 * Runs a sound manager on an object tree built by the fixture, where one child carries a
 * one-second voice and another the music source. The tests fill its clip list, ask for music or
 * for a voice by name, and read the two sources back. The clips are silent, so the checks rest on
 * their names and lengths.
 */
#include "openworld/managers/sound_manager.h"

#include "support/fixtures.h"

namespace kerb {
namespace {

ClipPtr silence(std::string name, float seconds) {
    return std::make_shared<const AudioClip>(std::move(name), seconds, [](std::vector<float>&) {});
}

class CitySounds : public EngineTest {
protected:
    CitySounds() {
        Object& root = Object::create("Sounds");
        sounds = root.add<SoundManagerSk>();
        scream = root.addChild(SoundManagerSk::GirlScream).add<AudioSource>(silence("Scream", 1));
        music = sounds->OpenWorldAudioSource = root.addChild(sounds->OpenWorldMusic).add<AudioSource>();
        frame();
    }

    std::string playing() const { return music->playing() ? music->clip->name() : ""; }

    Ref<SoundManagerSk> sounds;
    Ref<AudioSource> scream, music;
};

TEST_F(CitySounds, TheMusicPlaysItsClipsInTurnForEver) {
    sounds->OpenWorldMuscicArray = {silence("First", 2), silence("Second", 1)};
    sounds->PlayOpenWorldMusic();
    std::string heard;
    wait(0.5f);
    for (int second = 0; second < 7; ++second, wait(1)) heard += playing() + " ";
    // Samples fall at 0.5, 1.5, 2.5 seconds and so on, clear of the clip changes. First lasts two
    // seconds and Second one, so a round is three samples and the seventh opens the third round.
    EXPECT_EQ(heard, "First First Second First First Second First ");

    sounds->PlayOpenWorldMusic();
    EXPECT_EQ(playing(), "First") << "asking again starts nothing over";
}

TEST_F(CitySounds, NoClipsOrNoNamePlayNothing) {
    sounds->PlayOpenWorldMusic();
    wait(1);
    EXPECT_FALSE(music->playing());

    sounds->OpenWorldMuscicArray = {silence("First", 2)};
    sounds->OpenWorldMusic.clear();
    sounds->PlayOpenWorldMusic();
    wait(0.1f);
    EXPECT_FALSE(music->playing());
}

TEST_F(CitySounds, AVoiceIsFoundByItsObjectsName) {
    sounds->PlaySound("Nobody");
    sounds->PlaySound(SoundManagerSk::GirlScream, true);
    EXPECT_TRUE(scream->playing() && scream->loop);
    EXPECT_FALSE(music->playing());
    // The clip is one second long, so sound after two seconds proves the loop.
    wait(2);
    EXPECT_TRUE(scream->playing());
    sounds->StopSound(SoundManagerSk::GirlScream);
    EXPECT_FALSE(scream->playing() || scream->loop);
}

}  // namespace
}  // namespace kerb
