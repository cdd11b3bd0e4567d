/*
 * Answers requests for these settings by asking the shared-asset lookup for their type.
 */
#include "openworld/vehicles/open_world_car_settings.h"

#include "vehicle/shared_asset.h"

namespace kerb {

std::shared_ptr<Zavik_Settings_Original> Zavik_Settings_Original::Instance() {
    return sharedAsset<Zavik_Settings_Original>();
}

}  // namespace kerb
