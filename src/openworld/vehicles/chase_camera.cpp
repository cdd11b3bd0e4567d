#include "openworld/vehicles/chase_camera.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_system.h"
#include "kits/camera_rig/lens_room.h"
#include "kits/layers.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/open_world_car_settings.h"
#include "vehicle/car_views.h"

namespace kerb {
namespace {

constexpr float saloonLength = 4.5f, saloonHeight = 1.45f;  // metres
constexpr float fullZoomSpeed = 50;                         // m/s
constexpr float zoomRate = 15;                              // degrees a second
constexpr float lensRadius = 0.35f;                         // kept clear of walls
constexpr float slideFollowing = 0.45f;                     // of the way from the nose to the direction of travel
constexpr float slopeFollowing = 0.6f;
constexpr float dragPerScreen = 220;  // degrees for a drag as long as the screen is high
constexpr float stickRate = 160;      // degrees a second
constexpr float orbitRest = 2;        // seconds before it swings back
constexpr float lowestOrbit = -10, highestOrbit = 50;

/// The box round a vehicle's meshes, in its own frame.
Bounds measure(const Object& vehicle) {
    Bounds all;
    const Mat4 toVehicle = inverse(composeMatrix(vehicle.position(), vehicle.rotation()));
    for (const Ref<MeshRenderer>& part : vehicle.getAllInChildren<MeshRenderer>()) {
        if (!part->mesh || !layers::visible.has(part->object().layer())) continue;
        all.include(part->mesh->bounds.transformed(toVehicle * part->object().matrix()));
    }
    return all.empty() ? Bounds::around(axis::up * (saloonHeight / 2), {2, saloonHeight, saloonLength}) : all;
}

}  // namespace

void Zavik_Camera::SetTarget(Object& car) {
    playerCar = car;
    takeTarget();
    chase();  // behind it at once, so that the first frame drawn shows the car and not where the camera stood
}

void Zavik_Camera::RemoveTarget() {
    object().setParent(nullptr);
    playerCar = followed_ = nullptr;
    playerRigid = nullptr;
}

void Zavik_Camera::ChangeCamera() {
    cameraMode = cameraMode == CameraMode::TPS && bonnet_ ? CameraMode::FPS : CameraMode::TPS;
}

void Zavik_Camera::onEnable() {
    Zavik_SceneManager::Instance()->activePlayerCamera = this;
    followed_ = nullptr;  // so that it starts right behind
    finger_.reset();
}

void Zavik_Camera::takeTarget() {
    followed_ = playerCar;
    playerRigid = playerCar->get<RigidBody>();
    const Ref<Zavik_HoodCamera_Mivo> marker = playerCar->getInChildren<Zavik_HoodCamera_Mivo>();
    bonnet_ = marker ? &marker->object() : nullptr;

    const Bounds box = measure(*playerCar);
    fit_ = clamp(0.65f * box.size().z / saloonLength + 0.35f * box.size().y / saloonHeight, 0.75f, 2.3f);
    pivotHeight_ = box.max.y * 0.6f;

    yaw_ = headingOf(playerCar->forward());
    level_ = playerCar->position().y;
    pitch_ = tilt_ = orbitX = orbitY = 0;
    reach_ = 1;
}

void Zavik_Camera::onLateFrame() {
    if (!playerCar) return;
    if (playerCar != followed_) takeTarget();

    readOrbit();
    if (cameraMode == CameraMode::FPS && bonnet_) {
        yaw_ = headingOf(playerCar->forward());
        object().setPose({bonnet_->position(), bonnet_->rotation() * euler(orbitY / 2, orbitX, 0)});
    } else {
        chase();
    }
    if (zooms) zoom();
}

Vec2 Zavik_Camera::fingerTravel() {
    Vec2 travel;
    for (const Touch& touch : input::touches()) {
        const bool onOpenScreen =
            touch.phase == Touch::Phase::Began && !ui::controlAt(touch.position) && !ui::blocksTouchAt(touch.position);
        if (!finger_ && onOpenScreen) finger_ = touch.finger;
        if (finger_ != touch.finger) continue;
        travel += touch.delta;
        if (touch.phase == Touch::Phase::Ended) finger_.reset();
    }
    return travel / app::screenSize().y;
}

void Zavik_Camera::readOrbit() {
    const Vec2 stick{input::rawAxis("Look X"), input::rawAxis("Look Y")};
    const Vec2 turn = fingerTravel() * dragPerScreen + stick * (stickRate * time::delta());
    orbitX = deltaAngle(0, orbitX + turn.x);
    orbitY = clamp(orbitY - turn.y / 2, lowestOrbit, highestOrbit);

    // Whoever turned it, the player or a stunt, it stays there for a while; and for good while the vehicle stands.
    const bool turned = finger_ || distance(lastOrbit_, {orbitX, orbitY}) > 0.001f;
    orbitIdle_ = turned ? 0 : orbitIdle_ + time::delta();
    if (orbitIdle_ > orbitRest && (!playerRigid || playerRigid->speed() > 2)) {
        const float blend = easeRate(3, time::delta());
        orbitX = lerp(orbitX, 0, blend);
        orbitY = lerp(orbitY, 0, blend);
    }
    lastOrbit_ = {orbitX, orbitY};
}

void Zavik_Camera::chase() {
    const float delta = time::delta();
    const Object& car = *playerCar;
    const Vec3 velocity = playerRigid ? playerRigid->velocity() : Vec3();

    // Looking partly along the direction of travel shows a slide from the side, and the road ahead of it.
    float heading = car.up().y > 0.3f ? headingOf(car.forward()) : yaw_;
    const float slide = deltaAngle(heading, headingOf(velocity));
    if (std::abs(slide) < 90) heading += slide * slideFollowing * inverseLerp(2, 10, length(flattened(velocity)));
    const float swing = easeRate(TPSRotationDamping, delta);
    yaw_ = lerpAngle(yaw_, heading, swing);

    const float slope = clamp(-degrees(std::asin(clamp(car.forward().y, -1, 1))), -25, 25);
    pitch_ = lerp(pitch_, slope * slopeFollowing, swing / 2);
    const float lean = clamp(dot(velocity, car.right()) * TPSTiltMultiplier, -TPSTiltMaximum, TPSTiltMaximum);
    tilt_ = lerp(tilt_, lean, easeRate(4, delta));
    const float height = car.position().y;
    level_ = clamp(lerp(level_, height, easeRate(10, delta)), height - 0.6f, height + 0.6f);

    const auto settings = Zavik_Settings_Original::Instance();
    const float lookBack = settings && input::held(settings->lookBackKB) ? 180 : 0;
    const Quat arm = euler(pitch_ + orbitY, yaw_ + orbitX + lookBack, 0);
    const Vec3 pivot = withY(car.position(), level_ + pivotHeight_);
    const Vec3 wanted = pivot + arm * Vec3(0, TPSHeight, -TPSDistance) * fit_;
    object().setPose({clearOfWalls(pivot, wanted), arm * euler(TPSPitchAngle, 0, tilt_)});
}

Vec3 Zavik_Camera::clearOfWalls(Vec3 pivot, Vec3 wanted) {
    // It comes in along a line from above the roof, so that it never ends up inside the vehicle.
    const Vec3 anchor = pivot + axis::up * (pivotHeight_ * 0.7f + lensRadius);
    const Vec3 way = wanted - anchor;
    const float room = lensRoom(anchor, lensRadius, way, layers::scenery, playerCar);
    reach_ = std::min(room, lerp(reach_, 1, easeRate(3, time::delta())));
    return anchor + way * reach_;
}

void Zavik_Camera::zoom() {
    const float pace = playerRigid ? playerRigid->speed() / fullZoomSpeed : 0;
    targetFieldOfView =
        moveTowards(targetFieldOfView, lerp(TPSMinimumFOV, TPSMaximumFOV, pace), zoomRate * time::delta());
    thisCam->fieldOfView = lerp(thisCam->fieldOfView, targetFieldOfView, easeRate(5, time::delta()));
}

}  // namespace kerb
