/*
 * Trigger volumes here cut between cameras by showing one object and hiding another, and a
 * late-frame component turns its object towards a target. When the player drives in, a routine or
 * a timed callback starts, and its second half undoes the cut once the wait is over. The stunt
 * branch brings back the car's follower, while the slow-motion branch chooses the follower by
 * player type.
 */
#include "race/modes/camera_effects.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "openworld/vehicles/open_world_car.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/player_script.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/race_tags.h"

namespace kerb {
namespace {

using namespace Pelto;

constexpr float tracksideSeconds = 4, checkpointSeconds = 7;
constexpr float slowMotion = 0.2f, slowSeconds = 0.5f;

Ref<Object> followingCamera() {
    const RaceUI& ui = *RaceUI::instance;
    return ui._playertype == RaceUI::playertype::bike ? ui.PlayerCamera : ui.PlayerCameraforCar;
}

}  // namespace

void ActionCam::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::player)) return;
    log::info("actioncam001");
    if (isStuntMode) {
        run(watchFromTrackside());
    } else if (!other.object().child(vehicleChild::actionCamera).active()) {
        run(watchInSlowMotion(other.object()));  // not twice at once: the second would keep the locks the first set
    }
}

Routine ActionCam::watchFromTrackside() {
    const Ref<Object> follower = RaceUI::instance->PlayerCameraforCar;
    log::info("actioncam002");
    hide({follower});
    show(actionCam);
    time::setScale(1);
    co_await seconds(tracksideSeconds);

    log::info("actioncam003");
    hide({actionCam});
    show(follower);
    log::info("actioncam004");
}

Routine ActionCam::watchInSlowMotion(Ref<Object> playerobject) {
    // The vehicle carries this camera as a child, and its active state doubles as the busy flag
    // that onTriggerEnter tests before starting another run.
    const Ref<Object> lens = playerobject->child(vehicleChild::actionCamera);
    // Both followers go off, whichever was in use; followingCamera() picks the one to bring back.
    hide({RaceUI::instance->PlayerCamera, RaceUI::instance->PlayerCameraforCar});
    show(lens);
    if (const auto effects = playerobject->get<Player_Script>(); effects && effects->isCar) effects->ActivateParticle();
    const time::BorrowedScale slowly(slowMotion);
    playerobject->rotate({0, playerobject->rotation().y, 0});  // a twitch of a degree at the most
    const Ref<RigidBody> body = playerobject->get<RigidBody>();
    // Puts in a lock on x alone and keeps the previous locks in the same step, so that the line
    // after the wait can restore them exactly.
    const Locks ownLocks = std::exchange(body->lockRotation, {.x = true});
    co_await seconds(slowSeconds);

    body->lockRotation = ownLocks;
    time::setScale(1);
    show(followingCamera());
    hide({lens});
}

void CameraCheckPoint::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::player)) return;
    show(Checkpoint_camera);
    callAfter(checkpointSeconds, [this] { hide({Checkpoint_camera}); });
}

// lookplayer wins over canvas_UI. With neither set, or with no player to be found, the result is
// null and the object keeps its present facing.
Ref<Object> LookAtObject::defaultTarget() const {
    // A scene of stunt jumps has cameras that watch the car, and no race.
    const Ref<Object> player = RaceManager::instance ? RaceManager::instance->player : findTagged(tags::player);
    if (lookplayer) return player;
    if (!canvas_UI || !player) return nullptr;
    const RaceUI& ui = *RaceUI::instance;
    return player->get<Zavik_CarControllerV3>() ? ui.PlayerCameraforCar : ui.PlayerCamera;
}

void LookAtObject::onLateFrame() {
    // A target set from outside, such as the finish camera's, is kept. While there is none, the
    // lookup is repeated every late frame, so a player who appears later is still picked up.
    if (!target) target = defaultTarget();
    if (target) object().lookAt(target->position());
}

void CheckCollision::onTriggerEnter(Collider&) { log::info("finishline triggered"); }

}  // namespace kerb
