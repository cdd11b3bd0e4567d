// The pieces that every race scene is put together from.
#pragma once

#include "content/scenery/track/track_line.h"
#include "content/sounds/music.h"
#include "content/theme/theme.h"

namespace kerb {

class GameManager;
class NitroCustom;

namespace Pelto {
class CameraManager;
class RaceManager;
class RaceUI;
class SurfaceManager;
}  // namespace Pelto

inline constexpr Colour goldMedal = rgb(0xffc93a), silverMedal = rgb(0xd5dbe4), bronzeMedal = rgb(0xd08a4c);

struct RaceScene {
    Pelto::RaceManager& race;
    Pelto::RaceUI& ui;
    GameManager& level;
    Pelto::CameraManager& cameras;
    Pelto::SurfaceManager& surfaces;
    Object& hud;     // a canvas, with the `racePanel` on it
    Object& panels;  // a canvas over that
};

/// The managers, the cameras, the sounds, the surfaces, the fades and the loading cover, wired to each other.
/// What is left to set is the race manager's course and racers, and whichever of the following the scene wants.
RaceScene buildRaceScene(sounds::Music music = sounds::Music::Race);

// race_hud.cpp
/// The countdown, the messages, the wrong-way warning, "Pause" and "Respawn".
void addRaceMessages(const RaceScene& scene);
/// Position, lap, times and standings.
void addRaceReadouts(const RaceScene& scene);
void addDriftReadouts(const RaceScene& scene);
void addRaceMinimap(const RaceScene& scene, const TrackLine& line);
/// A speed camera's reading.
void addSpeedCameraPanel(const RaceScene& scene);

// race_controls.cpp. Add one of the two.
/// The controls of the city's car, with its nitro, and of the city's motorbike.
NitroCustom& addCityVehicleControls(const RaceScene& scene);
/// The controls of a racing machine.
void addMachineControls(const RaceScene& scene);

// race_panels.cpp
void playOnShow(Object& object, ClipPtr clip);
/// Adds "Retry", "City" and "Menu" to a stack, and returns the second.
Button& addWaysOut(const RaceScene& scene, Object& row, Vec2 size, theme::Style retryStyle = theme::Style::Plain);
void addStartingGridPanel(const RaceScene& scene, std::string title, std::string blurb);
void addPausePanel(const RaceScene& scene);
void addFailPanel(const RaceScene& scene);
/// The card with the placing or the drift medal, and then the table.
void addResultPanels(const RaceScene& scene);
void addReplayPanel(const RaceScene& scene);

}  // namespace kerb
