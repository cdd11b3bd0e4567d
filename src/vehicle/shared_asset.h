#pragma once

#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "engine/scene/resources.h"

namespace kerb {

/// The asset at `Asset::path`, looked up once a run; null when there is none.
template <class Asset> const std::shared_ptr<Asset>& sharedAsset() {
    auto& asset = runState<std::shared_ptr<Asset>>();
    if (!asset) asset = resources::load<Asset>(Asset::path);
    return asset;
}

/// The same, for code that cannot do without it.
template <class Asset> Asset& requiredAsset() {
    const auto& asset = sharedAsset<Asset>();
    if (!asset) throw Fault(std::string("there is no asset at ") + Asset::path);
    return *asset;
}

}  // namespace kerb
