/*
 * Runs a person as two layers. Every 0.3 seconds a look decides whether the present target is
 * worth keeping and, if not, searches the shared list of healths for the nearest one to attack;
 * being hurt can also supply a target between looks. Every frame then goes either to the
 * subclass's `fight` or to `idle`, which steer by setting the wishes of the motor and the
 * navigation agent through `goTo` and `standFacing`.
 */
#include "kits/character/person_ai.h"

#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "kits/character/arsenal.h"
#include "kits/character/character_motor.h"
#include "kits/character/fists.h"
#include "kits/layers.h"
#include "kits/tags.h"

namespace kerb {
namespace {

constexpr float lookInterval = 0.3f;  // seconds
constexpr float eyeHeight = 1.6f;
constexpr float memorySeconds = 12;  // it hunts a target for this long after last seeing it
constexpr float fastestStroll = 2.5f, fastestRun = 6.5f;
constexpr float waypointReach = 0.9f, fleeDistance = 14;
constexpr float strikingRange = 1.15f;
constexpr float burstSeconds = 0.45f, reactionSeconds = 0.7f;
constexpr float sidestepSpeed = 1.8f, footingTolerance = 0.3f;
constexpr float heelDistance = 2.4f;  // at which a companion waits

}  // namespace

void PersonAi::onCreate() {
    motor_ = get<CharacterMotor>();
    agent_ = get<NavAgent>();
    fists_ = get<Fists>();
    arsenal_ = get<Arsenal>();
    health_ = get<Health>();
    health_->damaged.add(*this, &PersonAi::retaliate);
    // Drawn once for life: the sign picks the side it steps to between bursts, the size how
    // briskly.
    sidestep_ = dice().range(-1, 1);
    // A random first look keeps people created together from all casting their sight lines in the
    // same frame.
    nextLook_ = time::now() + dice().range(0, lookInterval);
}

void PersonAi::onDisable() { motor_->wantedVelocity = motor_->facing = {}; }

void PersonAi::onFrame() {
    if (health_->isDead) {
        target_ = {};
        agent_->setEnabled(false);
        return;
    }
    // Set every frame, so that someone revived can walk again without being told.
    agent_->setEnabled(true);
    if (time::now() >= nextLook_) lookAround();
    if (target_ && !target_->isDead) {
        fight(*target_, distance(position(), target_->position()));
    } else {
        idle();
    }
}

// Noticing

void PersonAi::setTarget(Ref<Health> target) {
    const bool had = bool(target_);
    if (std::exchange(target_, target) == target) return;
    seesTarget_ = target && canSee(*target);
    giveUpAt_ = time::now() + memorySeconds;
    // The wait before the first attack is 0.49 to 1.12 seconds. Taking the later time means that a
    // change of target cannot cut short a pause already running.
    nextAttack_ = std::max(nextAttack_, time::now() + reactionSeconds * dice().range(0.7f, 1.6f));
    if (target) {
        noticed();
    } else if (had) {
        lostTarget();
    }
}

bool PersonAi::wouldAttack(const Health& other) const {
    return detects.has(other.object().layer()) && &other != health_.get() && !other.alliedWith(object());
}

bool PersonAi::canSee(const Health& other) const {
    return !physics::linecast(position() + axis::up * eyeHeight, other.aimPoint(), {layers::scenery});
}

void PersonAi::lookAround() {
    nextLook_ = time::now() + lookInterval;
    if (target_) {
        seesTarget_ = canSee(*target_);
        // Each sighting puts the deadline 12 seconds ahead, so a target that slips behind a wall
        // is still chased until it passes. For the relentless it never does.
        if (seesTarget_ || relentless) giveUpAt_ = time::now() + memorySeconds;
        const bool gone = !target_->live() || distance(position(), target_->position()) > loseRange;
        if (!target_->isDead && !gone && time::now() < giveUpAt_) return;
    }
    Ref<Health> nearest;
    float within = sightRange;
    for (const Ref<Health>& other : Health::all()) {
        const float range = distance(position(), other->position());
        // `within` shrinks to the range of the best so far, which leaves the nearest at the end.
        // The sight line is tested last, as it costs a physics query.
        if (range > within || other->isDead || !wouldAttack(*other) || !(relentless || canSee(*other))) continue;
        nearest = other, within = range;
    }
    // Finding nobody passes an empty target, which is how the old one is given up.
    setTarget(nearest);
}

void PersonAi::retaliate(const Damage& damage) {
    // `damaged` comes before `isDead` is set, so the health itself tells whether this blow was the
    // last. `wouldAttack` is not asked: even someone who detects nobody fights back. A target it
    // already has stays.
    if (damage.attacker && health_->current() > 0 && !target_) setTarget(damage.attacker->getInParent<Health>());
}

// Moving

void PersonAi::goTo(Vec3 point, float speed, NavPreference way) {
    agent_->preference = way;
    agent_->speed = std::min(speed, fastestRun);
    agent_->setDestination(point);
    motor_->wantedVelocity = agent_->desiredVelocity();
    motor_->facing = {};
}

void PersonAi::standFacing(Vec3 direction) {
    agent_->clearPath();
    motor_->wantedVelocity = {};
    motor_->facing = direction;
}

void PersonAi::idle() {
    // `restUntil_` serves both ways of idling: the end of a rest at a waypoint, or the time to
    // choose a new refuge.
    if (walkSpeed > fastestStroll) return flee();
    if (walkSpeed <= 0 || time::now() < restUntil_ || !waypointArea || waypointArea->childCount() == 0)
        return standFacing();
    patrol();
}

void PersonAi::patrol() {
    if (!waypoint_) waypoint_ = waypointArea->child(dice().integer(0, waypointArea->childCount()));
    goTo(waypoint_->position(), walkSpeed, NavPreference::Pavements);
    if (agent_->remainingDistance() > waypointReach) return;
    waypoint_ = {};
    restUntil_ = time::now() + dice().range(0.5f, 4);
}

void PersonAi::flee() {
    if (time::now() >= restUntil_ || agent_->remainingDistance() < waypointReach) {
        const Ref<Object> threat = player();
        const Vec3 away = threat ? normalised(flattened(position() - threat->position())) : object().forward();
        // A point 14 metres off, up to 35 degrees either side of straight away from the player.
        // Where the mesh has nothing near it, the raw point is used.
        const Vec3 wish = position() + euler(0, dice().range(-35, 35), 0) * away * fleeDistance;
        refuge_ = nav::nearestPoint(wish, fleeDistance).value_or(wish);
        restUntil_ = time::now() + 2;
    }
    goTo(refuge_, walkSpeed);
}

Ref<Object> PersonAi::player() {
    for (const Ref<Health>& other : Health::all()) {
        if (other->hasTag(tags::player)) return other->object();
    }
    return {};
}

// Fighting

void PersonAi::brawl(Health& target, float range, float pause) {
    if (range > strikingRange) return goTo(target.position(), chaseSpeed);
    standFacing(target.position() - position());
    // It has turned to the target by now, so it keeps facing it through the pause and while
    // reeling.
    if (time::now() < nextAttack_ || motor_->reeling()) return;
    fists_->attack();
    nextAttack_ = time::now() + pause * dice().range(0.8f, 1.3f);
}

void PersonAi::shoot(Health& target, float range, float preferredRange, float inaccuracy) {
    // Once it has stopped to shoot it lets the target draw off a little before following.
    if (!seesTarget_ || range > preferredRange * (arsenal_->raised() ? 1.4f : 1))
        return goTo(target.position(), chaseSpeed);
    // Between bursts it steps sideways, which spreads a squad out round its target.
    const Vec3 line = target.position() - position();
    standFacing(line);
    // This has to follow `standFacing`, which zeroes the wanted velocity. The step is taken only
    // if the mesh has footing within 0.3 metres of where it leads.
    if (time::now() < sidestepUntil_) {
        const Vec3 step = normalised(cross(axis::up, line)) * sidestep_;
        if (nav::nearestPoint(position() + step, footingTolerance)) motor_->wantedVelocity = step * sidestepSpeed;
    }
    arsenal_->aimAt(target.aimPoint());
    if (time::now() < nextAttack_ || motor_->reeling()) return;
    arsenal_->gun()->spread = inaccuracy;
    arsenal_->fireAt(target.aimPoint());
    // `nextAttack_` stays put during a burst: if it is 10, the gun is fired each frame until
    // 10.45. Only then is the next burst set, 1 to 2.2 seconds on, with the sidestep ending 0.3
    // seconds before it.
    if (time::now() <= nextAttack_ + burstSeconds) return;
    nextAttack_ = time::now() + dice().range(1, 2.2f);
    sidestepUntil_ = nextAttack_ - 0.3f;
}

// The companion

bool Companion::wouldAttack(const Health& other) const {
    // This replaces the test of layers: only a person whose own target is on the companion's side
    // counts as an enemy. While `forceFollow` is set nobody new does, though a target it already
    // has is kept and merely ignored by `fight`.
    const Ref<PersonAi> theirs = other.get<PersonAi>();
    return !forceFollow && theirs && theirs->target() && theirs->target()->side == health().side;
}

void Companion::fight(Health& target, float range) {
    if (forceFollow) return idle();
    arsenal_ && arsenal_->gun() ? shoot(target, range, 14, 3) : brawl(target, range, 0.7f);
}

void Companion::idle() {
    if (!leader && player()) leader = player()->get<Health>();
    const float gap = leader ? distance(position(), leader->position()) - heelDistance : 0;
    // The further behind, the faster: at 5 metres the gap is 2.6, so a walk of 1.4 becomes 4.52
    // metres a second. `goTo` caps it at 6.5. Without a leader the gap is 0 and it stands.
    gap > 0.1f ? goTo(leader->position(), walkSpeed + 1.2f * gap) : standFacing();
}

}  // namespace kerb
