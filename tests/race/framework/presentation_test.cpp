/*
 * Checks what the player sees and hears around a race: countdown cameras, music, minimap,
 * checkpoint marks, pool reflection, pause panel and rivals' name tags. Some tests only load() a
 * scene and run the countdown themselves, others start() the race. Cameras and HUD follow the game
 * frame by frame, so a frame or a wait comes between a change and its check.
 */
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "race/framework/cameras/camera_manager.h"
#include "race/framework/cameras/player_camera.h"
#include "race/framework/cameras/reflection.h"
#include "race/framework/cameras/watching_cameras.h"
#include "race/framework/hud/race_minimap.h"
#include "race/framework/hud/racer_markers.h"
#include "race/framework/manager/sound_manager.h"
#include "race/framework/race_test.h"

namespace kerb::Pelto {
namespace {

TEST_F(RaceTest, TheCountdownCutsFromCameraToCameraAndEndsBehindTheVehicle) {
    load("Race_Formula");
    ui().StartCountDown(0);
    // Half a second of offset puts the looks at 1.5, 2.5, 3.5 and 4.5 seconds, well away from the
    // moments when the text changes.
    wait(0.5f);
    for (const auto& [text, camera] :
         {std::pair{"3", "Camera 3"}, {"2", "Camera 2"}, {"1", "Camera 1"}, {"GO!", "Player Camera"}}) {
        wait(1);
        EXPECT_EQ(ui().racingUI.countdown->text, text);
        EXPECT_EQ(Camera::main()->object().name, camera);
    }
    // Three presses go once round the modes and end on Chase again.
    for (const CameraMode mode : {CameraMode::Fixed, CameraMode::FirstPerson, CameraMode::Chase}) {
        play("key C press");
        EXPECT_EQ(ui().PlayerCamera->get<PlayerCamera>()->cameraMode, mode);
    }
}

TEST_F(RaceTest, TheChaseCameraComesOnInItsPlaceRatherThanOutOfTheCar) {
    log::setEnabled(false);
    game.loadScene("Race_TimeTrial");
    // Three frames are too few for a camera to ease back from the car, so this distance has to
    // come from where it was first placed.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_GT(distance(ui().PlayerCamera->position(), race().player->position()), 4.5f);
}

TEST_F(GameTest, APlaylistRunsInOrderOrNeverRepeatsATrack) {
    auto& sounds = Object::create("Sounds").add<SoundManager>();
    // Clips of 0.2 seconds keep the test short, and their one-letter names let the order heard be
    // read as a string.
    for (const char* name : {"0", "1", "2"})
        sounds.backgroundMusic.push_back(std::make_shared<AudioClip>(name, 0.2f, [](auto&) {}));
    const auto listen = [&](int tracks) {
        std::string heard;
        for (int i = 0; i < tracks; ++i) {
            const AudioSource& music = *findObject("Background Music")->get<AudioSource>();
            const ClipPtr playing = music.clip;
            heard += playing->name();
            // Waits for a different clip, so a track played twice running fails here, once 0.3
            // seconds have passed.
            EXPECT_TRUE(game.waitUntil(0.3f, [&] { return music.clip != playing; }));
        }
        return heard;
    };
    frame();
    // A fourth track shows the list wrapping round to its start.
    EXPECT_EQ(listen(4), "0120");
    sounds.playMode = SoundManager::PlayMode::Random;
    // The order is random and can't be compared; the check inside listen() does the work for all
    // twelve tracks.
    listen(12);
}

TEST_F(RaceTest, TheMinimapFollowsEveryKindOfVehicle) {
    for (const char* scene : {"Race_Desert", "Race_Motorbike"}) {
        start(scene);
        // The vehicle drives off first, so a map camera merely placed at the start would be left
        // behind.
        play("key W down\nwait 2\nkey W up");
        const Vec3 map = CameraManager::instance->minimapCamera->position();
        EXPECT_TRUE(near(flattened(map), flattened(race().player->position()), 0.5f)) << scene;
    }
}

TEST_F(RaceTest, TheMinimapLightsTheNextCheckpointAndForgetsThosePassed) {
    start("Race_Checkpoints");
    const auto marks = findAll<CheckpointMark>();
    ASSERT_EQ(marks.size(), 5u);
    // Draws one sign for each checkpoint: N if its next light is on, a if only its ahead light is,
    // and - if neither. The frame lets the marks catch up first.
    const auto shown = [&] {
        std::string signs;
        frame();
        for (const Ref<CheckpointMark>& mark : marks)
            signs += mark->next->active() ? 'N' : mark->ahead->active() ? 'a' : '-';
        return signs;
    };
    EXPECT_EQ(shown(), "Naaaa");
    play("place \"" + race().player->name + "\" \"Checkpoint 1\"\nwait 0.2");
    EXPECT_EQ(shown(), "-Naaa");
    // One missed stays the next, and those beyond it that were passed are gone.
    play("place \"" + race().player->name + "\" \"Checkpoint 3\"\nwait 0.2");
    // 1 and 3 have been passed and 2 was missed: 2 stays N, 3 goes dark, and 4 and 5 still lie
    // ahead.
    EXPECT_EQ(shown(), "-N-aa");
}

TEST_F(RaceTest, ThePoolMirrorsWhicheverCameraIsInUse) {
    load("Race_Egyptian");
    Reflection& pool = *findFirst<Reflection>();
    const Material& water = *pool.get<MeshRenderer>()->material;
    const Ref<Object> mirror = findObject("Mirror Refl Camera");
    // The mirror camera hangs under the camera in use, so its parent's name tells which view is
    // reflected.
    EXPECT_EQ(mirror->parent()->name, "Grid Camera");
    EXPECT_EQ(water.reflection->width, 512);

    ui().StartCountDown(0);
    // Changed while the pool is running, so the 512 texture has to be replaced by one of 1024.
    pool.reflectionQuality = Reflection::ReflectionQuality::High;
    wait(0.1f);
    EXPECT_EQ(mirror->parent()->name, "Camera 3");
    EXPECT_EQ(water.reflection->width, 1024);

    pool.setEnabled(false);
    frame();
    // The reference turns false once its object is destroyed: switching the pool off has to remove
    // its camera, not just idle it.
    EXPECT_FALSE(mirror);
    EXPECT_FALSE(water.reflection);
}

TEST_F(RaceTest, ThePausePanelCountsFramesForADeveloperThoughTimeStandsStill) {
    start("Race_Desert");
    play("tap Pause\nwait 0.6\nexpect no text FPS\ntap Resume");
    // Set before the scene starts and cleared straight after, so the setting reaches this race
    // without leaking into later tests.
    setenv("KERBSIDE_FPS", "1", 1);
    start("Race_Desert");
    unsetenv("KERBSIDE_FPS");
    play("tap Pause\nuntil 0.6 text \"60 FPS\"");
}

TEST_F(RaceTest, TheMinimapRestsWithItsCamera) {
    start("Race_Desert");
    for (const bool shown : {false, true}) {
        // The same call pauses and resumes: the first round hides the panel and the second shows
        // it again.
        race().PauseRace();
        frame();
        EXPECT_EQ(ui().Minimappanel->active(), shown) << "its frame would stand empty while its camera rests";
    }
}

TEST_F(RaceTest, ARivalsNameTagIsWholeOnScreenOrNotShownAtAll) {
    start("Race_School");
    RacerName& tag = *findFirst<RacerName>();
    tag.displayMode = RacerName::DisplayMode::AlwaysDisplay;
    const Rect screen{{}, app::screenSize()}, map = ui().Minimappanel->get<UiRect>()->screenRect();
    int shown = 0, hidden = 0;
    // Across the view ahead, from beyond its left edge to beyond its right, and up past the minimap.
    for (float up = 0; up <= 12; up += 4) {
        // 81 steps across at each of four heights make 324 places to try.
        for (float across = -40; across <= 40; across += 1) {
            // The offset is in the player's own frame, so the rival is always 14 ahead whichever
            // way the car faces.
            tag.target->setPose(race().player->pose() * Pose{{across, up, 14}});
            frame();
            const Object& plate = tag.plate->object();
            if (!plate.active()) {
                ++hidden;
                continue;
            }
            ++shown;
            const Rect onScreen = tag.plate->screenRect();
            // With two opposite corners inside the screen, the whole plate is inside.
            EXPECT_TRUE(screen.contains(onScreen.min) && screen.contains(onScreen.max)) << across << ", " << up;
            EXPECT_FALSE(map.overlaps(onScreen)) << across << ", " << up;
        }
    }
    // A tag that was never shown would pass every check in the loop, so both outcomes have to turn
    // up often.
    EXPECT_GT(shown, 40);
    EXPECT_GT(hidden, 40);
}

TEST_F(EngineTest, AMenuCameraOrbitsAndZoomsWithinItsLimits) {
    Object &subject = Object::create("Subject"), &camera = Object::create("Camera");
    camera.add<MenuCamera>().target = subject;
    frame();
    EXPECT_TRUE(near(camera.position(), {0, 0, -5}));

    input::feed::key(Key::MouseRight, 1);
    // Both movements go far beyond the limits, so the angle and distance read afterwards are the
    // limits themselves: 80 degrees and 15.
    input::feed::mouse({}, {0, -5000});
    input::feed::wheel(-100);
    frame();
    EXPECT_NEAR(camera.angles().x, 80, 0.1f);
    EXPECT_NEAR(length(camera.position()), 15, 0.01f);
}

TEST_F(EngineTest, TheTestMoverWalksAndTurnsByTheKeys) {
    Object& walker = Object::create("Walker");
    walker.add<Player>();
    play("key W down\nwait 1.5");
    EXPECT_TRUE(near(walker.position(), {0, 0, 14}, 1.5f));
    // W is still down, so the walker turns while walking.
    play("key D down\nwait 1.5");
    EXPECT_NEAR(walker.angles().y, 84, 7);
}

}  // namespace
}  // namespace kerb::Pelto
