#pragma once

#include <memory>
#include <set>
#include <string>

namespace kerb {

/// What the phone tells the scene that it loads, and which levels have been played in this run. Never saved.
class MissionDataHandler {
public:
    static constexpr char resourcePath[] = "MissionDataHandler";
    /// The run's one asset, for every component that holds it.
    static std::shared_ptr<MissionDataHandler> shared();

    // Of the last scene mission or event started from the phone
    int LevelToPlay = 0;
    bool IsFormulaCar = false;
    int EnvIndex = 0;

    void SetLevelAsPlayed(const std::string& sceneName, int levelIndex);
    bool IsLevelPlayed(const std::string& sceneName, int levelIndex) const;

private:
    std::set<std::string> levelPlayedData;
};

}  // namespace kerb
