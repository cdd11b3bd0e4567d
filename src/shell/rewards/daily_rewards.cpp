/*
 * Decides from the stored time and day of the last claim which day of the calendar can be claimed,
 * pays it, and stores the new claim. InitializeTimer must set the clock and the debug offset
 * before CheckRewards, which needs both, and raises onInitialize last so that listeners find the
 * state ready. CheckRewards reads the store each time, so ClaimPrize writes there first and then
 * calls it. A second component adds each prize to a running total through onClaimPrize.
 */
#include "shell/rewards/daily_rewards.h"

#include "engine/core/log.h"
#include "shell/cash_manager.h"
#include "shell/saved_value.h"

namespace kerb {
namespace {

using std::chrono::duration_cast;
using std::chrono::hours;

constexpr hours oneDay{24};
constexpr int mostDebugHours = 24 * 365 * 1000;  // keeps a damaged store from overflowing the clock

}  // namespace

// Fractions of a second are dropped, and so is the sign of a negative span.
std::string GetFormattedTime(Ticks span) {
    const std::chrono::hh_mm_ss parts(span % oneDay);
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

void DailyRewards::InitializeTimer() {
    InitializeDate();
    LoadDebugTime();
    CheckRewards();
    onInitialize();
}

void DailyRewards::LoadDebugTime() {
    debugTime = hours(std::clamp(prefs::getInt(GetDebugTimeKey()), -mostDebugHours, mostDebugHours));
}

void DailyRewards::onApplicationPause(bool paused) {
    if (paused) return;
    RefreshTime();
    CheckRewards();
}

void DailyRewards::CheckRewards() {
    lastReward = prefs::getInt(GetLastRewardKey());
    const std::string claimedText = prefs::getString(GetLastRewardTimeKey());
    if (claimedText.empty()) {
        availableReward = 1;
        return;
    }

    // A damaged time or day starts the sequence again, rather than stop the calendar or offer a day it lacks.
    const std::optional<Moment> claimedAt = parseIso(claimedText, device().utcOffset());
    if (!claimedAt || lastReward < 0 || lastReward > int(rewards.size())) lastReward = 0;
    if (!claimedAt) {
        availableReward = 1;
        return;
    }

    lastRewardTime = *claimedAt;
    // Cut to whole hours: with day 3 of 7 claimed, 47 hours and 59 minutes give 47 hours, one day,
    // and offer day 4. At 48 hours day 1 is offered again.
    const hours elapsed = duration_cast<hours>(now + debugTime - lastRewardTime);
    log::info(" Last claim was {} hours ago.", elapsed.count());
    const auto days = abs(elapsed) / oneDay;  // a clock set back counts as moved forward
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1 && lastReward < int(rewards.size())) {
        availableReward = lastReward + 1;
        log::info(" Player can claim prize {}", availableReward);
    } else {
        // Also reached a day after the last prize, where the sequence simply begins again.
        availableReward = 1;
        lastReward = 0;
        if (days > 1) log::info(" Prize reset ");
    }
}

void DailyRewards::ClaimPrize() {
    if (availableReward >= 1) {
        const Reward& prize = GetReward(availableReward);
        onClaimPrize(availableReward);
        log::info(" Reward [{} {}] Claimed!", prize.reward, prize.unit);
        CashManager::instance->AddCash(prize.reward, false);
        prefs::setInt(GetLastRewardKey(), availableReward);
        prefs::setString(GetLastRewardTimeKey(), isoText(now + debugTime, device().utcOffset()));
        // The claim time includes this offset. Without it, a claim made 72 hours ahead would read
        // after a restart as 71 hours off, two days, and reset the sequence.
        prefs::setInt(GetDebugTimeKey(), int(duration_cast<hours>(debugTime).count()));
    } else {
        log::error("Error! The player is trying to claim the same reward twice.");
    }
    CheckRewards();
}

// Zero or less once 24 hours have passed.
Ticks DailyRewards::GetTimeDifference() const { return lastRewardTime + oneDay - (now + debugTime); }

// Clears the store only; the fields keep their values.
void DailyRewards::Reset() {
    for (const char* key : {GetLastRewardKey(), GetLastRewardTimeKey(), GetDebugTimeKey()}) prefs::remove(key);
}

void IntegrationDailyRewards::onEnable() {
    DailyRewards::instance().onClaimPrize.add(*this, &IntegrationDailyRewards::count);
}

void IntegrationDailyRewards::onDisable() {
    // Calling instance() here could create a new calendar just to unsubscribe from it.
    if (DailyRewards::_instance) DailyRewards::_instance->onClaimPrize.remove(*this);
}

void IntegrationDailyRewards::count(int day) {
    const Reward& prize = DailyRewards::instance().GetReward(day);
    log::info("{} {}", prize.unit, prize.reward);
    SavedInt{"MY_REWARD_KEY"}.add(prize.reward);
    prefs::save();
}

}  // namespace kerb
