// The highway's road and the country that it runs through. Lengths in metres; a piece starts at its origin.
#pragma once

#include "content/scenery/scenery.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "highway/level_table.h"

namespace kerb::highway {

using Weather = RaceSelection::EnvironmentMivo;

inline constexpr float pieceLength = 100, laneWidth = 3.5f;
inline constexpr float barrierX = 7.9f;
inline constexpr std::array<float, 4> lanes{-1.5f * laneWidth, -0.5f * laneWidth, 0.5f * laneWidth, 1.5f * laneWidth};
inline constexpr float viewDistance = 760;
inline constexpr int pieceCount = 28;

/// One of the pieces, which follow each other in a loop.
Template roadPiece(int index, Weather weather, bool twoWay);
/// The sky and the light, and whatever else the weather does to the road.
void addWeather(Object& root, Weather weather);
/// Adds what stands on either side of a piece.
void drawRoadside(SceneryBuilder& scenery, int piece);

/// A soft round light that adds to what lies behind it.
MaterialPtr haloMaterial();

}  // namespace kerb::highway
