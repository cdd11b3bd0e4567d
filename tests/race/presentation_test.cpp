/*
 * Checks what the player sees and hears around a race: the countdown with its camera cuts, the
 * order of the music, and a few small helper components. Everything is sampled at chosen moments
 * of game time, so the waits set what each check can expect. The race tests work on loaded scenes,
 * while the playlist test builds a sound manager of its own with very short clips.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "race/framework/cameras/player_camera.h"
#include "race/framework/cameras/watching_cameras.h"
#include "race/framework/hud/race_minimap.h"
#include "race/framework/hud/racer_markers.h"
#include "race/framework/manager/sound_manager.h"
#include "race/race_test.h"

namespace kerb::Pelto {
namespace {

TEST_F(RaceTest, TheCountdownCutsFromCameraToCameraAndEndsBehindTheVehicle) {
    load("Race_Formula");
    ui().StartCountDown(0);
    // Shifts the samples by half a second, to 1.5, 2.5, 3.5 and 4.5 s, so each falls in the middle
    // of a count and not on the change.
    wait(0.5f);
    for (const auto& [text, camera] :
         {std::pair{"3", "Camera 3"}, {"2", "Camera 2"}, {"1", "Camera 1"}, {"GO!", "Player Camera"}}) {
        wait(1);
        EXPECT_EQ(ui().racingUI.countdown->text, text);
        EXPECT_EQ(Camera::main()->object().name, camera);
    }
    // Three presses go once round the views and end on the chase view.
    for (const CameraMode mode : {CameraMode::Fixed, CameraMode::FirstPerson, CameraMode::Chase}) {
        play("key C press");
        EXPECT_EQ(ui().PlayerCamera->get<PlayerCamera>()->cameraMode, mode);
    }
}

TEST_F(GameTest, APlaylistRunsInOrderOrNeverRepeatsATrack) {
    auto& sounds = Object::create("Sounds").add<SoundManager>();
    for (const char* name : {"0", "1", "2"})
        sounds.backgroundMusic.push_back(std::make_shared<AudioClip>(name, 0.2f, [](auto&) {}));
    const auto listen = [&](int tracks) {
        std::string heard;
        for (int i = 0; i < tracks; ++i) {
            const AudioSource& music = *findObject("Background Music")->get<AudioSource>();
            const ClipPtr playing = music.clip;
            heard += playing->name();
            // Each clip lasts 0.2 s, so a different one must be playing within 0.3 s. A track that
            // followed itself would fail here.
            EXPECT_TRUE(game.waitUntil(0.3f, [&] { return music.clip != playing; }));
        }
        return heard;
    };
    frame();
    EXPECT_EQ(listen(4), "0120");
    // In random order the names cannot be foretold, so the result is ignored; the check inside
    // listen is the test.
    sounds.playMode = SoundManager::PlayMode::Random;
    listen(12);
}

TEST_F(RaceTest, TheSpareHelpersFollowWalkAndCount) {
    load("Race_Desert");
    Object &map = Object::create("Map", {0, 80, 0}), &walker = Object::create("Walker"),
           &orbit = Object::create("Orbit");
    map.add<miniCameraScript>();
    walker.add<Player>();
    orbit.add<MenuCamera>().target = walker;
    Object& readout = Object::create("Rate");
    const Label& rate = readout.add<Label>();
    readout.add<FramerateCounter>();
    input::feed::wheel(100);
    play("key W down\nwait 1.5");

    // The map camera takes over the car's position but keeps its own height of 80.
    EXPECT_TRUE(near(map.position(), withY(race().player->position(), 80), 0.01f));
    EXPECT_NEAR(walker.position().z, 14, 1.5f);
    // The large turn of the wheel far exceeds the zoom range, which leaves the camera at its
    // nearest distance.
    EXPECT_NEAR(distance(orbit.position(), walker.position()), 0.5f, 0.01f);
    EXPECT_EQ(rate.text, "60 FPS");
}

}  // namespace
}  // namespace kerb::Pelto
