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
/// A few lines on how an unusual event is played, under the minimap and the standings.
void addBriefing(const RaceScene& scene, std::string words);
void addTrialFinishButton(const RaceScene& scene);
void addRaceMinimap(const RaceScene& scene, const TrackLine& line, bool overCityCar);
/// A speed camera's reading.
void addSpeedCameraPanel(const RaceScene& scene);

// race_controls.cpp. Add one of the two.
/// The controls of the city's car, with its nitro, and of the city's motorbike.
NitroCustom& addCityVehicleControls(const RaceScene& scene);
/// The controls of a racing machine. Where an AI driver shares it, each is the player's only while it is held.
void addMachineControls(const RaceScene& scene, bool sharedWithAi = false);

// race_panels.cpp
void playOnShow(Object& object, ClipPtr clip);
/// Adds "Retry", "City" and "Menu" to a stack, and returns the second.
Button& addWaysOut(const RaceScene& scene, Object& row, Vec2 size, theme::Style retryStyle = theme::Style::Plain);
void addStartingGridPanel(const RaceScene& scene, std::string title, std::string blurb);
void addPausePanel(const RaceScene& scene);
void addFailPanel(const RaceScene& scene);
void addReplayPanel(const RaceScene& scene);
Object& addTableRow(Object& table, Vec2 size);
Label& addCell(Object& row, float x, float width, Vec2 alignment = theme::anchor::left,
               theme::Text style = theme::Text::Body);

// race_results.cpp
/// The card with the placing, and then the table.
void addResultPanels(const RaceScene& scene);
/// One card, with the drift's medal or the time trial's best lap.
void addSoloResultPanel(const RaceScene& scene, std::string title);

}  // namespace kerb
