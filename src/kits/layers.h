#pragma once

#include "engine/scene/layer.h"

/// The game's layers. Which of them meet is set in content/scenes/game_setup.cpp.
namespace kerb::layers {

inline constexpr Layer standard = 0;  // buildings, props and anything else
inline constexpr Layer ground = 1;
inline constexpr Layer water = 2;
inline constexpr Layer player = 3;
inline constexpr Layer people = 4;
inline constexpr Layer ragdoll = 5;
inline constexpr Layer vehicle = 6;
inline constexpr Layer trigger = 7;
inline constexpr Layer pathNode = 8;
inline constexpr Layer projectile = 9;
inline constexpr Layer debris = 10;
inline constexpr Layer minimap = 11;          // only map cameras see it
inline constexpr Layer ignoreCollision = 12;  // racers that others drive through
inline constexpr Layer stuntAi = 13;
inline constexpr Layer trafficCar = 14;
inline constexpr Layer trafficCarVolume = 15;
inline constexpr Layer aimWall = 16;   // meets nothing but the aim from a car's window
inline constexpr Layer overhang = 17;  // awnings and crowns: triggers that meet nothing, which cameras keep out of
inline constexpr Layer flare = 19;     // the haloes of lamps, which an option hides
inline constexpr Layer populationRadius = 20;
inline constexpr Layer doorTrigger = 24;  // meets only the player
inline constexpr Layer doorMarker = 25;   // only the camera on foot sees it
inline constexpr Layer guidance = 26;     // markers and the route, which cutscenes leave out

/// What stands still and blocks feet, wheels, cameras and sight.
inline constexpr LayerMask scenery{standard, ground};
/// What the player's cameras draw.
inline constexpr LayerMask visible = ~LayerMask{minimap};

}  // namespace kerb::layers
