/*
 * Places the camera from the player's car. The spawn event hands over the car and its mount
 * points, each physics step smooths the car's speed and draws a shake, and each late frame uses
 * both to move the camera. For the first 1.5 seconds it flies in, and from then on it shows the
 * view that `cameraSwitchCount` selects. Without a car, or once the player has died, the late
 * frame returns before moving anything.
 */
#include "highway/car_camera.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "highway/assets.h"
#include "highway/game_flow.h"
#include "highway/player.h"
#include "highway/road_pool.h"
#include "vehicle/car_settings.h"
#include "vehicle/car_views.h"

namespace kerb {
namespace {

using Mode = Mivo_GamePlayHandler::Mode;

constexpr float flyInTime = 1.5f, firstViewTime = 3;  // seconds from the load
constexpr Vec3 flyInOffset{2.5f, 2.2f, -3};           // from the car
constexpr float closeDistance = 8, bombDistance = 10, chaseDistance = 20;
constexpr Vec3 openingPlace{2, 1, 55}, openingAngles{0, -40, 0};
constexpr float flyInRate = 3, zoomRate = 3, turnRate = 2, speedRate = 1.5f;  // of easing, a second
// The approach rate grows with speed, so the steady lag behind the car does not: at 100 km/h the
// top view closes at 100 / 10 * 0.85 = 8.5 a second on a car doing 27.8 m/s, which leaves it 3.3 m
// behind, and at 50 km/h both halve.
constexpr float topEagerness = 1 / 10.f, closeEagerness = 1 / 3.f, fullApproach = 0.85f;

bool playing(Mode mode) {
    const Ref<Mivo_GamePlayHandler> flow = Mivo_GamePlayHandler::Instance();
    return flow && flow->mode == mode;
}

}  // namespace

void Mivo_CarCamera::onEnable() {
    Mivo_PlayerHandler::OnPlayerSpawned->add(*this, &Mivo_CarCamera::takeCar);
    Mivo_PlayerHandler::OnPlayerDied->add(*this, [this](Mivo_PlayerHandler&) { gameover = true; });
}

void Mivo_CarCamera::onDisable() {
    Mivo_PlayerHandler::OnPlayerSpawned->remove(*this);
    Mivo_PlayerHandler::OnPlayerDied->remove(*this);
}

void Mivo_CarCamera::onStart() {
    cam = get<Camera>();
    object().setPose({openingPlace, euler(openingAngles)});
    if (playing(Mode::Bomb)) distance = bombDistance;
    callAfter(firstViewTime, [this] { nextView(); });
    // The remembered target moves with the world, or `follow` would take the shift for motion of
    // the car.
    if (const auto road = findFirst<Mivo_RoadPooling>()) {
        road->worldShifted.add(*this, [this](Vec3 shift) { pastTargetPosition += shift; });
    }
}

void Mivo_CarCamera::takeCar(Mivo_PlayerHandler& player) {
    playerCar = player.object();
    playerRigid = player.get<RigidBody>();
    hoodCam = player.getInChildren<Zavik_HoodCamera_Mivo>()->object();
    tpsCam = player.getInChildren<Zavik_TPSCamera_Mivo>()->object();
    mirrors = playerCar->findBelow("Mirrors");
}

void Mivo_CarCamera::onFrame() {
    if (input::pressed(requiredAsset<CustomZavikSettings>().changeCameraKB)) nextView();
}

void Mivo_CarCamera::onPhysicsStep() {
    if (!playerRigid) return;
    speed = lerp(speed, playerRigid->speed() * kmhPerMps, speedRate * time::stepLength);
    const bool shakes = Mivo_QuellonProperties::Instance()._shakeCamera && !gameover;
    shake_ = shakes ? dice().insideSphere() * maxShakeAmount * speed : Vec3();
}

void Mivo_CarCamera::onLateFrame() {
    const bool following = playerCar && !gameover;
    if (mirrors) mirrors->setActive(following && cameraMode() == CameraMode::FPS);
    if (!following || time::delta() == 0) return;
    if (time::sinceSceneLoad() < flyInTime) return flyIn();
    showView();
}

void Mivo_CarCamera::flyIn() {
    const Vec3 car = playerCar->position();
    const float share = flyInRate * time::delta();
    object().setPosition(lerp(position(), car + flyInOffset, share));
    object().setRotation(slerp(object().rotation(), lookRotation(car + axis::up - position()), share));
}

void Mivo_CarCamera::showView() {
    const Vec3 car = playerCar->position();
    switch (cameraMode()) {
        case CameraMode::Top: {
            if (playing(Mode::PoliceChase)) distance = chaseDistance;
            // Once the turn has settled, at 30 degrees and 8 m, `behind.z` is -8 * cos 30 = -6.9.
            // The car's x is left out of the target, so the camera does not follow it across the
            // lanes.
            const Vec3 behind = -object().forward() * distance;
            follow({behind.x, height, car.z + behind.z}, rotation, topEagerness);
            targetFieldOfView = topFOV;
            break;
        }
        case CameraMode::TPS:
            distance = closeDistance;
            follow({car.x, tpsCam->position().y, tpsCam->position().z}, rotation / 4, closeEagerness);
            targetFieldOfView = tpsFOV;
            break;
        case CameraMode::FPS: {
            const bool tilts = Mivo_QuellonProperties::Instance()._tiltCamera;
            object().setPose({hoodCam->position(), tilts ? hoodCam->rotation() : euler(0, playerCar->angles().y, 0)});
            targetFieldOfView = fpsFOV;
            break;
        }
    }
    // Set after `follow` has run, so the first frame of a new view still finds the old one here
    // and drops the past target.
    followedIn_ = cameraMode();
    cam->fieldOfView = lerp(cam->fieldOfView, targetFieldOfView, zoomRate * time::delta());
}

void Mivo_CarCamera::follow(Vec3 target, float pitch, float eagerness) {
    object().setRotation(slerp(object().rotation(), euler(pitch, 0, 0), turnRate * time::delta()));
    target += shake_;
    const Vec3 pastTarget = followedIn_ == cameraMode() ? pastTargetPosition : target;
    pastTargetPosition = target;

    // The exact solution for a target that moves steadily through the frame, so the lag is the same at any frame rate.
    // It is worked out from the target, where the numbers are small.
    const float k = time::delta() * speed * eagerness * clamp(time::sinceSceneLoad() - flyInTime, 0, fullApproach);
    // At a standstill, or just as the fly-in ends, k is 0 and the division below would be 0 / 0.
    // The camera then keeps its place, though it has already turned.
    if (k <= 0) return;
    // With k = 1 and the camera on the past target, a target that moves 1 m ends 0.63 m ahead, so
    // the camera has covered 0.37 m.
    const Vec3 offset = (position() - pastTarget) * std::exp(-k) + (target - pastTarget) * (std::expm1(-k) / k);
    object().setPosition(target + offset);
}

}  // namespace kerb
