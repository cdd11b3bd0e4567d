/*
 * Recomputes poses and text from a followed object as time runs; the one thing that builds up from
 * frame to frame is the orbit's pair of angles. The minimap and the route marker take what they
 * follow from the MyGameManager instance in onStart, so that instance must be set by then. The
 * minimap and the speed read-out update in the late frame, the arrow and the orbiting camera in
 * the ordinary one, and the route marker in the physics step.
 */
#include "openworld/managers/followers.h"

#include "engine/core/numbers.h"
#include "engine/render/camera.h"
#include "openworld/managers/game_manager.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/open_world_car.h"
#include "vehicle/dashboard.h"

namespace kerb {
namespace {

constexpr float milesPerKilometre = 0.62f;
constexpr float maxOrbitPitch = 80;

}  // namespace

void MinimapController::onStart() {
    minimapCamera->orthographicSize = zoomLevel;
    player = MyGameManager::instance->Player;
}

void MinimapController::onLateFrame() {
    if (!player) return;
    // The camera's own height is put back, so a climb or a fall by the player doesn't move it up
    // or down.
    minimapCamera->object().setPosition(withY(player->position(), minimapCamera->position().y));
    if (minimapImage) minimapImage->setLocalAngles({0, 0, player->angles().y});
    if (playerIcon) playerIcon->setLocalRotation({});
}

void ScreenOffsetIndicator::onFrame() {
    if (!target || !playerCamera || !indicatorImage) return;
    const Vec3 inView = playerCamera->worldToViewport(target->position());
    // The depth test is needed because a point behind the camera can also land inside the unit
    // square: (0.5, 0.5) counts as seen at z 12 but not at z -12.
    const bool seen = inView.z > 0 && Rect{{0, 0}, {1, 1}}.contains(inView);
    // In the camera's own frame, so that the arrow points the way to turn whichever way the player faces.
    const Vec3 way = playerCamera->object().directionToLocal(target->position() - playerCamera->position());
    indicatorImage->setEnabled(!seen);
    // The image points right at no roll, which suits atan2: a target to the right gives 0 degrees,
    // one straight above gives 90.
    indicatorImage->object().setLocalAngles({0, 0, degrees(std::atan2(way.y, way.x))});
    if (distanceText) distanceText->text = seen ? "" : fixed(length(way), 1) + "m";
}

void OpenWorldCarDashboard::onLateFrame() {
    const Ref<Zavik_DashboardInputs_Mivo> inputs = get<Zavik_DashboardInputs_Mivo>();
    if (!inputs->enabled()) return;
    if (autoAssignVehicle) vehicle = Zavik_SceneManager::Instance()->activePlayerVehicle;
    if (!vehicle || !KMHLabel) return;
    inputs->carController = vehicle;
    const bool inMiles = vehicle->ZavikSettings().units == CarSettings::Units::MPH;
    // A reading of 100 is written as 62 under MPH and as 100 otherwise.
    KMHLabel->text = fixed(inputs->KMH * (inMiles ? milesPerKilometre : 1), 0);
}

void CarOrbitCamera::onFrame() {
    currentRotationX += rotationSpeed * time::delta() + rotationOffset.x;
    currentRotationY = clamp(currentRotationY, -maxOrbitPitch, maxOrbitPitch) + rotationOffset.y;
    // The offset is added in world axes after the turn, so it doesn't circle with the camera.
    const Vec3 way = euler(currentRotationY, currentRotationX, 0) * axis::forward;
    object().setPosition(carTransform->position() + way * distance + offset);
    object().lookAt(carTransform->position());
}

void PlayerFollowPathDrawer::onStart() { Target = MyGameManager::instance->PathFollwer; }

void PlayerFollowPathDrawer::onPhysicsStep() {
    const Vec3 followed = Target->position();
    // With an offset of 2.25, a target at height 1 puts the marker at 3.25.
    object().setPosition(withY(followed, isShadow ? position().y : followed.y + Y_FollowOffset));
}

}  // namespace kerb
