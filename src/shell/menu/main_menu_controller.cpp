/*
 * Runs the main menu: it loads the wallet and unlock flags, opens the showroom, restores sound and
 * quality, and then answers the buttons. UpdateUI derives the main panels from the state, so a
 * method sets the state first and calls it after. Pop-ups are switched directly instead. Starting
 * play saves the chosen vehicle and the session count, shows the loading panel and loads the next
 * scene through the gated loader. Calls to the ads manager are skipped when there is none.
 */
#include "shell/menu/main_menu_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/numbers.h"
#include "engine/platform/device.h"
#include "engine/render/quality.h"
#include "engine/scene/singleton.h"
#include "services/max_ads_manager.h"
#include "shell/data_handler.h"
#include "shell/leave_scene.h"
#include "shell/player_data.h"

namespace kerb {
namespace {

constexpr float bannerDelay = 1, loadingTime = 3;  // seconds
constexpr int modestMemory = 4096;                 // MB; a device with no more starts on medium quality

DataHandler& store() { return *DataHandler::Instance; }
Ref<MaxAdsManager> ads() { return MaxAdsManager::Instance; }

void applyQuality(int level) { quality::setLevel(quality::Level(std::clamp(level, 0, int(quality::Level::High)))); }

}  // namespace

void MainMenuController::onCreate() {
    time::setScale(1);
    claimInstance(instance, *this);
    store().RivalType.set(1);
    if (ads()) ads()->isSplashScreen = false;
}

void MainMenuController::onEnable() {
    callAfter(bannerDelay, [this] { ShowBannerAfterSplash(); });
}

void MainMenuController::ShowBannerAfterSplash() {
    if (!ads()) return;
    ads()->ShowMaxLeftBanner();
    ads()->ShowMaxRightBanner();
}

void MainMenuController::onStart() {
    LoadValues();
    openShowroom();
    setSoundUIOnStart();
    LoadQualitySetting();
    if (ads()) ads()->CallingFireBaseEvent("main_menu_started");
}

// Must run before openShowroom, which draws the lock icons and the price line from the unlocked
// flags filled in here.
void MainMenuController::LoadValues() {
    Pelto::PlayerData::LoadCurrency();
    CheckForUnlockedVehicles();
}

void MainMenuController::onFrame() {
    // Covers an empty showroom, where onShow would throw; the cast makes a negative index huge, so
    // that is caught too.
    if (std::size_t(vehicleIndex) >= menuVehicles->size()) return;
    easeStatBars();
    turnVehicle();
}

// Panels

void MainMenuController::UpdateCurrency() {
    for (const Ref<Label>& text : {playerCurrency, playerCurrencyDailyReward, playerCurrencyVehicleSelection}) {
        if (text) text->text = grouped(store().Currency());
    }
    if (playerDiamondsEarned) playerDiamondsEarned->text = grouped(store().DiamondsEarned());
}

void MainMenuController::UpdateUI() {
    UpdateCurrency();
    mainPanel->setActive(state == State::Main);
    vehicleSelectPanel->setActive(state == State::VehicleSelect);
    settingsPanel->setActive(state == State::Settings);
    loadingPanel->setActive(state == State::Loading);
    if (state == State::VehicleSelect) refreshVehiclePanel();
    if (state == State::Main || state == State::Loading) itemPrice->object().parent()->setActive(false);
}

void MainMenuController::VehicleSelectionScene() {
    state = State::VehicleSelect;
    UpdateUI();
}

void MainMenuController::BackFromVehicleSelectionScene() {
    state = State::Main;
    // A vehicle that is not the player's does not stay on the stand.
    if (!onShow().unlocked) {
        // The state is already Main, so the UpdateUI inside CycleVehicles does not bring the
        // selection panel back. The index is the one that startPlay saved.
        vehicleIndex = store().SelectedPlayerCarIndex.indexBelow(menuVehicles->size());
        CycleVehicles();
        initializeVehicleClass();
    }
    UpdateUI();
}

void MainMenuController::Settings() {
    mainPanel->setActive(false);
    settingsPanel->setActive(true);
}

void MainMenuController::dismiss(Object& panel) {
    state = State::Main;
    panel.setActive(false);
}

void MainMenuController::Yes() { app::quit(); }

void MainMenuController::ShowRateUsPanelOnStart() {
    if (isShowRateUsPanel || !ShouldShowRateUs(prefs::getInt(SessionCountKey))) return;
    isShowRateUsPanel = true;
    RateUsPannel();
}

// startPlay adds to the count, so a player who has not yet started a game is not asked. Declining
// sets no flag, so the question can come back on a later visit.
bool MainMenuController::ShouldShowRateUs(int sessionCount) {
    return sessionCount > 0 && prefs::getInt(RateUsDoneKey) == 0;
}

void MainMenuController::Yes_rateus() {
    dismiss(*RateUSPanel);
    prefs::setInt(RateUsDoneKey, 1);
    prefs::save();
    Rateus();
}

void MainMenuController::Rateus() {
    if (ads()) ads()->OpenRateUs();
}

void MainMenuController::Yes_privacy() {
    dismiss(*PrivacyPolicyPanel);
    Privacy();
}

void MainMenuController::Privacy() {
    if (ads()) ads()->OpenPrivacyPolicy();
}

void MainMenuController::more() {
    MoreGamesPanel->setActive(false);
    if (ads()) ads()->OpenMoreGames();
}

// Settings

void MainMenuController::setSoundUIOnStart() {
    isMuted = store().MasterVolume() == 1;
    SoundButton->sprite = ONOFFSounds[isMuted ? 0 : 1];
    audio::setListenerVolume(clamp01(store().MasterVolume()));
}

// isMuted tells that the sound is on, so the toggle writes the opposite: at volume 1 it is true, 0
// is saved, and the reload makes it false and shows picture 1.
void MainMenuController::SetMasterVol() {
    store().MasterVolume.set(isMuted ? 0 : 1);
    setSoundUIOnStart();
}

void MainMenuController::LoadQualitySetting() {
    // The memory test gives only the default for when nothing is saved: 4096 MB gives 1, 4097
    // gives 2. setQuality then saves the result, so later visits read it from the preferences.
    qualityDropDown->setValue(prefs::getInt(qualityPrefKey, device().memoryMegabytes() <= modestMemory ? 1 : 2));
    setQuality();
}

void MainMenuController::setQuality() {
    OnQualityChanged(qualityDropDown->value());
    applyQuality(qualityDropDown->value());
}

void MainMenuController::OnQualityChanged(int index) {
    prefs::setInt(qualityPrefKey, index);
    prefs::save();
}

void MainMenuController::SetGraphicsQuality(int level) {
    applyQuality(level);
    store().GraphicLevel.set(level);
}

// Play and rewards

void MainMenuController::NexttoVehicleSelection() {
    store().PlayerVehicle.set(onShow().resourceName);
    store().SelectedVehicleForOpenWorld.set(vehicleIndex);
    store().ModeCheck.set(1);
    if (ads()) ads()->ShowMaxInterstitialAd();
    run(startPlay());
}

Routine MainMenuController::startPlay() {
    loadingPanel->setActive(true);
    store().SelectedPlayerCarIndex.set(vehicleIndex);
    // Counted and saved before the wait, so closing the app on the loading panel loses neither the
    // session nor the choice of vehicle.
    SavedInt{SessionCountKey}.add(1);
    prefs::save();
    co_await seconds(loadingTime);

    const bool knowsTheGame = store().IsTutorialCompleted() == 1;
    if (!knowsTheGame && ads()) {
        ads()->HideMaxLeftBanner();
        ads()->HideMaxRightBanner();
    }
    co_await loadWhenReady(knowsTheGame ? "OpenWorld_Scene" : "Tutorial_Scene");
}

Routine MainMenuController::payForVideo() {
    co_await endOfFrame();
    store().Currency.add(coinsForAVideo);
    UpdateCurrency();
}

void MainMenuController::RewardCoins(int coins) {
    // Goes through PlayerData so that its copy of the balance follows the store.
    Pelto::PlayerData::AddCurrency(coins);
    prefs::save();
    UpdateUI();
}

void MainMenuController::RewardVehicle(int index) {
    // Unlike celebrateUnlock, this neither counts towards the achievement nor plays the effects.
    unlock(index);
    UpdateUI();
}

}  // namespace kerb
