#pragma once

#include <string>

/// What keys and gamepad inputs mean. Give one to an on-screen control as its `shortcut`.
namespace kerb::actions {

// Anywhere
inline constexpr char pause[] = "Pause", confirm[] = "Confirm", back[] = "Back";
inline constexpr char previous[] = "Previous", next[] = "Next";
// In the city
inline constexpr char vehicle[] = "Vehicle", phone[] = "Phone", map[] = "Map";
// On the phone
inline constexpr char putAway[] = "PutAway", call[] = "Call";
/// The action of a digit, "0" to "9".
inline std::string digit(char digit) { return {digit}; }
// On foot
inline constexpr char jump[] = "Jump", sprint[] = "Sprint", fire[] = "Fire", aim[] = "Aim", reload[] = "Reload";
inline constexpr char weapons[] = "Weapons", throwBall[] = "ThrowBall", drone[] = "Drone";
// Driving and flying
inline constexpr char gas[] = "Gas", brake[] = "Brake", steerLeft[] = "SteerLeft", steerRight[] = "SteerRight";
inline constexpr char handbrake[] = "Handbrake", boost[] = "Boost", horn[] = "Horn", camera[] = "Camera";
inline constexpr char superBoost[] = "SuperBoost", stunt[] = "Stunt";
inline constexpr char respawn[] = "Respawn", drift[] = "Drift", climb[] = "Climb", descend[] = "Descend";

/// Sets up the one table of keys, and the axes "Horizontal", "Vertical", "Look X" and "Look Y".
void bindDefaults();

}  // namespace kerb::actions
