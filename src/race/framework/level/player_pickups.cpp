// What the trigger volumes along a track do to the player's vehicle.
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "kits/tags.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/level/nitro_custom.h"
#include "race/framework/level/player_script.h"
#include "race/framework/level/track_tags.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/optional_parts.h"
#include "race/modes/stunt_manager.h"

namespace kerb {
namespace {

using namespace Pelto;
namespace track = tags::track;

// The checkpoint shot time applies to each of three cameras in turn, so a full pass takes nine
// seconds.
constexpr float magnetSeconds = 10, bloomSeconds = 3, checkpointShotSeconds = 3, parachuteStowSeconds = 1;

void shakeStuntCamera() {
    if (StuntMode_Manager::instance) StuntMode_Manager::instance->shakecam();
}

}  // namespace

// The three steps do not exclude one another. An object that `meetPickup` has just hidden still
// goes through `meetVolume` and `meetResult`.
void Player_Script::onTriggerEnter(Collider& other) {
    if (!live()) return;
    meetPickup(other.object());
    meetVolume(other.object());
    meetResult(other.object());
}

// One tag at most is acted on, the first that matches. An object with none of them returns before
// the last line and so stays visible.
void Player_Script::meetPickup(Object& pickup) {
    if (pickup.hasTag(track::diamond)) {
        collect();
    } else if (pickup.hasTag(track::magnet)) {
        collect();
        takeMagnet();
    } else if (pickup.hasTag(track::nitro)) {
        collect();
        // The two nitro pickups pass the same pair of icons in opposite order, so that showing one
        // hides the other.
        takeNitro(Nitrobooster_Or_icon3d, Nitroboostericon3d);
    } else if (pickup.hasTag(track::stuntNitro)) {
        collect();
        if (!RaceUI::instance->StuntModeDrag) return;
        takeNitro(Nitroboostericon3d, Nitrobooster_Or_icon3d);
        callAfter(bloomSeconds, [] { GameManager::instance->lens()->filters.bloom = 0; });
    } else {
        return;
    }
    pickup.setActive(false);
}

// The coin comes even when the vehicle has no sound source or clip. Stopping the source first cuts
// off the previous pickup's sound, so quick pickups do not pile up.
void Player_Script::collect() {
    GameManager::instance->SpawnPickupCoin();
    if (!effectsource || !magnet_pickup) return;
    effectsource->stop();
    effectsource->playOneShot(magnet_pickup);
}

void Player_Script::takeMagnet() {
    *magneticPower = true;
    show(magneticon3d);
    shakeStuntCamera();
    callAfter(magnetSeconds, [this] {
        *magneticPower = false;
        hide({magneticon3d});
    });
}

// Without a `NitroCustom` nothing changes, neither icon nor flag. The refill must come before the
// press, because an empty tank has nothing to burn. `nitroPower` and the icon stay on until
// `deactivateNItros` clears them.
void Player_Script::takeNitro(Ref<Object> icon, Ref<Object> otherIcon) {
    if (!NitroCustom::instance) return;
    show(icon);
    hide({otherIcon});
    *nitroPower = true;
    NitroCustom::instance->resetNitro();
    NitroCustom::instance->onButtonDown();
}

// These are separate tests, not a chain. The body is fetched before any of them, so the vehicle
// needs a `RigidBody` whatever it touches.
void Player_Script::meetVolume(const Object& volume) {
    RigidBody& rigid = *get<RigidBody>();
    if (volume.hasTag(track::checkpointCamera)) run(checkpointCameras());
    // A safe landing frees the rotation and then turns the vehicle to match the volume.
    if (volume.hasTag(track::safeLanding) || volume.hasTag(track::freeRotation)) rigid.lockRotation = {};
    if (volume.hasTag(track::safeLanding)) object().setRotation(volume.rotation());
    if (volume.hasTag(track::freezeRotation)) rigid.lockRotation = Locks::all();
    if (volume.hasTag(track::openParachute)) moveParachute(true);
    if (volume.hasTag(track::closeParachute)) moveParachute(false);
    if (volume.hasTag(track::endAiThrottle)) RaceManager::instance->isActive_AiForward = false;
    if (volume.hasTag(track::shake)) shakeStuntCamera();
}

void Player_Script::meetResult(const Object& volume) {
    const bool crashed = volume.hasTag(tags::crashTrigger);
    if (!crashed && !volume.hasTag(tags::finish)) return;
    GameManager& level = *GameManager::instance;
    // The first result stands, since either flag blocks both: a car that finishes and then touches
    // a crash trigger has still completed the level.
    if (level.comflag || level.failfalg) return;

    log::info("{}", crashed ? "LevelFailed" : "LevelComplete");
    (crashed ? level.failfalg : level.comflag) = true;
    if (const auto stunts = StuntMode_Manager::instance) crashed ? stunts->LevelFailed() : stunts->LevelComplete();
}

// Both flags are false until the first parachute volume, and opposite from then on; `SetCam` reads
// them. Closing also restores normal time, even on a vehicle that has no parachute.
void Player_Script::moveParachute(bool open) {
    parachuteopen = open;
    parachuteclose = !open;
    if (!open) time::setScale(1);
    if (!Parachute) return;
    if (open) {
        Parachute->setActive(true);
        Parachute->get<TweenAnimation>()->play();
    } else {
        Parachute->get<TweenAnimation>()->playBackwards();
        callAfter(parachuteStowSeconds, [this] { CloseParachute(); });
    }
}

// Runs a second after closing starts, when the reverse animation has had time to play. The
// parachute may have been opened again by then, and in that case it must stay visible.
void Player_Script::CloseParachute() {
    if (!parachuteopen) hide({Parachute});
}

Routine Player_Script::checkpointCameras() {
    co_await nextFrame();
    const Ref<Object> follower = RaceUI::instance->PlayerCamera;
    // Remembered so that a follow camera that was already off is not switched on at the end.
    const bool wasFollowing = follower->activeSelf();
    follower->setActive(false);
    for (const int index : {vehicleChild::camera1, vehicleChild::camera2, vehicleChild::camera3}) {
        object().child(index).setActive(true);
        co_await seconds(checkpointShotSeconds);
        object().child(index).setActive(false);
    }
    follower->setActive(wasFollowing);
}

}  // namespace kerb
