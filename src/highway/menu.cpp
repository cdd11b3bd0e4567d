/*
 * Drives the highway's menu: browsing levels, starting a level or a police chase, and buying and
 * choosing a car. The level index and the chase flag outlive the scene and tell the next one what
 * to play, while the chosen car goes through `DataHandler`. `carIndex` picks from both the car
 * table and the display copies built from it in the same order, so `CreateCars` must run before a
 * car is shown. Browsing and buying both end in `SpawnCar`, which also refreshes the price and the
 * buttons.
 */
#include "highway/menu.h"

#include "engine/core/numbers.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "highway/assets.h"
#include "highway/game_flow.h"
#include "highway/panel_sounds.h"
#include "shell/data_handler.h"
#include "vehicle/highway_car.h"

namespace kerb {

void Mivo_MainMenuHandler::onCreate() {
    time::setScale(1);
    if (DataHandler::Instance->MasterVolume() == 1) {
        audio::setListenerVolume(1);
        audio::setListenerPaused(false);
    }
    mainMenuSoundtrack =
        playSoundtrack(object(), "Main Menu Soundtrack", Mivo_QuellonProperties::Instance().mainMenuClips, 1);
}

// It opens on the level last chosen, or on the one after it when the player asked for the next level.
void Mivo_MainMenuHandler::onStart() {
    const bool movingOn = std::exchange(*Mivo_GamePlayHandler::Mivo_Levelbasedsystem, false);
    // The flag adds 0 or 1: from index 3 it opens 4, and from 14 it stays at 14.
    UpdateLevelData(*Mivo_levelindex = std::min(*Mivo_levelindex + movingOn, Race_EnvSelection::lastLevel));
    CreateCars();
    showSelectedCar();
}

void Mivo_MainMenuHandler::onFrame() { currency->text = grouped(DataHandler::Instance->Currency()); }

void Mivo_MainMenuHandler::NextLevelindex() {
    UpdateLevelData(*Mivo_levelindex = std::min(*Mivo_levelindex + 1, Race_EnvSelection::lastLevel));
}

void Mivo_MainMenuHandler::PreviousLevelindex() {
    UpdateLevelData(*Mivo_levelindex = std::max(*Mivo_levelindex - 1, 0));
}

void Mivo_MainMenuHandler::UpdateLevelData(int index) {
    constexpr std::array typeNames{"oneway", "twoway", "bombmode", "timetrial"};
    const RaceSelection& level = Race_EnvSelection::instance->Race.at(index);
    levelno->text = std::to_string(index + 1);
    RaceType->text = typeNames.at(int(level.racetype));
    MissionType->text = level.Mission_Statement;
    Levelreward->text = std::to_string(level.levelReward);
    Trackname->text = std::to_string(level.TrafficCars);
    EnvironmentImage->sprite = level.EnvironmentImage;

    // With 3 completed, indices 0 to 3 are open and 4 is the first one locked.
    const bool locked = prefs::getInt(levelsCompletedKey) < index;
    LockImage->setActive(locked);
    StartLevelbtn->setActive(!locked);
}

// Clears the chase flag first, which an earlier `SelectMode` may have left set and which the
// highway scene reads as it is created.
void Mivo_MainMenuHandler::onStartLevel_Mivo() {
    *isPoliceChase = false;
    LoadScene_Mivo(highwayScenes.at(int(Race_EnvSelection::instance->Race.at(*Mivo_levelindex).environment)));
}

void Mivo_MainMenuHandler::LoadScene_Mivo(const std::string& name) {
    loadingScreen->setActive(true);
    scenes::load(name);
}

void Mivo_MainMenuHandler::SelectMode(int index) {
    *isPoliceChase = true;
    prefs::setInt(modeKey, index);
    modeSelectionMainMenu->setActive(false);
    EnableMenu(*sceneSelectionMenu);
}

void Mivo_MainMenuHandler::SelectScene(int buildIndex) {
    EnableMenu(*loadingScreen);
    async = scenes::loadGated(buildIndex);
}

void Mivo_MainMenuHandler::EnableMenu(Object& menu) {
    if (menu.activeSelf()) return menu.setActive(false);
    sceneSelectionMenu->setActive(false);
    loadingScreen->setActive(false);
    menu.setActive(true);
    if (&menu == modsSelectionMenu.get()) BestScores();
}

void Mivo_MainMenuHandler::BestScores() {
    // In the order of the first four `bestScoreKeys`, which the loop uses by position.
    const std::array byMode{bestScoreOneWay, bestScoreTwoWay, bestScoreTimeLeft, bestScoreBomb};
    for (std::size_t mode = 0; mode < byMode.size(); ++mode) {
        byMode[mode]->text = "BEST SCORE\n" + std::to_string(prefs::getInt(Mivo_GamePlayHandler::bestScoreKeys[mode]));
    }
}

void Mivo_MainMenuHandler::QuitGame() { app::quit(); }

void Mivo_MainMenuHandler::CreateCars() {
    for (const Mivo_PlayerCars::Cars& entry : Mivo_PlayerCars::Instance().cars) {
        Object& copy = entry.playerCar.create(carSpawnLocation.position, carSpawnLocation.rotation);
        auto& car = *copy.get<Zavik_CarControllerV3_Mivo>();
        car.canControl = false;
        car.KillEngine();
        car.lowBeamHeadLightsOn = true;
        copy.setActive(false);
        createdCars.push_back(car);
    }
}

// Purchases are found by the car's name, so a renamed car loses its saved ownership.
std::string Mivo_MainMenuHandler::ownedKey() const { return createdCars.at(carIndex)->object().name + "Owned"; }

void Mivo_MainMenuHandler::SpawnCar() {
    const Mivo_PlayerCars::Cars& entry = Mivo_PlayerCars::Instance().cars.at(carIndex);
    // A free car becomes owned the first time it is shown.
    if (entry.price <= 0) prefs::setInt(ownedKey(), 1);
    const bool owned = prefs::getInt(ownedKey()) == 1;
    buyCarButton->getInChildren<Label>(Search::All)->text = owned ? "" : "BUY FOR\n" + std::to_string(entry.price);
    buyCarButton->setActive(!owned);
    selectCarButton->setActive(owned);
    modCarPanel->setActive(owned);
    carName->text = entry.playerCar.name();

    // All are hidden and put back at the spawn pose, so the car shown before cannot stay beside
    // the new one.
    for (const auto& car : createdCars) {
        car->object().setActive(false);
        car->object().setPose(carSpawnLocation);
    }
    currentCar = createdCars.at(carIndex);
    currentCar->object().setActive(true);
}

void Mivo_MainMenuHandler::stepCar(int by) {
    const int count = int(createdCars.size());
    // Adding the count keeps a step back from going negative: from 0 of 5 cars, (0 - 1 + 5) % 5 =
    // 4. An empty list would divide by zero.
    carIndex = (carIndex + by + count) % count;
    SpawnCar();
}

void Mivo_MainMenuHandler::BuyCar() {
    const SavedInt& coins = DataHandler::Instance->Currency;
    const int price = Mivo_PlayerCars::Instance().cars.at(carIndex).price;
    if (coins() < price) return;
    // The price and the ownership are both written before the save, so it stores them together.
    coins.add(-price);
    prefs::setInt(ownedKey(), 1);
    prefs::save();
    SpawnCar();
}

void Mivo_MainMenuHandler::SelectCar() { DataHandler::Instance->SelectedPlayerCarIndex.set(carIndex); }

void Mivo_MainMenuHandler::showSelectedCar() {
    // Drops the car being browsed in favour of the saved choice.
    carIndex = DataHandler::Instance->SelectedPlayerCarIndex.indexBelow(createdCars.size());
    SpawnCar();
}

}  // namespace kerb
