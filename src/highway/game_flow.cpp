/*
 * Runs a play from the scene's load to its way out. Creation picks the mode from the menu's
 * choice, and a short delay after the start the car is spawned; the spawn event fills in `player`
 * and starts a countdown to the controls. Frames check the objectives until a win, a defeat or a
 * death sets `once`, which stops the checks. All three lead to `gameOver`, which `isGameOver_`
 * lets through a single time, and leaving sets both flags to cut off what has not yet begun.
 */
#include "highway/game_flow.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "highway/assets.h"
#include "highway/car_camera.h"
#include "highway/menu.h"
#include "highway/panel_sounds.h"
#include "highway/player.h"
#include "kits/projectiles/gun.h"
#include "shell/data_handler.h"
#include "shell/leave_scene.h"
#include "shell/player_data.h"
#include "vehicle/highway_car.h"

namespace kerb {
namespace {

using Menu = Mivo_MainMenuHandler;
using Mode = Mivo_GamePlayHandler::Mode;

// Seconds
constexpr float spawnDelay = 0.25f, startDelay = 4, silenceAtStart = 0.5f;
constexpr float bannerTime = 1.5f, timeAfterDeath = 1, loadingTime = 7;

constexpr int winsForAchievement = 10;

Mode modeOf(RaceSelection::RaceType type) {
    // In the order of `RaceType`, which differs from that of `Mode`: `bombmode` is 2 but
    // `Mode::Bomb` is 3, so a cast would pick the wrong mode.
    return std::array{Mode::OneWay, Mode::TwoWay, Mode::Bomb, Mode::TimeAttack}.at(int(type));
}

bool soundIsOn() { return DataHandler::Instance->MasterVolume() == 1; }

void storeIfHigher(const char* key, int value) { prefs::setInt(key, std::max(prefs::getInt(key), value)); }

// Level 3 gives 1 << 3 = 8. A level outside 0 to `lastLevel` gives 0, which marks nothing and
// avoids a shift by a negative or oversized count.
int levelBit(int level) { return level >= 0 && level <= Race_EnvSelection::lastLevel ? 1 << level : 0; }

/// Opens the next level when this was the furthest, and says whether the win counts towards the achievement: the
/// furthest level's first win does, and so does the first win of one that was skipped, or skipping would cost it.
bool recordWin(int level) {
    const int completed = prefs::getInt(levelsCompletedKey);
    // With 4 completed, winning level 4 makes it 5, while replaying level 2 leaves the count
    // alone. The count is not raised past `lastLevel` here, so a win of the last level is not the
    // furthest.
    const bool furthest = completed < Race_EnvSelection::lastLevel && completed == level;
    if (furthest) prefs::setInt(levelsCompletedKey, completed + 1);
    const int skipped = prefs::getInt(levelsSkippedKey);
    const bool wasSkipped = level < Race_EnvSelection::lastLevel && (skipped & levelBit(level));
    // The bit goes with the first win, so a second one does not count: with bits 1 and 3 set,
    // winning level 3 turns 10 into 2.
    if (wasSkipped) prefs::setInt(levelsSkippedKey, skipped & ~levelBit(level));
    return furthest || wasSkipped;
}

}  // namespace

Ref<Mivo_GamePlayHandler> Mivo_GamePlayHandler::Instance() {
    if (!current) current = findFirst<Mivo_GamePlayHandler>();
    return dynamic_cast<Mivo_GamePlayHandler*>(current.get());
}

const RaceSelection& Mivo_GamePlayHandler::level() const { return obj->Race.at(*Menu::Mivo_levelindex); }

Ref<CarController> Mivo_GamePlayHandler::playerCar() const { return player ? player->carController : nullptr; }

void Mivo_GamePlayHandler::onCreate() {
    current = this;
    time::setScale(1);
    // Starts silent so that `fadeListenerIn` has something to raise.
    if (soundIsOn()) audio::setListenerVolume(0);
    audio::setListenerPaused(false);
    obj = Race_EnvSelection::instance ? Race_EnvSelection::instance : findFirst<Race_EnvSelection>();
    gameplaySoundtrack =
        playSoundtrack(object(), "GamePlay Soundtrack", Mivo_QuellonProperties::Instance().gameplayClips, 0.35f);

    if (*Menu::isPoliceChase) {
        mode = Mode::PoliceChase;
        PoliceCar->setActive(true);
        camerachangebtn->setActive(false);
        return;
    }
    mode = modeOf(level().racetype);
    showObjectives();
}

void Mivo_GamePlayHandler::onEnable() {
    Mivo_PlayerHandler::OnPlayerSpawned->add(*this, [this](Mivo_PlayerHandler& spawned) {
        player = spawned;
        // A countdown from an earlier spawn would otherwise hand over the controls too soon.
        startDelay_.stop();
        startDelay_ = run(holdControls());
    });
    Mivo_PlayerHandler::OnPlayerDied->add(*this, [this](Mivo_PlayerHandler&) {
        once = true;
        run(gameOver(timeAfterDeath));
    });

    // It stays so for later levels that name no speed of their own.
    int& highSpeed = Mivo_QuellonProperties::Instance()._minimumSpeedForHighSpeed;
    if (level().TopSpeed > 0) highSpeed = level().TopSpeed;
    // Comes second, so it wins when a level sets both speeds.
    if (level().Dont_BelowSpeed > 0) highSpeed = level().Dont_BelowSpeed;
}

void Mivo_GamePlayHandler::onDisable() {
    Mivo_PlayerHandler::OnPlayerSpawned->remove(*this);
    Mivo_PlayerHandler::OnPlayerDied->remove(*this);
}

// No other scene expects to begin frozen or silent.
void Mivo_GamePlayHandler::onDestroy() {
    time::setScale(1);
    audio::setListenerPaused(false);
    if (DataHandler::Instance && soundIsOn()) audio::setListenerVolume(1);
}

void Mivo_GamePlayHandler::onStart() {
    for (const char* key : {"ResumeCounter", "ShowRateUs"}) {
        if (!prefs::has(key)) prefs::setInt(key, 1);
    }
    gameplayCanvas->setEnabled(true);
    callAfter(spawnDelay, [this] { spawnCar(); });
}

void Mivo_GamePlayHandler::spawnCar() {
    const auto& cars = Mivo_PlayerCars::Instance().cars;
    const int selectedCarIndex = DataHandler::Instance->SelectedPlayerCarIndex.indexBelow(cars.size());
    // The spawn event must have set `player` by the time this returns, as the lines below use it.
    Object& car = cars.at(selectedCarIndex).playerCar.create(spawnLocation);
    car.get<RigidBody>()->setVelocity(axis::forward * minimumSpeed / 1.75f);
    player->carController->lowBeamHeadLightsOn = needsHeadlights();
    player->carController->GetControllerType();

    gunhandle = car.getAllInChildren<Gun>(Search::All);
    for (const Ref<Gun>& gun : gunhandle) gun->object().setActive(level().shootCars > 0);
}

Routine Mivo_GamePlayHandler::holdControls() {
    gameStarted = player->carController->canControl = false;
    co_await seconds(startDelay);
    gameStarted = player->carController->canControl = true;
}

void Mivo_GamePlayHandler::onFrame() {
    fadeListenerIn();
    // Before the spawn `gunhandle` is empty, so `fireGuns` does not reach for a missing player.
    if (isFire && !isGameOver_) fireGuns();
    if (mode == Mode::PoliceChase || !player) return;
    updateObjectives();
    checkMission();
}

void Mivo_GamePlayHandler::fadeListenerIn() const {
    if (audio::listenerVolume() >= 1 || paused || time::sinceSceneLoad() <= silenceAtStart || !soundIsOn()) return;
    // A full rise from 0 takes one second, so the sound is whole about 1.5 seconds after the load.
    audio::setListenerVolume(moveTowards(audio::listenerVolume(), 1, time::delta()));
}

void Mivo_GamePlayHandler::fireGuns() const {
    // Level, however the car pitches.
    for (const Ref<Gun>& gun : gunhandle)
        gun->fireAt(gun->position() + flattened(player->object().forward()) * gun->range);
}

void Mivo_GamePlayHandler::Paused() {
    paused = !paused;
    paused ? (*OnPaused)() : (*OnResumed)();
}

void Mivo_GamePlayHandler::checkMission() {
    if (once) return;
    // Tested before the clock, so meeting the objectives in the very frame that time runs out is a
    // win.
    if (objectivesMet()) {
        once = isComplete = true;
        run(completeLevel());
    } else if (level().timeWithKm > 0 && player->timeWithKM() >= float(level().timeWithKm)) {
        // `once` must still be false here, since the call sets it itself and does nothing if it
        // finds it set.
        LevelFAilecustom(resultDelay);
    }
}

Routine Mivo_GamePlayHandler::completeLevel() {
    co_await seconds(resultDelay);
    LevelCompleteBar->setActive(true);
    Nextbtns->setActive(true);
    // The camera holds still from here, as it does without a car.
    Mivo_camera->playerCar = nullptr;

    if (recordWin(*Menu::Mivo_levelindex)) DataHandler::Instance->Win10TimesHighwayRaceMode.raise(winsForAchievement);
    Pelto::PlayerData::AddCurrency(level().levelReward);
    prefs::save();
    run(gameOver(bannerTime));
}

void Mivo_GamePlayHandler::LevelFAilecustom(float delay) {
    if (!std::exchange(once, true)) run(failLevel(delay));
}

Routine Mivo_GamePlayHandler::failLevel(float delay) {
    co_await seconds(delay);
    Levelfailedbar->setActive(true);
    skiplevelbtn->setActive(true);
    log::info("Level Failed");
    run(gameOver(bannerTime));
}

Routine Mivo_GamePlayHandler::gameOver(float realDelay) {
    // A death during the wait for a result can get here first; the later call then ends at once,
    // so the score and the play count are stored a single time.
    if (std::exchange(isGameOver_, true)) co_return;
    gameplayCanvas->setEnabled(false);
    co_await realSeconds(realDelay);

    LevelCompleteBar->setActive(false);
    Levelfailedbar->setActive(false);
    storeIfHigher(bestScoreKeys.at(int(mode)), int(player->score));
    SavedInt{"TotalPlayedCount"}.add(1);
    player->OnGameOver();
    audio::setListenerPaused(true);
}

void Mivo_GamePlayHandler::leaveFor(std::string scene) {
    if (leaving_.running()) return;
    // A play that was left from the pause menu runs on behind the loading panel, where nothing may come of it.
    once = isGameOver_ = true;
    if (player) player->setEnabled(false);
    leaving_ = run(leaveBehind(loadingPanel, realSeconds(loadingTime), std::move(scene)));
}

void Mivo_GamePlayHandler::RestartGame() { leaveFor(scenes::activeName()); }

void Mivo_GamePlayHandler::MainMenu() { leaveFor("MainMenu_Scene"); }

void Mivo_GamePlayHandler::Mivo_NextLevel() {
    *Mivo_Levelbasedsystem = true;
    MainMenu();
}

void Mivo_GamePlayHandler::Skip_level_onsuccess() {
    const int level = *Menu::Mivo_levelindex;
    // Compared before the count is raised below. With 4 completed, skipping level 4 sets bit 4,
    // makes the count 5, and the menu moves on to level 5; a level below the count gets no bit.
    if (level >= prefs::getInt(levelsCompletedKey))
        prefs::setInt(levelsSkippedKey, prefs::getInt(levelsSkippedKey) | levelBit(level));
    storeIfHigher(levelsCompletedKey, level + 1);
    Mivo_NextLevel();
}

}  // namespace kerb
