// The pieces of the main menu. Each builds itself and hands its elements to the controller.
#pragma once

#include "content/theme/theme.h"
#include "shell/menu/main_menu_controller.h"

namespace kerb {

class DailyRewardsInterface;

namespace menu {

/// The room, its light and the camera. Returns the point on the stand where a vehicle goes.
Object& buildGarage();
/// Furniture and whatever moves, round the walls.
void furnishGarage(Object& garage);
/// The vehicles and their effects.
void stockShowroom(MainMenuController& menu);

/// The calendar outlives the menu, so only the first visit builds it.
DailyRewardsInterface& findOrBuildCalendar(MainMenuController& menu);
/// Returns what opens it.
std::function<void()> addAchievements(Object& screen, MainMenuController& menu);
void addHomePanel(Object& screen, MainMenuController& menu, std::function<void()> openAchievements);
void addShowroomPanel(Object& screen, MainMenuController& menu);
/// Settings, the shop and the questions.
void addDialogs(Object& screen, MainMenuController& menu);

/// The coin balance at the top right, with a button to the shop.
Label& addCoinCounter(Object& panel, MainMenuController& menu);

}  // namespace menu
}  // namespace kerb
