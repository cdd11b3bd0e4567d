#pragma once

#include "engine/audio/audio_source.h"
#include "engine/time/easing.h"
#include "engine/ui/controls.h"

namespace kerb {

/// A reward for watching an ad, and a way to decline it. Time stands still until the player has chosen.
class AdBreakPanel : public Component {
public:
    Ref<Button> claimRewardButton, laterButton;

protected:
    /// In five whole shares, each a flying icon.
    static void payCash(int amount);
    void close() { object().setActive(false); }

private:
    void onEnable() final;
    void onDisable() final;
    void LaterButtonClick();
    void onWatched();
    void releaseTime();

    virtual void makeOffer() = 0;
    virtual Routine giveReward() = 0;

    bool holdsTime_ = false;
};

/// Offers one of the locked class C cars.
class ForcedAdCarsPanelHandler : public AdBreakPanel {
public:
    std::vector<std::string> carNames{"Audi Class C",           "Porsche Class C", "Prado Class C",
                                      "Audi Old Model Class C", "Ferrari Class C", "Bugatti Canturs Class C",
                                      "Rivo Class C",           "Camaro Class C",  "Ladybug Class C"};
    std::vector<Sprite> carSprites;  // one for each name
    std::string forcedAdCarDescription, vehicleUnlockSuccessMessage;
    Ref<Label> descriptionText;
    Ref<Image> carImage;
    Ref<AudioSource> vehiclePanelAudioSource;
    ClipPtr vehicleRewardAudioClip;

private:
    void makeOffer() override;
    Routine giveReward() override;
    void showButtons(bool shown);
    void handOver();

    int selectedCarIndex = -1;
};

/// Offers a random sum.
class ForcedAdCashPanelHandler : public AdBreakPanel {
public:
    Ref<Label> rewardText;
    int minReward = 2000, maxReward = 5000;

private:
    void makeOffer() override;
    Routine giveReward() override;

    int rewardAmount = 0;
};

/// Offers a spin of a strip of prizes under a pointer.
class ForcedAdSpinPanelHandler : public AdBreakPanel {
public:
    Ref<ScrollView> scrollRect;
    Ref<UiRect> knob;
    std::vector<Ref<UiRect>> rewardItems;
    std::vector<Ref<Label>> cashAmountText;  // one for each prize,
    std::vector<int> rewardCashValues;       // as are these
    Ref<AudioSource> spinPanelAudioSource;
    int loopCount = 3;
    float loopSpeed = 0.3f, finalSpinDuration = 2.5f;  // seconds
    Ease finalEase = Ease::OutQuart;

private:
    void onStart() override;
    void makeOffer() override;
    Routine giveReward() override;
    void lockButtons(bool locked);
    /// Units from the knob to a prize, positive to the right.
    float offsetFromKnob(int prize) const;
    std::optional<int> prizeUnderKnob() const;

    bool isSpinning = false;
};

}  // namespace kerb
