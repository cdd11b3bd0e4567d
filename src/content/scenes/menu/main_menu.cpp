#include "content/scenes/menu/main_menu.h"

#include "content/scenes/menu/menu_parts.h"
#include "content/sounds/music.h"
#include "engine/scene/scenes.h"
#include "highway/game_flow.h"
#include "shell/cash_manager.h"

namespace kerb {

void buildMainMenu() {
    // First, so that its welcome gift is in the balance that the menu starts by showing.
    Object::create("CashManager").add<CashManager>();

    Object& root = Object::create("MainMenuController");
    MainMenuController& controller = root.add<MainMenuController>();
    AudioSource& music = root.add<AudioSource>(sounds::music(sounds::Music::Menu), 0.5f);
    music.loop = music.playOnEnable = true;

    controller.PlayerSpawnpos = menu::buildGarage();
    menu::stockShowroom(controller);

    Object& screen = theme::canvas("Menu");
    Object& dialogs = theme::canvas("Dialogs", theme::order::panels);
    menu::addHomePanel(screen, controller, menu::addAchievements(dialogs, controller));
    menu::addShowroomPanel(screen, controller);
    menu::addDialogs(dialogs, controller);
    controller.loadingPanel = theme::loadingPanel(dialogs);

    // A player who asked for the highway's next level is only passing through.
    if (*Mivo_GamePlayHandler::Mivo_Levelbasedsystem) {
        controller.callAfter(0, [] { scenes::load("HighwayMenu"); });
        controller.loadingPanel->setActive(true);
    }
}

}  // namespace kerb
