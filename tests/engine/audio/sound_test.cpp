/*
 * Plays sources through a mixer whose output records instead of sounding, and measures the loudest
 * sample in each ear. The fixture sets up one looping hum; a test changes its place, filter or
 * listener and calls listen() to hear the effect. Clip timing is checked with no output at all,
 * and music on its rendered samples.
 */
#include "content/sounds/music.h"
#include "content/sounds/synth.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_output.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        mixer().setOutput(SoundOutput::open(SoundOutput::Kind::Recording));
        hum.loop = true;
    }

    /// The loudest sample in each ear, once the last change has faded in.
    Vec2 listen() {
        wait(0.2f);
        // Throws away what was recorded during the fade, so the peaks come from the steady sound
        // alone.
        mixer().output()->takeRecording();
        wait(0.2f);
        Vec2 peak;
        int ear = 0;
        // Samples alternate between the ears, x being the left and y the right.
        for (const float sample : mixer().output()->takeRecording()) {
            peak[ear] = std::max(peak[ear], std::abs(sample));
            ear = 1 - ear;
        }
        return peak;
    }

    AudioSource& hum = Object::create("Hum").add<AudioSource>(
        loopingSound("Hum", 1, [](Track& track) { track.tone({.pitch = 100, .decay = 0}); }));
};

TEST_F(SoundTest, ASourceIsHeardFromWhereItIs) {
    hum.positional = true;
    hum.object().setPosition({2, 0, 0});
    hum.play();
    const Vec2 close = listen();
    EXPECT_GT(close.y, 0.05f);
    EXPECT_GT(close.y, 2 * close.x);

    hum.object().setPosition({8, 0, 0});
    // Four times as far, a quarter as loud: 2 against 8.
    EXPECT_NEAR(listen().y, close.y / 4, 0.01f);
    hum.object().setPosition({200, 0, 0});
    EXPECT_LT(listen().y, 1e-3f);
}

TEST_F(SoundTest, TheFilterAndTheListenerQuietenIt) {
    hum.play();
    const float open = listen().x;
    hum.highPassCutoff = 5000;
    EXPECT_LT(listen().x, open / 2);

    hum.highPassCutoff = 0;
    audio::setListenerPaused(true);
    EXPECT_LT(listen().x, 1e-3f);
    hum.ignoresListener = true;
    EXPECT_NEAR(listen().x, open, 0.01f);
    play("background");
    EXPECT_LT(listen().x, 1e-3f);
}

TEST_F(SoundTest, AClipEndsOnTimeWithoutADevice) {
    mixer().setOutput(nullptr);
    hum.loop = false;
    hum.pitch = 2;
    hum.play();
    // At pitch 2 the one-second clip lasts 0.5: still playing at 0.45, over by 0.55.
    wait(0.45f);
    EXPECT_TRUE(hum.playing());
    wait(0.1f);
    EXPECT_FALSE(hum.playing());
}

TEST_F(SoundTest, MusicLoopsWithoutAClickAndNeverClips) {
    const std::vector<float> samples = sounds::music(sounds::Music::Race)->render();
    const auto [low, high] = std::ranges::minmax(samples);
    EXPECT_TRUE(low > -1 && high > 0.3f && high < 1);
    EXPECT_NEAR(samples.front(), samples.back(), 0.1f);
}

}  // namespace
}  // namespace kerb
