/*
 * Keeps the run's set of played levels, keyed by scene name and level index, in one cached asset
 * that every caller of shared receives.
 */
#include "openworld/missions/mission_data_handler.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"

namespace kerb {
namespace {

// Level 3 of scene City gives City_3; writer and reader both build their key here, so they cannot
// drift apart.
std::string levelKey(const std::string& sceneName, int levelIndex) {
    return sceneName + "_" + std::to_string(levelIndex);
}

}  // namespace

std::shared_ptr<MissionDataHandler> MissionDataHandler::shared() {
    // Comes before the load, which finds the asset under the same path.
    resources::cached(resourcePath, [] { return MissionDataHandler(); });
    return resources::load<MissionDataHandler>(resourcePath);
}

void MissionDataHandler::SetLevelAsPlayed(const std::string& sceneName, int levelIndex) {
    const std::string key = levelKey(sceneName, levelIndex);
    // A set, so marking a level twice leaves one entry.
    levelPlayedData.insert(key);
    log::info("Level Set As Played: {}", key);
}

bool MissionDataHandler::IsLevelPlayed(const std::string& sceneName, int levelIndex) const {
    return levelPlayedData.contains(levelKey(sceneName, levelIndex));
}

}  // namespace kerb
