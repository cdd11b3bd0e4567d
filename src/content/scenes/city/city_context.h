// The parts of the city scene, for each function that adds something more to it.
#pragma once

#include "content/templates/on_foot_controls.h"
#include "content/theme/theme.h"

namespace kerb {

class AIContoller;
class BikeCamera;
class DriveVehicle;
class MyGameManager;
class MyOpenWorldManager;
class PlayerMobileHanlder;
class Zavik_Camera;
class Zavik_MobileButtons;

namespace city {

/// The sizes of what goes into the HUD's slots, in canvas units. A slot decides where it goes.
namespace slot {
inline constexpr theme::Place tool{.size = theme::touchTarget * Vec2(1)};
inline constexpr theme::Place action{.size = Vec2(140)};
inline constexpr theme::Place status{.size = {400, 56}};
inline constexpr theme::Place notice{.size = {880, 76}};
/// Not a slot: over the steering, where the manager slides it. The right one's place comes with `addNitroButton`.
inline constexpr theme::Place leftNitro{theme::anchor::bottomLeft, {52, 380}, Vec2(104)};
}  // namespace slot

/// The HUD. Its slots line their visible children up and never overlap each other or the controls.
struct Hud {
    // Each fills the screen, and shows while the player gets about in that way.
    Object &onFoot, &car, &bike, &helicopter;

    // Up to four small buttons for each, under the top right corner: weapons, dog, drone; the window seat.
    Object &footTools, &carTools, &bikeTools;
    /// Up to three large buttons that come and go, above the right thumb: getting in and out, stunt, bomb.
    Object& actions;
    /// Up to three rows beside the minimap: a timer, a fuel bar, a count of enemies.
    Object& status;
    /// 360 × 44 under the health, for the wanted stars.
    Object& stars;
    /// Lines of news under the stars, of any height. See `addNotice`.
    Object& notices;
    /// 800 × 110, above the speed.
    Object& subtitles;
    /// The canvas for dialogs. The ad breaks wait while any of its children shows.
    Object& panels;
    /// The canvas for what covers all else: fades and cut-scene bars. The ad breaks wait for these too.
    Object& covers;
};

/// A hidden line among the notices. The label's own object is the one to show; it hides after `seconds`, if any.
Label& addNotice(const Hud& hud, std::string name, std::string text = {}, float seconds = 0);

struct Context {
    characters::Player player;
    Hud hud;
    OnFootControls onFootControls;
    Zavik_MobileButtons& carControls;
    Zavik_Camera& carCamera;
    BikeCamera& bikeCamera;
    AIContoller& traffic;

    MyGameManager& hub;
    MyOpenWorldManager& manager;
    DriveVehicle& driveVehicle;
    PlayerMobileHanlder& phone;
};

}  // namespace city
}  // namespace kerb
