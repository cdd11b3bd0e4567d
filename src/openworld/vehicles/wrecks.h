// Vehicles and animals that can be shot to pieces, and what is left of them.
#pragma once

#include "engine/scene/template.h"

namespace kerb {

class Health;
class ParticleSystem;

/// Watches the `Health` beside it: smoke below half, and a wreck in its place at none.
class OnCarDestroy : public Component {
public:
    Template DestroyedCar;        // none: the hub's
    Ref<Object> CarBodyPosition;  // where the wreck appears; a car or an animal finds its own
    Ref<Object> ParticlePoint;    // where the smoke rises; a car finds its own
    bool TrafficCar = false;      // it never comes back
    bool UsingForMission = false;
    bool FriendCar = false;  // the one to protect from the helicopter
    bool IsBike = false, IsAnimal = false;
    bool LowHealth = false;  // it smokes, until it is wrecked and comes back

    // For `Health::died`.
    void OnHealthZero();
    void OnHealthZeroforHeliHunter();

private:
    void onStart() override;
    void onFrame() override;

    Ref<Health> health_;
    Ref<ParticleSystem> smokeParticle;
};

/// Blows up, burns for a while and then makes way for the vehicle that it was.
class DestroyedCarObject : public Component {
public:
    Template ExplosionParticle;
    float explosionForce = 100;  // N·s

    /// The vehicle to bring back. Without one, nothing comes back.
    void StoreData(Object& car) { MyCar = car; }

private:
    void onStart() override { run(explode()); }
    Routine explode();
    void blast();
    void bringBack();

    Ref<Object> MyCar;
};

}  // namespace kerb
