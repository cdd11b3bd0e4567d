// What the city adds to a fight: the lunge behind a blow, and the aim from a car's window.
#pragma once

#include "engine/physics/physics.h"
#include "engine/ui/graphics.h"

namespace kerb {

class Health;
class Zavik_Camera;

/// Carries a blow to the nearest opponent. On the player it also reports the death.
class CombatAbility : public Component {
public:
    float detectionRadius = 10;
    float standOff = 0.4f;  // metres short of the opponent at which a lunge ends

    void MoveToClosestEnemy();
    /// The player or a companion.
    void MoveToClosestPlayer();
    void OnDead();

private:
    void lungeAtClosest(bool (*isOpponent)(const Health&));
};

/// On the car's camera: keeps the car's aim point under the crosshair.
class ZavikShooterCamera : public Component {
public:
    float rayLength = 5;
    LayerMask SelectEnemyLayer;
    Ref<Zavik_Camera> cam;
    Sprite Cross, CrossHair;  // no shot, and a clear one
    Ref<Image> CrosshairImage;

private:
    void onEnable() override;
    void onFrame() override;
    std::optional<Hit> firstInSight(const Ray& sight) const;

    Ref<Object> CurrentTarget;
};

/// Shows the crosshair and the trigger while the player sits at a car's window, and raises the camera over the roof.
class WindowSights : public Component {
public:
    Ref<ZavikShooterCamera> aim;
    Ref<Object> offer;  // the button that leads there, for cars that have a window
    std::vector<Ref<Object>> shown;

private:
    void onFrame() override;
};

}  // namespace kerb
