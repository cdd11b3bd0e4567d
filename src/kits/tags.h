#pragma once

/// Tags that several subsystems compare. One that a single subsystem uses is declared beside its code.
namespace kerb::tags {

inline constexpr char untagged[] = "Untagged";
inline constexpr char player[] = "Player";
inline constexpr char car[] = "Car";          // a car that the player is driving
inline constexpr char vehicle[] = "Vehicle";  // any other
inline constexpr char handleTrigger[] = "HandleTrigger";
inline constexpr char heliTrigger[] = "HeliTrigger";
inline constexpr char house[] = "GameController";
inline constexpr char human[] = "Human";
inline constexpr char enemy[] = "Enemy";
inline constexpr char companion[] = "CompanionAI";
inline constexpr char carDriver[] = "CarDriver";
inline constexpr char ignoreCarSide[] = "IgnoreCarSide";  // no shot can go that way from a car's window
inline constexpr char opponent[] = "Opponent";
inline constexpr char finish[] = "Finish";
inline constexpr char crashTrigger[] = "CrashTrigger";
inline constexpr char mainCamera[] = "MainCamera";

}  // namespace kerb::tags
