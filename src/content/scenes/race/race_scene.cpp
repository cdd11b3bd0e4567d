#include "content/scenes/race/race_scene.h"

#include "content/scenes/race/circuits.h"
#include "content/sounds/car_sounds.h"
#include "content/sounds/race_sounds.h"
#include "content/templates/drivable_car.h"
#include "content/templates/driving_controls.h"
#include "content/templates/effects.h"
#include "content/templates/racers/racers.h"
#include "content/theme/theme.h"
#include "engine/render/camera.h"
#include "kits/layers.h"
#include "openworld/missions/mission_data_handler.h"
#include "openworld/vehicles/chase_camera.h"
#include "race/framework/cameras/camera_manager.h"
#include "race/framework/cameras/player_camera.h"
#include "race/framework/cameras/watching_cameras.h"
#include "race/framework/driving/surfaces.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/manager/sound_manager.h"
#include "race/framework/standings/rank_manager.h"

namespace kerb {
namespace {

using namespace Pelto;

Object& addCamera(std::string name, int depth, float fieldOfView) {
    Object& object = Object::create(std::move(name));
    addRaceLens(object, depth, fieldOfView).nearClip = 0.4f;
    return object;
}

void addCameras(const RaceScene& scene) {
    CameraManager& cameras = scene.cameras;
    cameras.startingGridCamera = addCamera("Grid Camera", 1, 55);
    auto& orbit = cameras.startingGridCamera->add<OrbitAroundCamera>();
    orbit.distance = 8.5f;
    orbit.height = 2.4f;
    orbit.x = -28;
    orbit.rotateSpeed = 7;

    cameras.playerCamera = scene.ui.PlayerCamera = addCamera("Player Camera", -1, 62);
    auto& follower = cameras.playerCamera->add<PlayerCamera>();
    follower.distance = 6.6f;
    follower.height = 2.7f;
    follower.lookAtHeight = 1.15f;
    follower.bikercamera_Distance = 4.8f;
    follower.bikercamera_Height = 2.3f;
    follower.distanceMultiplier = 0.015f;
    follower.rotationDamping = 4;
    follower.heightDamping = 9;

    const Zavik_Camera& chase = buildChaseCamera();
    chase.thisCam->farClip = raceViewDistance;
    scene.level.myPCamera = scene.ui.PlayerCameraforCar = chase.object();
    cameras.cameraList = {chase.object()};

    cameras.cinematicCamera = addCamera("Cinematic Camera", 1, 45);
    cameras.cinematicCamera->add<CinematicCamera>();
    for (const Ref<Object>& later : {cameras.playerCamera, cameras.cinematicCamera, scene.level.myPCamera})
        later->setActive(false);
}

void addSounds(sounds::Music music) {
    Object& object = Object::create("Sound Manager");
    object.add<AudioSource>();
    auto& manager = object.add<SoundManager>();
    manager.defaultSounds = {raceSounds::countdown(), raceSounds::go(), raceSounds::checkpoint(),
                             raceSounds::checkpoint()};
    manager.backgroundMusic = {sounds::music(music)};
}

void listSurfaces(SurfaceManager& surfaces) {
    const auto loose = [](std::string name, unsigned dust) {
        return Surface{
            std::move(name), SurfaceType::OffRoad, effects::groundDust(dust), carSounds::looseGround(), false, true};
    };
    const Surface asphalt{"Asphalt", SurfaceType::OnRoad, effects::groundDust(0xe8e8ec), carSounds::skid(), true};
    const Surface grass = loose("Grass", 0x6f9450), sand = loose("Sand", 0xe0c08a), snow = loose("Snow", 0xffffff);
    surfaces.terrainSurfaceTypes = {{asphalt, ground::asphaltLayer},
                                    {grass, ground::grassLayer},
                                    {sand, ground::sandLayer},
                                    {snow, ground::snowLayer}};
    surfaces.physicMaterialSurface = {
        {asphalt, ground::asphalt()}, {grass, ground::grass()}, {sand, ground::sand()}, {snow, ground::snow()}};

    Object& marks = Object::create("Racing Skid Marks");
    marks.add<Skidmark>();
    addSkidMarkRenderer(marks);
}

void addCovers(const RaceScene& scene) {
    using namespace theme;
    scene.ui.screenFadecustom = shape(scene.hud, "Camera Cut", fill(), colours::clear, 0).object();
    scene.ui.screenFadecustom->setSiblingIndex(0);
    // Under the panels, which must not black out each time that the replay behind them starts again.
    scene.ui.screenFade = shape(scene.panels, "Fade", fill(), colours::clear, 0);
    scene.ui.fadeSpeed = 1.2f;
    scene.level.loading = loadingPanel(canvas("Covers", order::loading));
}

}  // namespace

RaceScene buildRaceScene(sounds::Music music) {
    Object& managers = Object::create("Race Manager");
    Object& hud = theme::canvas("Race HUD");
    const RaceScene scene{managers.add<RaceManager>(),
                          Object::create("Race UI").add<RaceUI>(),
                          managers.add<GameManager>(),
                          managers.add<CameraManager>(),
                          managers.add<SurfaceManager>(),
                          hud,
                          theme::canvas("Race Panels", theme::order::panels)};
    managers.add<RankManager>();
    scene.race.racerName = racers::nameTag();
    scene.level._MissionDataHandler = MissionDataHandler::shared();
    scene.ui.gameManager = scene.level;
    scene.ui.menuScene = "MainMenu_Scene";
    scene.ui.racePanel = theme::group(hud, "Race Panel");
    scene.ui.racePanel->setActive(false);

    addCameras(scene);
    addSounds(music);
    listSurfaces(scene.surfaces);
    addCovers(scene);
    return scene;
}

}  // namespace kerb
