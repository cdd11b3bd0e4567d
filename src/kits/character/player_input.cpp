/*
 * Turns buttons and sticks into wishes for the motor, the arsenal, the fists and the camera, on
 * foot and from a vehicle's seat. On foot, each frame turns the view first, then picks an aim
 * along it, then walks relative to it. The aim picked in one frame is kept for the button calls
 * that come between frames. Raising and lowering the sights goes through `setAiming`, which keeps
 * the camera and the gun's scope in step.
 */
#include "kits/character/player_input.h"

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "kits/character/aim_assist.h"
#include "kits/character/character_motor.h"
#include "kits/character/fists.h"
#include "kits/character/orbit_camera.h"
#include "kits/controls/touch_controls.h"

namespace kerb {
namespace {

using View = OrbitCamera::State;

constexpr float degreesPerLookUnit = 1.7f;
constexpr float walkingTilt = 0.55f, runningTilt = 0.9f;                     // of the stick
constexpr float hipTolerance = 16, aimTolerance = 8, scopeTolerance = 0.5f;  // degrees of aim assist
constexpr float pullRate = 5;                           // per second, of the view towards what is being shot
constexpr float settleRate = 22, settleSeconds = 0.3f;  // the same, as the sights come up
constexpr float tapSeconds = 0.3f;

bool held(const Ref<Button>& button) { return button && button->held(); }

}  // namespace

void PlayerInput::onCreate() {
    motor_ = get<CharacterMotor>();
    arsenal_ = get<Arsenal>();
    fists_ = get<Fists>();
    // Another gun may have no scope, so a change of weapon lowers the sights and tells the old one
    // that its scope is down.
    arsenal_->equipped.add(*this, [this](int) { setAiming(false); });
}

void PlayerInput::onDisable() {
    setAiming(false);
    aimTarget_ = {};
    motor_->wantedVelocity = motor_->facing = {};
}

bool PlayerInput::canAct() const { return live() && motor_->live() && !motor_->dead(); }

void PlayerInput::jump() {
    if (canAct() && !scoped_) motor_->jump();
}

void PlayerInput::punch() {
    if (canAct() && !arsenal_->gun()) fists_->attack();
}

// Only opens a window of 0.3 seconds. `useGun` tries the shot in each frame of it, until one
// succeeds or the time runs out.
void PlayerInput::shoot() { triggerFor_ = tapSeconds; }

void PlayerInput::reload() {
    if (canAct() && arsenal_->gun()) arsenal_->gun()->reload();
}

void PlayerInput::toggleAim() {
    const bool raising = canAct() && camera->state() == View::Following;
    // Taken before the sights rise, so this is whoever was picked under the wide tolerance of the
    // hip.
    settlingOn_ = raising ? aimTarget_ : Ref<Health>();
    settleUntil_ = time::now() + settleSeconds;
    setAiming(raising);
}

void PlayerInput::setAiming(bool aiming) {
    // Without a gun, a wish to aim comes out as plain following. Repeating the same call is
    // harmless, since `scopeChanged` is sent only when the scoped gun differs.
    const Ref<Gun> gun = aiming ? arsenal_->gun() : Ref<Gun>();
    const Ref<Gun> scoped = gun && gun->hasScope ? gun : Ref<Gun>();
    if (const Ref<Gun> before = std::exchange(scoped_, scoped); before != scoped) {
        if (before) before->scopeChanged(false);
        if (scoped) scoped->scopeChanged(true);
    }
    if (camera) camera->setState(scoped ? View::Scope : gun ? View::Aiming : View::Following);
}

void PlayerInput::onFrame() {
    camera->look(Vec2(touch::axis("Mouse X"), touch::axis("Mouse Y")) * degreesPerLookUnit);
    camera->besideShoulder = bool(arsenal_->gun());
    aimTarget_ = {};
    motor_->facing = {};
    // The look comes before this, so the view can still be turned when the character cannot act.
    if (!canAct()) return setAiming(false);

    if (const Ref<Gun> gun = arsenal_->gun()) useGun(*gun);
    if (held(punchButton) && !fists_->attacking()) punch();
    walk({touch::axis("Horizontal"), touch::axis("Vertical")});
    triggerFor_ -= time::delta();
}

void PlayerInput::useGun(Gun& gun) {
    const View view = camera->state();
    const float tolerance = view == View::Scope ? scopeTolerance : view == View::Aiming ? aimTolerance : hipTolerance;
    Aim aim = assistAim(camera->aimRay(), gun.range, tolerance, object());
    // A thumb on the trigger cannot also turn the view to whoever has come up behind.
    if (const Ref enemy = view == View::Following ? enemyAtHand(object()) : nullptr) aim = {enemy->aimPoint(), enemy};
    aimTarget_ = aim.target;

    const bool firing = held(shootButton) || triggerFor_ > 0;
    if (firing && arsenal_->fireAt(aim.point)) triggerFor_ = 0;
    if (view != View::Following) arsenal_->aimAt(aim.point);
    if (arsenal_->raised()) motor_->facing = aim.point - position();
    if (gun.empty() && !gun.hasScope) gun.reload();  // a sniper chooses the moment

    // For 0.3 seconds the view swings quickly to the one chosen as the sights came up. After that
    // it is drawn, more gently, only while firing at someone.
    if (settlingOn_ && time::now() < settleUntil_) {
        camera->turnTowards(settlingOn_->aimPoint(), easeRate(settleRate, time::delta()));
    } else if (firing && aim.target) {
        camera->turnTowards(aim.point, easeRate(pullRate, time::delta()));
    }
}

void PlayerInput::walk(Vec2 stick) {
    const float tilt = std::min(length(stick), 1.f);
    // Two slopes that meet at `walkSpeed`: with the usual speeds a tilt of 0.275 gives 0.8, 0.55
    // gives 1.6 and 0.725 gives 3 metres a second.
    float speed = tilt < walkingTilt ? walkSpeed * tilt / walkingTilt
                                     : lerp(walkSpeed, runSpeed, inverseLerp(walkingTilt, runningTilt, tilt));
    // A raised gun rules out sprinting, and only ever lowers the speed.
    if (arsenal_->raised()) {
        speed = std::min(speed, scoped_ ? walkSpeed / 2 : aimingSpeed);
    } else if (held(sprintButton)) {
        speed = sprintSpeed * tilt;
    }
    // The tilt is already in `speed`, so the stick gives just a direction here, turned by the
    // camera's yaw.
    const Vec2 direction = normalised(stick);
    motor_->wantedVelocity = euler(0, camera->yaw, 0) * Vec3(direction.x, 0, direction.y) * speed;
}

void SeatedAim::onEnable() {
    Arsenal& arsenal = *get<Arsenal>();
    // The slot and the enabled state must be noted before the next lines change them, as
    // `onDisable` puts them back.
    slotBefore_ = arsenal.slot();
    arsenalWasEnabled_ = arsenal.enabled();
    arsenal.setEnabled(true);
    arsenal.hold(slot);
    get<Animator>()->setBool("Window", true);
}

void SeatedAim::onFrame() {
    Arsenal& arsenal = *get<Arsenal>();
    const Ref<Camera> camera = Camera::main();
    if (!arsenal.gun() || (!target && !camera)) return;

    const Vec3 chest = get<Animator>()->bone(Bone::Chest).position();
    const Ray sight = target ? Ray{chest, normalised(target->position() - chest)} : camera->viewportRay({0.5f, 0.5f});
    // Degrees are scaled by `assistance`: at 0.5, 8 towards a given target and 4 along the
    // camera's view.
    const Aim aim =
        assistAim(sight, arsenal.gun()->range, assistance * (target ? hipTolerance : aimTolerance), object());
    aimTarget_ = aim.target;
    held(shootButton) ? void(arsenal.fireAt(aim.point)) : arsenal.aimAt(aim.point);
}

void SeatedAim::onDisable() {
    Arsenal& arsenal = *get<Arsenal>();
    // A weapon chosen in the meantime is left in hand. The arsenal also stays on if the motor is
    // running by now, whatever its state was at the start.
    if (arsenal.slot() == slot) arsenal.hold(slotBefore_);
    arsenal.setEnabled(arsenalWasEnabled_ || get<CharacterMotor>()->enabled());
    get<Animator>()->setBool("Window", false);
}

}  // namespace kerb
