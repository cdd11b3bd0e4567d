// Those who keep the player company on a mission.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

class Companion;

/// Makes the companion on its object leave any fight once the player has drawn away.
class KeepsUp : public Component {
public:
    float ChaseStartDistance = 10;  // metres

protected:
    void onCreate() override;
    void keepUp();

    Ref<Companion> AiCompanion;
};

/// The companion who rides along in the player's vehicle, and whose death fails the mission.
class CompanionAiHandler : public KeepsUp {
public:
    Ref<Object> CurrentPlayerCar;
    bool PlayerInCar = false, AIInCar = false;

    void GetInCar();

private:
    void onEnable() override { AIInCar = false; }  // it is hidden for as long as it rides
    void onStart() override;
    void onFrame() override;
    void OnDead();
};

/// An armed ally, who only follows.
class AiShooterHandler : public KeepsUp {
private:
    void onStart() override;
    void onFrame() override { keepUp(); }
};

/// Drifts after whatever is tagged "Player", and watches it.
class CompanionScript : public Component {
public:
    Ref<Object> target;          // none: it stays where it is
    float smoothSpeed = 0.005f;  // the share of the way that it goes each frame
    Vec3 offset;

private:
    void onLateFrame() override;
};

}  // namespace kerb
