#pragma once

#include "engine/scene/template.h"

namespace kerb {

/// Of the volume round the player within which cars and pedestrians live.
inline constexpr char populationRadiusTag[] = "Rad";

/// The budgets of the city's traffic and crowd, and whom they gather round.
class AIContoller : public Component {
public:
    static inline Ref<AIContoller> manager;

    Ref<Object> player;  // the character, or the vehicle that the player drives
    int maxVehicles = 8, maxHumans = 8;
    int currentVehicles = 0, currentHumans = 0;
    std::vector<Template> vehiclesPrefabs, humansPrefabs;

private:
    void onCreate() override { manager = this; }
};

/// Takes a car or a pedestrian away when it leaves the population's radius. Disable it to spare one.
class DestroyGameObject : public Component {
public:
    Ref<Object> myRoot;                   // none: it stays wherever it is left
    bool human = false, vehicle = false;  // which of the manager's counts it is in

    /// Destroys it now, and gives its place in the budget back.
    void despawn();

private:
    void onTriggerLeave(Collider& other) override;
    void withdrawOffer() const;
};

}  // namespace kerb
