/*
 * Puts the four local back ends into the service table and decides for both ad back ends whether a
 * unit can load. Being offline is reported ahead of a failure set for the unit.
 */
#include "services/local/local_services.h"

#include "engine/core/run_state.h"
#include "engine/platform/device.h"

namespace kerb {

void installLocalServices() {
    services().mediation = makeLocalMediation();
    services().displayAds = makeLocalDisplayAds();
    services().app = makeLocalAppServices();
    services().attribution = makeLocalAttribution();
}

ServiceFailures& serviceFailures() { return runState<ServiceFailures>(); }

std::optional<std::string> localLoadError(const std::string& unit) {
    if (!device().online()) return "NoNetwork";
    if (serviceFailures().loads.contains(unit)) return "NoFill";
    return {};
}

}  // namespace kerb
