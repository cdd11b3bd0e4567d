/*
 * Looks up the highway cars' settings through the shared asset helper.
 */
#include "vehicle/car_settings.h"

#include "vehicle/shared_asset.h"

namespace kerb {

std::shared_ptr<CustomZavikSettings> CustomZavikSettings::_Instance() { return sharedAsset<CustomZavikSettings>(); }

}  // namespace kerb
