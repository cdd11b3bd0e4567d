#pragma once

#include "engine/scene/template.h"

namespace kerb {

class NavAgent;

/// The dog, who walks at the player's right and fetches the ball. Its object has a trigger that finds the ball.
class DogFetch : public Component {
public:
    static inline Ref<DogFetch> inst;

    Ref<Object> player;

    void FetchBall(Object& thrown);

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void onTriggerStay(Collider& other) override;

    Vec3 heel() const;
    void walkToHeel();
    void PickUpBall();
    void DropBall();
    void RunAnimplay(bool running);

    Ref<NavAgent> agent;
    Ref<Object> ball;
    bool hasBall = false;
    bool runInUpdate = false;  // a fetch is under way
    bool BallReach = false;    // a fetch has ended
    bool IsAnimStop = false;   // and the dog has since come to heel
    float giveUpAt_ = 0;
};

/// Throws the dog's ball along the forward axis of `spawnPoint`.
class BallThrower : public Component {
public:
    Template ballPrefab;
    Ref<Object> spawnPoint;
    float throwForce = 10;  // N·s
    Ref<DogFetch> dog;

    void ThrowBall();
    void OffObject() { object().setActive(false); }

private:
    void DogFetchBall();

    Ref<Object> ball;
};

}  // namespace kerb
