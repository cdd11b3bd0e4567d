#pragma once

#include "engine/scene/component.h"

namespace kerb {

/// Opens the city's ad-break panels in turn, one for every stretch of play.
class GameplayForcedAdScript : public Component {
public:
    static inline Ref<GameplayForcedAdScript> instance;

    std::vector<Ref<Object>> adBreakPanels;
    float AdAfterTime = 30;  // seconds of play between panels
    bool IsGamePaused = false;
    bool CanShowForceAd = true;  // cleared by whatever must not be interrupted

    /// Starts the count afresh. After a panel has opened, nothing else does.
    void ResetTimer();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onApplicationPause(bool paused) override { onGameBg = paused; }

    float elapsedTime = 0;
    bool counts_ = false;  // there are no ad breaks without ads
    bool onGameBg = false;
    bool isForcedAdPanelActive = false;
    std::size_t currentPanelIndex = 0;
};

}  // namespace kerb
