/*
 * Keeps the dog at the player's side and sends it after thrown balls. `BallThrower` creates the
 * ball and, after a head start, passes it to `FetchBall`; from then on `runInUpdate` marks the
 * errand, and `hasBall` its way back. Each errand ends in `DropBall`, which releases the ball,
 * clears both flags and lets the throw button be pressed again.
 */
#include "openworld/population/dog.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/singleton.h"
#include "engine/ui/controls.h"
#include "kits/controls/touch_controls.h"
#include "kits/layers.h"
#include "openworld/managers/game_manager.h"

namespace kerb {
namespace {

// Metres.
constexpr float heelOffset = 1.1f, atHeel = 1, dropWithin = 3, leftBehind = 45;
// In the dog's own space. The height also serves for the ray that `heel` casts from the player.
constexpr Vec3 mouth{-0.003f, 0.463f, 0.492f};
// Seconds.
constexpr float headStart = 0.5f, ballLingers = 3, patience = 12;

constexpr float scatter = 0.1f;   // of a throw's direction
constexpr float turnSpeed = 240;  // degrees a second, on the spot

}  // namespace

void DogFetch::onCreate() {
    agent = get<NavAgent>();
    claimInstance(inst, *this);
}

void DogFetch::onEnable() {
    agent->setEnabled(true);
    agent->warp(heel());
}

void DogFetch::onDisable() {
    agent->setEnabled(false);
    // A dog hidden in mid-errand must still end it, or the throw button would not be given back.
    // One that is being destroyed skips this.
    if (runInUpdate && !object().doomed()) DropBall();
}

/// On the right, unless a vehicle stands there.
Vec3 DogFetch::heel() const {
    const bool taken =
        physics::raycast(player->position() + axis::up * mouth.y, player->right(), heelOffset, {{layers::vehicle}})
            .has_value();
    return player->position() + player->right() * (taken ? -heelOffset : heelOffset);
}

void DogFetch::onFrame() {
    RunAnimplay(runInUpdate || touch::axis("Horizontal") != 0);
    if (!runInUpdate) return walkToHeel();
    // A ball on a roof or in the sea is given up, or there would never be another throw.
    if (!ball || (!hasBall && time::now() > giveUpAt_)) return DropBall();
    // Set every frame, since both the ball and the player may be moving.
    agent->setDestination(hasBall ? player->position() : ball->position());
    if (hasBall && distance(position(), player->position()) <= dropWithin) DropBall();
}

// Beyond 45 metres the dog is moved at once, down to 1 metre it walks, and closer than that it
// only turns. Height is left out of the gap.
void DogFetch::walkToHeel() {
    const float gap = length(flattened(heel() - position()));
    if (gap > leftBehind) return agent->warp(heel());
    agent->setDestination(heel());
    if (gap > atHeel) return;
    if (BallReach && !std::exchange(IsAnimStop, true)) {
        RunAnimplay(false);
        log::info("in walk false");
    }
    // Turning by hand waits until the agent has stopped, so that the two do not steer against each
    // other.
    if (agent->velocity() != Vec3(0)) return;
    const Quat heading = euler(0, headingOf(player->forward()), 0);
    object().setRotation(rotateTowards(rotation(), heading, turnSpeed * time::delta()));
}

void DogFetch::FetchBall(Object& thrown) {
    ball = thrown;
    hasBall = false;
    runInUpdate = true;
    giveUpAt_ = time::now() + patience;
    IsAnimStop = false;
    // Checked after the fields are set, because `DropBall` needs `ball` to release it.
    if (!live()) DropBall();  // the player has got into a vehicle since the throw
}

// Stay rather than enter: the ball may already lie inside the trigger when `FetchBall` names it,
// and no new entry would follow.
void DogFetch::onTriggerStay(Collider& other) {
    if (!hasBall && ball == Ref(other.object())) PickUpBall();
}

void DogFetch::PickUpBall() {
    hasBall = true;
    // Physics has to let go of the ball first, or it would pull it out of the mouth.
    ball->get<RigidBody>()->setKinematic(true);
    ball->setParent(object());
    ball->setLocalPosition(mouth);
}

void DogFetch::DropBall() {
    hasBall = runInUpdate = false;
    BallReach = true;
    // The ball may be gone already, and the rest must still be reset. Taking it out of the field
    // also keeps a later call from dropping it twice.
    if (const Ref<Object> dropped = std::exchange(ball, {})) {
        dropped->setParent({});
        dropped->get<RigidBody>()->setKinematic(false);
        dropped->destroy(ballLingers);
    }
    if (const Ref hub = MyGameManager::instance; hub && hub->dogbtn) hub->dogbtn->interactable = true;
}

void DogFetch::RunAnimplay(bool running) { get<Animator>()->setBool("run", running); }

void BallThrower::ThrowBall() {
    if (!ballPrefab || !spawnPoint) return log::warning("Ball prefab not");
    ball = ballPrefab.create(spawnPoint->position());
    const Ref body = ball->get<RigidBody>();
    if (!body) return log::info("Spawned ball");
    body->addForce((spawnPoint->forward() + dice().insideSphere() * scatter) * throwForce, ForceMode::Impulse);
    callAfter(headStart, [this] { DogFetchBall(); });
}

void BallThrower::DogFetchBall() {
    // Either may have vanished during the head start.
    if (dog && ball) dog->FetchBall(*ball);
}

}  // namespace kerb
