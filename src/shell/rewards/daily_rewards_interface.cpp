/*
 * Draws the calendar and turns its buttons into calls on DailyRewards. UpdateUI has the calendar
 * work out its state, then gives each tile its own state and sets the claim button. Each frame
 * moves the clock on and runs CheckTimeDifference, which writes the countdown until it runs out
 * and then calls UpdateUI. A claim raises OnClaimPrize, which starts the coins, before the tiles
 * are refreshed.
 */
#include "shell/rewards/daily_rewards_interface.h"

#include "engine/scene/scenes.h"
#include "shell/rewards/animated_object.h"
#include "shell/utilities/displays.h"

namespace kerb {
namespace {

using enum DailyRewardUI::DailyRewardState;

constexpr float atOnce = 0.0001f, afterTheCoins = 0.75f;  // seconds

}  // namespace

void DailyRewardUI::Initialize() {
    textDay->text = fmt::format("Day {}", day);
    // With 100 and "Coins" this gives "100 Coins", or "100" if names are off. A reward of zero or
    // less shows its unit alone.
    textReward->text =
        reward.reward <= 0 ? reward.unit : std::to_string(reward.reward) + (showRewardName ? " " + reward.unit : "");
    showAtNativeSize(*imageReward, reward.sprite);
}

void DailyRewardUI::waitForRefresh(float delay) {
    // The state is read when the delay ends, so overlapping refreshes all show the latest one.
    callAfter(delay, [this] {
        availableRewardHover_Image->setActive(state == UNCLAIMED_AVAILABLE);
        availableRewardTick_Image->setActive(state == UNCLAIMED_AVAILABLE);
        notAvailableRewardLock_Image->setActive(state == UNCLAIMED_UNAVAILABLE);
        claimedReward_Image->setActive(state == CLAIMED);
    });
}

void DailyRewardsInterface::onCreate() {
    canvas->setActive(false);
    // Needed before onEnable, which subscribes through it.
    dailyRewards = get<DailyRewards>();
}

void DailyRewardsInterface::onEnable() {
    dailyRewards->onClaimPrize.add(*this, &DailyRewardsInterface::OnClaimPrize);
    dailyRewards->onInitialize.add(*this, &DailyRewardsInterface::OnInitialize);
}

void DailyRewardsInterface::onDisable() {
    // The calendar may already be gone when this panel is disabled.
    if (!dailyRewards) return;
    dailyRewards->onClaimPrize.remove(*this);
    dailyRewards->onInitialize.remove(*this);
}

void DailyRewardsInterface::onStart() {
    InitializeDailyRewardsUI();
    buttonClaim->clicked.add(*this, [this] {
        dailyRewards->ClaimPrize();
        UpdateUI(afterTheCoins);
    });
    buttonCloseWindow->clicked.add(*this, [this] { canvas->setActive(false); });
    if (panelDebug) panelDebug->setActive(isDebug);
    bindDebugButtons();
    // OnInitialize also updates, so the tiles come out right whichever component starts first: it
    // finds no tiles if the calendar started before this panel.
    UpdateUI(atOnce);
}

void DailyRewardsInterface::bindDebugButtons() {
    const auto bind = [this](const Ref<Button>& button, std::function<void()> action) {
        if (button) button->clicked.add(*this, std::move(action));
    };
    const auto advance = [this](std::chrono::hours by) {
        // Changes memory only; the offset is stored with the next claim.
        dailyRewards->debugTime += by;
        UpdateUI(atOnce);
    };
    bind(buttonAdvanceDay, [advance] { advance(std::chrono::hours(24)); });
    bind(buttonAdvanceHour, [advance] { advance(std::chrono::hours(1)); });
    bind(buttonReloadScene, [] { scenes::load(scenes::activeName()); });
    bind(buttonReset, [this] {
        dailyRewards->Reset();
        // Reset leaves these fields alone, and CheckRewards does not touch lastRewardTime when the
        // store is empty. With the earliest moment the countdown is below zero, so the next
        // frame's CheckTimeDifference calls UpdateUI, which offers day 1.
        dailyRewards->debugTime = {};
        dailyRewards->lastRewardTime = earliestMoment;
        readyToClaim = false;
    });
}

void DailyRewardsInterface::InitializeDailyRewardsUI() {
    for (int day = 1; day <= int(dailyRewards->rewards.size()); ++day) {
        // Needs at least as many buttons as rewards, or at() throws.
        DailyRewardUI& tile = *dailyRewardsButtons.at(day - 1)->get<DailyRewardUI>();
        tile.day = day;
        tile.reward = dailyRewards->GetReward(day);
        tile.Initialize();
        dailyRewardsUI.push_back(tile);
    }
}

void DailyRewardsInterface::OnInitialize() {
    UpdateUI(atOnce);
    if (dailyRewards->keepOpen || dailyRewards->availableReward > 0) canvas->setActive(true);
    // Comes after the canvas is opened, because a hidden canvas without a menu label gets no
    // countdown text.
    CheckTimeDifference();
}

void DailyRewardsInterface::OnClaimPrize(int day) {
    dailyRewardsButtons.at(day - 1)->get<AnimatedObjectManager>()->SpawnCash();
}

void DailyRewardsInterface::onFrame() {
    dailyRewards->TickTime();
    CheckTimeDifference();
}

// Days may have gone by, and the tile that was on offer may be on offer no more.
void DailyRewardsInterface::onApplicationPause(bool paused) {
    if (paused) return;
    dailyRewards->RefreshTime();
    UpdateUI(atOnce);
}

void DailyRewardsInterface::CheckTimeDifference() {
    if (readyToClaim) return;
    const Ticks left = dailyRewards->GetTimeDifference();
    // After 24 hours CheckRewards offers a day again, so UpdateUI sets readyToClaim and later
    // frames stop at the first line.
    if (left <= Ticks::zero()) return UpdateUI(atOnce);
    if (!canvas->activeSelf() && !textTimeDueMenuButton) return;  // out in the city, where nobody sees it
    textTimeDue->text = fmt::format("Come back in {} for your next reward", GetFormattedTime(left));
    if (textTimeDueMenuButton) textTimeDueMenuButton->text = GetFormattedTime(left);
}

void DailyRewardsInterface::UpdateUI(float delay) {
    dailyRewards->CheckRewards();
    readyToClaim = false;
    for (const Ref<DailyRewardUI>& tile : dailyRewardsUI) {
        // Days count from 1, so an availableReward of 0 matches no tile. With day 3 claimed and
        // day 4 on offer, tiles 1 to 3 are claimed, 4 is available and the rest are locked.
        const bool isToday = tile->day == dailyRewards->availableReward;
        tile->state = isToday                                 ? UNCLAIMED_AVAILABLE
                      : tile->day <= dailyRewards->lastReward ? CLAIMED
                                                              : UNCLAIMED_UNAVAILABLE;
        tile->waitForRefresh(delay);
        readyToClaim |= isToday;
    }
    // Only the tiles' pictures wait for the delay; the button changes now.
    buttonClaim->object().setActive(readyToClaim);
    if (!readyToClaim) return;
    textTimeDue->text = "You can claim your reward!";
    if (textTimeDueMenuButton) textTimeDueMenuButton->text = "Ready";
}

void DailyRewardsInterface::SnapToReward() {
    // A day counted from 1 is also the index of the day after it: lastReward 3 gives index 3, the
    // tile of day 4. The minimum stays on the last tile when all are claimed. There must be at
    // least one tile.
    const int next = std::min(dailyRewards->lastReward, int(dailyRewardsUI.size()) - 1);
    scrollRect->reveal(*dailyRewardsUI.at(next)->get<UiRect>());
}

}  // namespace kerb
