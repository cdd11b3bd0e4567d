// The animator controllers of people, and the parameters that each answers to.
#pragma once

#include "engine/anim/animation.h"

namespace kerb::moves {

/// In a seated pose the hips are this far straight above the root, in metres.
inline constexpr float carHipHeight = 0.5f, saddleHipHeight = 0.85f;

/// The player and everyone on foot.
/// - The state "Grounded" follows the float "Speed" (m/s); the bool "OnGround" cleared is a fall.
/// - Bools "HandsUp" and "Run" (a panic), which "BackToNormal" overrides.
/// - Bools "Talk" and "OnPhone".
/// - Triggers "Emote_1" to "Emote_3", "ballthrow" (it lets go after 0.7 s), "Hit", "Land" and the blows.
/// - "Drive Car" with "DriveCar" or "DriveQuad" and "CarStatus": 1 opens the door, 2 gets in, 3 shuts it, 4 drives,
///   5 gets out, 6 shuts it again. "Drive Bike" with "DriveBike" and "BikeStatus": 1 mounts, 2 rides, 3 gets off;
///   "FromRight" mirrors them.
/// - "Armed", "Aiming" (or "Shoot"), "Reloading" and "Window" hold a gun.
AnimatorControllerPtr person();
/// "Grounded" follows "Forward" instead: 0.75 is a walk at 1.5 m/s and 1 a run. See `Animator::rootVelocity`.
AnimatorControllerPtr wanderer();
/// Three ways to shamble.
std::vector<AnimatorControllerPtr> zombies();
/// At the wheel, with the float "Steering" and the bools "Reversing", "Shifting" and "Danger". The bool "Getout"
/// carries the body out through the left door, and from then on it follows "Speed".
AnimatorControllerPtr driver();
/// In the saddle, leaning with the float "right" (or "Right") and rising when "grounded" is cleared. While the float
/// "speed" is below 1 either way, the left foot is put down on ground that far below the saddle.
AnimatorControllerPtr rider(float saddleHeight);
/// Hands on knees in a car, or holding on behind a rider.
AnimatorControllerPtr passenger(bool pillion);

}  // namespace kerb::moves
