// Small components that make something happen where the player goes, or while a panel shows.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kerb {

/// A trigger for scene builders: events, and a few common reactions that need no code.
class MyEvents : public Component {
public:
    Event<> whenEnabled, whenEntered, whenLeft, whenDisabled;
    std::string Tag, Tag_1;  // of the colliders that it answers to

    // On being entered
    bool GiveMessage = false;
    std::string Message;
    bool IsCash = false;        // pays a few coins, and goes
    bool IsCheckPoint = false;  // shows `NextPoint`, and goes
    Ref<Object> NextPoint;
    bool IsDestroy = false;
    bool StopMobieSpawning = false;  // it is the inside of a house

    // On being enabled
    bool CallIntersitail = false;
    bool StopForceAd = false;  // holds the ad breaks back until it is disabled

private:
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
    bool answersTo(const Collider& other) const;
};

/// On the character: offers the helicopter at its door.
class HeliHandler : public Component {
    void onTriggerEnter(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
};

/// Shows `follower` for as long as any of `leaders` shows.
class ShownWithAny : public Component {
public:
    std::vector<Ref<Object>> leaders;
    std::vector<Ref<Object>> parentsOfLeaders;  // each of their children counts as one
    Ref<Object> follower;

private:
    void onLateFrame() override;
};

class NewBehaviourScript : public Component {};

}  // namespace kerb
