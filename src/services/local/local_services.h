// Back ends that need no network: ads are placeholder cards, records and remote values are files in the data folder.
#pragma once

#include <set>

#include "services/backends/services.h"

namespace kerb {

void installLocalServices();

std::shared_ptr<AdMediation> makeLocalMediation();
std::shared_ptr<DisplayAds> makeLocalDisplayAds();
std::shared_ptr<AppServices> makeLocalAppServices();
std::shared_ptr<Attribution> makeLocalAttribution();

/// What the local back ends should get wrong, to try the game against. Offline, they fail by themselves.
struct ServiceFailures {
    std::set<std::string> loads, displays;  // by ad unit
    bool fetch = false;
    bool consent = false;
};

ServiceFailures& serviceFailures();

/// Real seconds that a placeholder takes to load.
inline constexpr float localAdLoadTime = 0.4f;

/// Why an ad unit cannot be loaded now, if it cannot.
std::optional<std::string> localLoadError(const std::string& unit);

}  // namespace kerb
