#pragma once

/// The trigger volumes that the player's vehicle answers to in a race scene.
namespace kerb::tags::track {

inline constexpr char diamond[] = "Diamond", magnet[] = "Magnet";
inline constexpr char stuntNitro[] = "NItros", nitro[] = "NItrosOr";
inline constexpr char checkpointCamera[] = "CheckpointCam", shake[] = "shakecam";
inline constexpr char safeLanding[] = "safeland";
inline constexpr char freezeRotation[] = "slowdownspeed", freeRotation[] = "FreezRotation_Trigger";
inline constexpr char openParachute[] = "SpawnRagdoll", closeParachute[] = "closepara";
inline constexpr char endAiThrottle[] = "DeActivateAiForward";
inline constexpr char coin[] = "coin", colourChange[] = "color";
// Only on a jump course
inline constexpr char point[] = "no", wideView[] = "Car", looseProp[] = "destructibleProp";

}  // namespace kerb::tags::track
