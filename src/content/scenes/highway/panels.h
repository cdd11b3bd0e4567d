// The highway's panels. Each builds itself and hands its elements to the component that runs it.
#pragma once

#include "content/theme/theme.h"

namespace kerb {

class Mivo_GamePlayHandler;
class Mivo_MainMenuHandler;
class Mivo_OptionsHandler;
class Zavik_MobileButtons_Mivo;

namespace highway {

// On the road
/// Read-outs, objectives and controls. Returns the controls.
Zavik_MobileButtons_Mivo& addHud(Mivo_GamePlayHandler& flow, Mivo_OptionsHandler& options, const std::string& briefing);
void addPauseMenu(Object& screen, Mivo_OptionsHandler& options, Zavik_MobileButtons_Mivo& controls);
/// The banners and the earnings.
void addResults(Object& screen, Mivo_GamePlayHandler& flow, int levelReward);

// In the menu
/// Returns its page, which starts hidden, and hides itself before it calls `leave`.
Object& addGarage(Object& screen, Mivo_MainMenuHandler& menu, std::function<void()> leave);

// In both
/// Steering and graphics. With the `controls` of a car at hand, it also offers their steering wheel.
theme::Dialog addOptions(Object& screen, Ref<Zavik_MobileButtons_Mivo> controls = {});
/// Has every button below click even while the listener is paused.
void giveClickSounds(Object& screen);

}  // namespace highway
}  // namespace kerb
