/*
 * Counts video grants in the preference store and refuses more once the limit is reached, until
 * the window has run out. The window's start is stored with the count, so both outlast a restart.
 */
#include "shell/rewards/daily_video_button.h"

#include "engine/platform/device.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/saved_value.h"
#include "shell/stored_time.h"

namespace kerb {
namespace {

constexpr SavedInt grants{DailyVideoButton::CoinsByVideoCountKey};
constexpr SavedString windowStart{DailyVideoButton::CoinsByVideoTimestampKey};
constexpr std::chrono::hours windowLength{24};

}  // namespace

bool DailyVideoButton::CanShowRewardedVideoAd() {
    if (grants() < MaxDailyVideoCount) return true;
    // Checked only at the full count. An unreadable start falls back to the earliest moment, which
    // is long past, so a new window opens.
    if (device().utcNow() - parsePacked(windowStart()).value_or(earliestMoment) < windowLength) return false;
    ResetVideoCount();
    return true;
}

void DailyVideoButton::AddCoinsByVideoInShop() {
    if (!CanShowRewardedVideoAd()) PopUpMsg->setActive(true);
}

Routine DailyVideoButton::grant() {
    co_await endOfFrame();
    if (MainMenuController::instance) MainMenuController::instance->AddCoinsInVideo();
    IncrementVideoCount();
}

void DailyVideoButton::IncrementVideoCount() {
    // The first grant starts the window, even after a reset.
    if (grants() == 0) windowStart.set(packedText(device().utcNow()));
    grants.add(1);
    prefs::save();
}

void DailyVideoButton::ResetVideoCount() {
    grants.set(0);
    windowStart.set(packedText(device().utcNow()));
    prefs::save();
}

}  // namespace kerb
