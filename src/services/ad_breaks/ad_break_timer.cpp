/*
 * Counts seconds of play and opens the next ad-break panel when the interval is up. From then on
 * the count stands still until ResetTimer() is called.
 */
#include "services/ad_breaks/ad_break_timer.h"

#include "engine/platform/device.h"
#include "engine/scene/singleton.h"
#include "services/ad_pacing.h"
#include "services/max_ads_manager.h"

namespace kerb {

void GameplayForcedAdScript::onCreate() { claimInstance(instance, *this); }

void GameplayForcedAdScript::onStart() {
    counts_ = bool(MaxAdsManager::Instance);
    if (counts_) AdAfterTime = float(TimerChecker::instance->GamePlayAdInterval);
}

void GameplayForcedAdScript::onFrame() {
    if (!counts_ || isForcedAdPanelActive || IsGamePaused || onGameBg) return;
    elapsedTime += time::delta();
    if (elapsedTime < AdAfterTime) return;
    // A turn that cannot be taken is dropped, so the next try comes a full interval later, not on
    // the next frame.
    if (!device().online() || !CanShowForceAd || adBreakPanels.empty()) return ResetTimer();

    isForcedAdPanelActive = true;
    adBreakPanels[currentPanelIndex]->setActive(true);
    currentPanelIndex = (currentPanelIndex + 1) % adBreakPanels.size();
}

void GameplayForcedAdScript::ResetTimer() {
    elapsedTime = 0;
    isForcedAdPanelActive = false;
}

}  // namespace kerb
