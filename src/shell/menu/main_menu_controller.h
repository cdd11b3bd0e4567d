#pragma once

#include "engine/core/run_state.h"
#include "engine/ui/controls.h"

namespace kerb {

class AudioSource;

/// One vehicle of the showroom.
struct MenuVehicle {
    std::string name;        // also the stem of its unlock key
    float VehicleSpeed = 0;  // km/h
    std::string resourceName;
    Ref<Object> vehicle;
    int price = 0;
    bool unlocked = false;                       // set it for those that the player starts with
    float speed = 0, handling = 0, braking = 0;  // 0..1
};

/// The hub between runs: its panels and settings, the showroom, and the way into the game.
class MainMenuController : public Component {
public:
    enum class State { Main, VehicleSelect, Settings, Loading };

    static constexpr char SessionCountKey[] = "SessionCount", RateUsDoneKey[] = "RateUsDone";
    static constexpr int coinsForAVideo = 1000;
    /// The index at which each class tab begins.
    static constexpr std::array classStarts{0, 11, 20};

    static inline Ref<MainMenuController> instance;
    /// The showroom of the present menu or the last; races read it after the menu is gone. Empty before the first.
    static inline RunLocal<std::vector<MenuVehicle>> menuVehicles;

    State state = State::Main;
    int vehicleIndex = 0;  // of the one on show

    // Panels
    Ref<Object> mainPanel, vehicleSelectPanel, settingsPanel, loadingPanel;
    Ref<Object> promptPanel, VisitShopPanel, shop_panel;
    Ref<Object> ExitPanel, RateUSPanel, PrivacyPolicyPanel, MoreGamesPanel;
    Ref<Label> playerCurrency, playerCurrencyDailyReward, playerCurrencyVehicleSelection,
        playerDiamondsEarned;  // optional

    void UpdateUI();
    void UpdateCurrency();
    void VehicleSelectionScene();
    void BackFromVehicleSelectionScene();
    void Settings();
    void OpenShop() { shop_panel->setActive(true); }
    void CloseShop() { shop_panel->setActive(false); }

    void ExitPannel() { ExitPanel->setActive(true); }
    void Yes();
    void No() { dismiss(*ExitPanel); }

    void RateUsPannel() { RateUSPanel->setActive(true); }
    /// At most once a visit to the menu.
    void ShowRateUsPanelOnStart();
    static bool ShouldShowRateUs(int sessionCount);
    void Yes_rateus();
    void No_rateus() { dismiss(*RateUSPanel); }
    void Rateus();

    void PrivacyPannel() { PrivacyPolicyPanel->setActive(true); }
    void Yes_privacy();
    void No_privacy() { dismiss(*PrivacyPolicyPanel); }
    void Privacy();

    void ShowMoreGamesPanel() { MoreGamesPanel->setActive(true); }
    void HideMoreGames() { dismiss(*MoreGamesPanel); }
    void more();

    // Settings
    Ref<Image> SoundButton;
    std::array<Sprite, 2> ONOFFSounds;
    Ref<Dropdown> qualityDropDown;
    std::string qualityPrefKey = "QualitySetting";

    void SetMasterVol();
    /// Saves and applies the drop-down's choice.
    void setQuality();
    /// Only saves.
    void OnQualityChanged(int index);
    void SetGraphicsQuality(int level);

    // Play and rewards
    /// Takes the vehicle on show into the city, by way of the tutorial the first time.
    void NexttoVehicleSelection();
    void AddCoinsInVideo() { run(payForVideo()); }
    void RewardCoins(int coins);
    void RewardVehicle(int index);

    // Showroom
    std::vector<Ref<Object>> MenuVehiclesLockIcon, CarsbtnHighlighters;  // by vehicle
    std::vector<Ref<Button>> vehicleClassSelection_Btns;                 // by tab, like the next three
    std::vector<Ref<Object>> vehicleClasses, vehicleClassSelectButtonsParents, vehicleClassSelection_SelectedImage;
    Ref<Label> vehicleName, Vehiclespeed;
    Ref<Label> itemPrice;  // its parent is the whole price line
    Ref<Button> selectVehicleButton, buyVehicleButton, BuyVehicleOnAD;
    Ref<Object> wreckedNote;              // optional: says why none of the three is there
    Ref<Image> speed, handling, braking;  // optional
    Ref<Label> promptText;
    Ref<Button> accept, cancel;
    Ref<Object> PlayerSpawnpos;
    Ref<Object> novafire_particle;  // greets each vehicle
    Ref<Object> BuyParticle;        // celebrates an unlock, with its sound
    Ref<AudioSource> OnCarSelectSound;
    bool autoRotateVehicles = true, rotateVehicleByDrag = true;
    float rotateSpeed = 5;  // degrees a second
    float rotateDir = 1;

    void SelectVehicleNewWay(int index);
    void selectVehicleClass(int tab);
    void Buy();
    void BuyVehicleOnAd();
    void AcceptPrompt();
    void ClosePromptPanel();
    void StopDelayInNovaFireCoroutine() { novaFireCoroutine.stop(); }

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    void LoadValues();
    void dismiss(Object& panel);
    void ShowBannerAfterSplash();
    void setSoundUIOnStart();
    void LoadQualitySetting();
    Routine startPlay();
    Routine payForVideo();

    MenuVehicle& onShow() const { return menuVehicles->at(vehicleIndex); }
    void openShowroom();
    void CheckForUnlockedVehicles();
    void CheckLocksOfVehiclesAtStart();
    void CycleVehicles();
    void initializeVehicleClass();
    void refreshVehiclePanel();
    void easeStatBars();
    void turnVehicle();
    Routine greetVehicle();
    Routine VehicleReward(int index);
    void unlock(int index);
    void celebrateUnlock(int index);

    bool isMuted = false;  // true while the sound is ON
    bool isShowRateUsPanel = false;
    bool _autoRotate = false;
    bool raycastTarget = false;  // the press began on the model
    Job novaFireCoroutine;
    std::optional<int> offeredIndex_;  // the vehicle that the purchase prompt is about
};

}  // namespace kerb
