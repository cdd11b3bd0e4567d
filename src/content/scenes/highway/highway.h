#pragma once

namespace kerb::highway {

/// Registers the highway's settings, cars and wheels.
void addAssets();
/// Registers "HighwayMenu" and the three scenes that it leads to.
void addScenes();

}  // namespace kerb::highway
