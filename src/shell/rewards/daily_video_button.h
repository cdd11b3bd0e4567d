#pragma once

#include "engine/scene/component.h"

namespace kerb {

/// Holds the coin shop to three grants in the 24 hours from the first.
class DailyVideoButton : public Component {
public:
    static constexpr char CoinsByVideoCountKey[] = "CoinsByVideoCount";
    static constexpr char CoinsByVideoTimestampKey[] = "CoinsByVideoTimestamp";
    static constexpr int MaxDailyVideoCount = 3;

    Ref<Object> PopUpMsg;

    /// Opens a new window if the full one has run out.
    bool CanShowRewardedVideoAd();
    /// Tells the player when the limit is reached.
    void AddCoinsByVideoInShop();
    void AddCoinsInVideo() { run(grant()); }
    void IncrementVideoCount();
    void ResetVideoCount();

private:
    Routine grant();
};

}  // namespace kerb
