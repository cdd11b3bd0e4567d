// The people at the wheels of the traffic, and the aim that frightens them and those on foot.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

class OrbitCamera;

/// Sits in a traffic car until it is taken or threatened. Then a civilian runs off, and an officer draws a gun.
class DriverHandler : public Component {
public:
    Ref<Object> MyCar;
    bool Male = true, IsPolice = true;
    bool isOut = false;

    /// `door` may be empty. Nothing happens to a driver who is out already.
    void GetOutofVechile(Ref<Object> door);
    /// Freezes the seated pose, which then costs nothing.
    void off();

private:
    Routine getOut(Ref<Object> door);
    void SpawnPolice();
    Vec3 GetRandomPointInXZ(Vec3 around) const;
};

/// On the player's camera: whoever is in the sights gets out, gives in or fights back.
class RaytoScareDriver : public Component {
public:
    float rayLength = 5;
    LayerMask SelectEnemyLayer;  // what the ray stops at

    void CheckifAimDriver();

private:
    void onCreate() override;
    bool IsAiLookingAtPlayer(const Collider& person, float angleLimit) const;
    void threaten(const Collider& person);

    Ref<OrbitCamera> camera_;
};

}  // namespace kerb
