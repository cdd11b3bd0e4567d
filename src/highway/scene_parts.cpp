/*
 * Small components that share no state with each other. A trigger keeps the player's car off the
 * barrier, projectors and flares copy the light above them in each frame, and a screen element
 * follows the car. The rest act once, when they are created or started.
 */
#include "highway/scene_parts.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/singleton.h"
#include "highway/game_flow.h"
#include "kits/tags.h"
#include "vehicle/car_attachments.h"
#include "vehicle/highway_car.h"

namespace kerb {

void Mivo_BarrierCollisionProtector::onTriggerStay(Collider& other) {
    constexpr float push = 100;  // m/s²
    if (!other.hasTag(tags::player)) return;
    RigidBody& playerRigid = *other.body();
    // Straight across the road: along the axis of a car that is turned into the barrier, it would drive the car on.
    playerRigid.addForce(axis::right * (collisionSide == CollisionSide::Left ? push : -push), ForceMode::Acceleration);
    // Takes away the speed across the road and all spin but that about the x axis, and leaves the
    // car its forward and vertical speed.
    playerRigid.setVelocity(playerRigid.velocity() * Vec3(0, 1, 1));
    playerRigid.setAngularVelocity(playerRigid.angularVelocity() * Vec3(1, 0, 0));
}

void Mivo_HeadlightProjector::onStart() {
    projector = get<Projector>();
    headlight = getInParent<Light>();
    const Ref<Mivo_GamePlayHandler> gpHandler = Mivo_GamePlayHandler::Instance();
    // A scene without a game flow gets the stronger pool, as one that is not set by day.
    strength_ = gpHandler && gpHandler->dayOrNight == Mivo_GamePlayHandler::DayOrNight::Day ? 0.05f : 0.25f;
}

void Mivo_HeadlightProjector::onFrame() {
    if (!headlight) return;
    projector->setEnabled(headlight->enabled());
    projector->colour = headlight->colour.shaded(headlight->intensity * strength_);
    // A longer beam makes a longer and narrower pool: a range of 125 is halfway, and gives 25 at
    // 35 degrees.
    const float reach = inverseLerp(50, 200, headlight->range);
    projector->range = lerp(10, 40, reach);
    projector->fieldOfView = lerp(40, 30, reach);
}

void Mivo_LensFlare::onStart() {
    parentLight = getInParent<Light>();
    flare = get<MeshRenderer>();
}

void Mivo_LensFlare::onFrame() {
    if (!parentLight || !flare) return;
    // The root keeps a dim flare visible: intensity 0.25 gives an alpha of 0.5.
    flare->tint = parentLight->colour.withAlpha(std::sqrt(clamp01(parentLight->intensity)));
    flare->glow = parentLight->intensity;
}

void Mivo_ReflectiveShaderSwitcher::onStart() {
    for (const MaterialPtr& material : reflectiveMaterials) material->gloss = reflectionIntensity;
}

void Mivo_Viewport::onLateFrame() {
    if (!target) {
        if (const auto car = findFirst<Zavik_CarControllerV3_Mivo>()) target = car->object();
    } else if (const Ref<Camera> camera = Camera::main()) {
        // Beside it along the world's axis, so the element does not swing round when the car
        // turns.
        const Vec3 point = camera->worldToScreen(target->position() + (leftSide ? axis::left : axis::right));
        // A point behind the camera has no sensible place on the screen, so the element stays
        // where it was.
        if (point.z > camera->nearClip) get<UiRect>()->setScreenPosition(point);
    }
}

void Mivo_Watermark::onCreate() { claimLastingInstance(instance, *this); }

void Waypoint::onStart() { get<MeshRenderer>()->setEnabled(false); }

Vec3 Mivo_GetBounds::GetBoundsCenter(const Object& object) { return Zavik_GetBounds_Mivo::GetBoundsCenter(object); }

}  // namespace kerb
