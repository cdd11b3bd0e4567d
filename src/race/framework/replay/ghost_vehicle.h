#pragma once

#include "engine/scene/component.h"
#include "race/framework/replay/vehicle_state.h"

namespace kerb::Pelto {

/// On a racer it records the lap and remembers the best; on the racer's ghost it drives that lap once.
class GhostVehicle : public Component {
public:
    bool record = false, play = false;
    std::vector<VehicleState> vehicleState;

    /// Strips this copy of all that makes a racer, and sets it off.
    void StartGhost();
    void CacheValues() { vehicleStateCache = vehicleState; }
    void UseCachedValues();
    void ClearValues() { vehicleState.clear(); }

private:
    void onPhysicsStep() override;

    std::vector<VehicleState> vehicleStateCache;
    int CurrentFrame = 0;
};

}  // namespace kerb::Pelto
