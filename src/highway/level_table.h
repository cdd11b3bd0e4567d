#pragma once

#include "engine/ui/graphics.h"

namespace kerb {

/// One level of the highway. A target of 0 is no target.
struct RaceSelection {
    enum class RaceType { oneway, twoway, bombmode, timetrial };
    enum class EnvironmentMivo { sunny, rain, night };

    RaceType racetype = RaceType::oneway;
    EnvironmentMivo environment = EnvironmentMivo::sunny;
    std::string Mission_Statement;
    int levelReward = 0;
    int TrafficCars = 0;
    Sprite EnvironmentImage;

    int shootCars = 0;  // also arms the car
    int Drive_Km = 0;
    int Drive_mint = 0;              // seconds
    int DriveMint_withoutSpeed = 0;  // seconds, shown as a clock
    int CloseCalls = 0;
    int TopSpeed = 0, Dont_BelowSpeed = 0;  // km/h; either also sets what counts as high speed
    int Drive_Km_withSpeed = 0;
    int timeWithKm = 0;  // seconds allowed for the rest
};

/// By `EnvironmentMivo`.
inline constexpr std::array<const char*, 3> highwayScenes{"HighwaySunny", "HighwayRainy", "HighwayNight"};
/// The number of levels completed, which is also the index of the next one.
inline constexpr char levelsCompletedKey[] = "Mivo_LevelCompleted";
/// A bit for each level skipped past after a defeat: its first win still counts towards the achievement.
inline constexpr char levelsSkippedKey[] = "Mivo_LevelsSkipped";

/// The levels, in order. It lives for the rest of the run.
class Race_EnvSelection : public Component {
public:
    static constexpr int lastLevel = 14;
    static inline Ref<Race_EnvSelection> instance;

    std::vector<RaceSelection> Race;

private:
    void onCreate() override;
};

}  // namespace kerb
