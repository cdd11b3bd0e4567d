#include "openworld/population/ai_vehicle.h"

namespace kerb {

void AIVehicle::onStart() { AIActive = vehicleStatus == VehicleStatus::AI; }

}  // namespace kerb
