/*
 * Keeps the player's vehicle and its read-outs up to date during a race, and switches its effects.
 * Enabling it arms the slow motion and clears the shared magnet and nitro flags; after that the
 * frame, contact and physics callbacks each do their own part. The parachute flags that `SetCam`
 * reads are set by `moveParachute` as the vehicle enters trigger volumes. The effect methods and
 * `SetCam` wait for a caller.
 */
#include "race/framework/level/player_script.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "kits/spline/spline_mover.h"
#include "kits/tags.h"
#include "openworld/vehicles/chase_camera.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/standings/statistics.h"

namespace kerb {
namespace {

using namespace Pelto;

constexpr float slowMotion = 0.2f, slowSeconds = 0.2f, slowRestSeconds = 5;
constexpr float openingShimmerSeconds = 3;
constexpr float groundReach = 50;  // metres; with nothing that far below, the vehicle is flying

// The car camera, in metres behind and above
constexpr Vec2 parachuteView{12, 5.5f}, normalView{6.48f, 1.78f};
constexpr float pullBackSpeed = 10;

/// A scene that loads meanwhile, such as the city from a race's loading panel, starts at full speed.
Routine slowBriefly() {
    const time::BorrowedScale slowly(slowMotion);
    co_await seconds(slowSeconds);
}

}  // namespace

// `armed` goes off before time slows, so further contacts in the next five seconds do nothing. The
// timer holds a reference to it, so it has to outlive this call: a field will do, a local will
// not.
void slowForOpponent(Component& driver, const Contact& contact, bool& armed) {
    if (!armed || !contact.otherObject().hasTag(tags::opponent)) return;
    armed = false;
    driver.run(slowBriefly());
    driver.callAfter(slowRestSeconds, [&armed] { armed = true; });
}

void Player_Script::onEnable() {
    collide_again = true;
    *magneticPower = *nitroPower = false;  // a race may have been left with either still on
}

void Player_Script::onStart() {
    if (isCar) callAfter(openingShimmerSeconds, [this] { DeActivateParticle(); });
}

void Player_Script::onFrame() {
    if (speedtext) speedtext->text = fmt::format("{} ", int(get<RaceVehicle>()->dialSpeed()));
    // Returns only when both labels are missing, so a vehicle without them needs no `Statistics`.
    if (!geartext && !postfixpoisiton) return;
    const int rank = get<Statistics>()->rank;
    write(geartext, fmt::format("{} ", rank));
    const Ref<RaceUI> ui = RaceUI::instance;
    if (ui && !(ui->StuntMode && ui->StuntModeDrag)) write(postfixpoisiton, ordinalSuffix(rank));
}

void Player_Script::onContactEnter(const Contact& contact) {
    // Not once the player has stopped driving: the next scene might be handed the slow motion.
    const Ref<Statistics> stats = get<Statistics>();
    const bool leaving = GameManager::instance && GameManager::instance->loading->active();
    // A vehicle without `Statistics` counts as still racing.
    if (!leaving && (!stats || stats->stillRacing())) slowForOpponent(*this, contact, collide_again);
}

// Anything within 50 metres below counts as ground and sets `airTime_` to 2. On leaving it, one
// step clears `isGrounded` and the next sees 2 > 1 and resets the time to 0. From then on each
// step stops the spin and adds its own length, until the sum passes 1 second; a single step then
// resets it, leaving the spin alone, and the count starts again.
void Player_Script::onPhysicsStep() {
    if (!shouldAutoAdjustRotation || !RaceUI::instance->StuntModeDrag) return;
    if (const auto ground = physics::raycast(position(), axis::down, groundReach, {.ignore = object()})) {
        log::info("{}", ground->collider->object().name);
        isGrounded = true;
        airTime_ = 2;
    } else if (isGrounded) {
        isGrounded = false;
    } else if (airTime_ > 1) {
        airTime_ = 0;
    } else {
        airTime_ += time::delta();
        get<RigidBody>()->setAngularVelocity({});
    }
}

void Player_Script::showMeshEffect(bool on) {
    if (!Vehicle_body || Vehicle_body->childCount() == 0) return;
    if (const auto effect = Vehicle_body->child(0).get<ParticleSystem>()) effect->emitting = on;
}

// Emission starts here and `ChangeTexture` stops it, so the flash lasts only until the zero-delay
// call runs.
void Player_Script::ActivateParticle() {
    showMeshEffect(true);
    callAfter(0, [this] { ChangeTexture(); });
}

void Player_Script::ChangeTexture() {
    if (nitrosound && colorchange_sound) nitrosound->playOneShot(colorchange_sound);
    show(particle_changetexture);
    showMeshEffect(false);
}

void Player_Script::SpeedTrailEffect(bool status) { show(Speed_Trail, status); }

void Player_Script::deactivateNItros() {
    // Hides both icons, as either kind of nitro pickup may have shown its own.
    hide({Nitroboostericon3d, Nitrobooster_Or_icon3d});
    *nitroPower = false;
}

void Player_Script::CustomInitilize() {
    SplineMover& mover = *get<SplineMover>();
    // The list only grows, so events already set keep their places.
    if (mover.events.size() < mover.path.size()) mover.events.resize(mover.path.size());
}

// Pulls back gradually but returns in one call. From the normal view at 10 metres a second, the
// distance takes about 0.55 seconds to go from 6.48 to 12, and the height about 0.37 to go from
// 1.78 to 5.5. Each test comes before its step, so the last step may pass the target slightly.
// Before any parachute volume is met, the camera is left alone.
void Player_Script::SetCam() {
    Zavik_Camera& camera = *GameManager::instance->myPCamera->get<Zavik_Camera>();
    if (parachuteopen) {
        if (camera.TPSDistance <= parachuteView.x) camera.TPSDistance += pullBackSpeed * time::delta();
        if (camera.TPSHeight <= parachuteView.y) camera.TPSHeight += pullBackSpeed * time::delta();
        log::info("parachute cam.....");
    } else if (parachuteclose) {
        camera.TPSDistance = normalView.x;
        camera.TPSHeight = normalView.y;
        log::info("parachuteclose cam.....");
    }
}

}  // namespace kerb
