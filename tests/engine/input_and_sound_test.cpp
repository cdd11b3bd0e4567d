/*
 * Checks input and sound through the same headless fixture. Input tests feed events and read
 * actions, touches and axes frame by frame. Sound tests swap the mixer's output for a recording
 * one and compare peaks from listen() before and after a change to the hum, so the order of
 * change, wait and measurement matters.
 */
#include "content/sounds/music.h"
#include "content/sounds/synth.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_output.h"
#include "engine/input/input.h"
#include "kits/controls/actions.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, APressShorterThanAFrameIsStillSeen) {
    input::feed::key(Key::F, 1);
    input::feed::key(Key::F, 0);
    input::feed::touchBegan(0, {5, 5});
    // The touch ends before any frame has run, yet its two phases must show on two successive
    // frames, as must the key's press and release.
    input::feed::touchEnded(0);
    frame();
    EXPECT_TRUE(input::pressed(actions::vehicle));
    EXPECT_EQ(input::touches().at(0).phase, Touch::Phase::Began);
    frame();
    EXPECT_TRUE(input::released(actions::vehicle));
    EXPECT_EQ(input::touches().at(0).phase, Touch::Phase::Ended);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    play("key D down\nwait 0.5");
    EXPECT_EQ(input::axis("Horizontal"), 1);
    // No key-up is ever fed, so D would still count as held after the return if going to the
    // background did not release it.
    play("background\nforeground\nwait 0.5");
    EXPECT_EQ(input::axis("Horizontal"), 0);
}

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        mixer().setOutput(SoundOutput::open(SoundOutput::Kind::Recording));
        // The hum is a member with its own initialiser, so it already exists when the constructor
        // body sets it to loop.
        hum.loop = true;
    }

    /// The loudest sample in each ear, once the last change has faded in.
    Vec2 listen() {
        wait(0.2f);
        // Taking the recording empties it; without this, louder samples from before the change
        // could still set the peak.
        mixer().output()->takeRecording();
        wait(0.2f);
        Vec2 peak;
        int ear = 0;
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
    // Two units to the right, the hum must be more than twice as loud in the right ear, y, as in
    // the left.
    EXPECT_GT(close.y, 2 * close.x);

    hum.object().setPosition({8, 0, 0});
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
    // A source that ignores the listener is heard through its pause at full level, but going to
    // the background, below, silences it too.
    EXPECT_NEAR(listen().x, open, 0.01f);
    play("background");
    EXPECT_LT(listen().x, 1e-3f);
}

TEST_F(SoundTest, AClipEndsOnTimeWithoutADevice) {
    mixer().setOutput(nullptr);
    hum.loop = false;
    hum.pitch = 2;
    hum.play();
    wait(0.45f);
    EXPECT_TRUE(hum.playing());
    wait(0.1f);
    EXPECT_FALSE(hum.playing());
}

TEST_F(SoundTest, MusicLoopsWithoutAClickAndNeverClips) {
    const std::vector<float> samples = sounds::music(sounds::Music::Race)->render();
    const auto [low, high] = std::ranges::minmax(samples);
    EXPECT_TRUE(low > -1 && high > 0.3f && high < 1);
    // The end runs straight into the beginning when looped, and a jump between those two samples
    // would be heard as a click.
    EXPECT_NEAR(samples.front(), samples.back(), 0.1f);
}

}  // namespace
}  // namespace kerb
