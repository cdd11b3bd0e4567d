#pragma once

#include "engine/ui/controls.h"
#include "shell/rewards/daily_rewards.h"

namespace kerb {

/// One day's tile.
class DailyRewardUI : public Component {
public:
    enum class DailyRewardState { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };

    bool showRewardName = false;
    Ref<Label> textDay, textReward;
    Ref<Image> imageReward;
    Ref<Object> availableRewardHover_Image, availableRewardTick_Image, notAvailableRewardLock_Image,
        claimedReward_Image;

    int day = 0;
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    void Initialize();
    /// Shows `state` after a delay, which lets the coins of a claim leave the tile first.
    void waitForRefresh(float delay);
};

/// The calendar's panel, on the same object as `DailyRewards`.
class DailyRewardsInterface : public Component {
public:
    Ref<Object> canvas;
    std::vector<Ref<Object>> dailyRewardsButtons;  // by day; each has a `DailyRewardUI` and an `AnimatedObjectManager`
    Ref<Button> buttonClaim, buttonCloseWindow;
    Ref<Label> textTimeDue;
    Ref<Label> textTimeDueMenuButton;  // goes with the menu, which sets it again on its return
    Ref<ScrollView> scrollRect;

    // Optional, for trying the calendar out.
    bool isDebug = false;
    Ref<Object> panelDebug;
    Ref<Button> buttonAdvanceDay, buttonAdvanceHour, buttonReset, buttonReloadScene;

    bool readyToClaim = false;

    void UpdateUI(float delay);
    void CheckTimeDifference();
    /// Scrolls to the tile that is next.
    void SnapToReward();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onFrame() override;
    void onApplicationPause(bool paused) override;
    void InitializeDailyRewardsUI();
    void OnInitialize();
    void OnClaimPrize(int day);
    void bindDebugButtons();

    Ref<DailyRewards> dailyRewards;
    std::vector<Ref<DailyRewardUI>> dailyRewardsUI;
};

}  // namespace kerb
