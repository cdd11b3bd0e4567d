/*
 * Walks a pedestrian from one random stretch of pavement to the next, and turns it into a ragdoll
 * when it dies. The agent plans the path, and its wanted velocity goes to the character's motor
 * each frame. Deadly damage and collisions end in the same fall, which takes effect once, switches
 * agent and motor off and leaves the body to be removed later.
 */
#include "openworld/population/wanderer.h"

#include "engine/anim/ragdoll.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "kits/character/health.h"
#include "openworld/managers/game_manager.h"
#include "openworld/population/hit_and_run.h"
#include "openworld/population/traffic_manager.h"

namespace kerb {
namespace {

// Metres a second.
constexpr float idleSpeed = 0.1f, fastestFling = 16, flightSpeed = 4.4f;

constexpr float bodyLingers = 10;  // seconds
constexpr float flingLift = 0.4f;  // of the vehicle's speed: up over the bonnet

}  // namespace

void AICharacterControl::onCreate() {
    agent = getInChildren<NavAgent>();
    agent->turnsObject = false;
    agent->movesObject = true;
    agent->waitsForPaths = true;  // its walks cross the city
    character = get<ThirdPersonCharacter>();

    // It is no fighter: hurt, it runs, and killed, it leaves its cash like anyone else.
    const Ref health = get<Health>();
    if (!health) return;
    health->damaged.add(*this, [this, health](const Damage& damage) {
        agent->speed = flightSpeed;
        if (health->current() > 0) return;
        fall(damage.push);
        if (const Ref hub = MyGameManager::instance; hub && hub->CashBundle) hub->CashBundle.create(position());
    });
}

void AICharacterControl::onFrame() {
    if (!agent->enabled()) return;
    MuckAbout();
    // Here 2 m/s counts as a full run, so flight at 4.4 gives 2.2, which Move cuts to 1.
    character->Move(agent->arrived() ? Vec3() : agent->desiredVelocity() / 2.f, false, false);
}

void AICharacterControl::MuckAbout() {
    // While a path is being planned the velocity can still be near 0, and without the first test
    // every such frame would replace the destination.
    if (agent->planning() || length(agent->desiredVelocity()) >= idleSpeed) return;
    if (const auto point = GetRandomTargetPoint()) agent->setDestination(*point);
}

std::optional<Vec3> AICharacterControl::GetRandomTargetPoint() const {
    const Bounds city = nav::bounds();
    if (city.empty()) return {};
    const Vec3 point = city.min + city.size() * Vec3{dice().value(), dice().value(), dice().value()};
    // The search reaches a hundredth of the city's diagonal, or 50 m where that is 5000. A miss
    // gives no point, and MuckAbout tries again on a later frame.
    return nav::nearestPoint(point, length(city.size()) / 100, NavArea::Pavement);
}

void AICharacterControl::onContactEnter(const Contact& contact) { meet(contact.other); }

void AICharacterControl::meet(const Collider& other) {
    if (fallen_ || !knocksDown(other)) return;
    const RigidBody& vehicle = *other.body();
    // A vehicle at 15 m/s on the level adds a lift of 6, together about 16.2, which is cut to 16.
    fall(clampLength(vehicle.velocity() + axis::up * (flingLift * vehicle.speed()), fastestFling));
    reportHitAndRun();
}

void AICharacterControl::fall(Vec3 velocity) {
    if (std::exchange(fallen_, true)) return;
    if (const Ref health = get<Health>()) health->set(0);
    agent->setEnabled(false);
    character->setEnabled(false);
    get<RigidBody>()->setKinematic(true);
    get<Collider>()->setEnabled(false);
    DisableRagdoll(true, velocity);
    if (!deathSoundClips.empty()) audio::playAt(dice().pick(deathSoundClips), position());

    // Its place in the crowd is given back when the body goes, and no sooner.
    const Ref despawner = get<DestroyGameObject>();
    if (!despawner) return object().destroy(bodyLingers);
    // Disabled, it ignores the body leaving the population's radius, while the direct call below
    // still works.
    despawner->setEnabled(false);
    callAfter(bodyLingers, [despawner] { despawner->despawn(); });
}

void AICharacterControl::DisableRagdoll(bool limp, Vec3 velocity) {
    limp ? get<Ragdoll>()->goLimp(velocity) : get<Ragdoll>()->recover();
}

}  // namespace kerb
