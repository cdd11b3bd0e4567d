#include "openworld/vehicles/open_world_car.h"

namespace kerb {

void Zavik_CarControllerV3::joinCity() {}
void Zavik_CarControllerV3::onDented() {}
void Zavik_CarControllerV3::RepairNowCoin() {}
void Zavik_CarControllerV3::RepairNowAD() {}
void Zavik_CarControllerV3::RepairReward() {}

}  // namespace kerb
