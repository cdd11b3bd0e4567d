// Small components for panels and buttons that have to do with ads.
#pragma once

#include "engine/ui/graphics.h"

namespace kerb {

/// Shows the medium rectangle, in place of the left banner, while its panel is open.
class NativeBannerAdSCript : public Component {
    void onEnable() override;
    void onDisable() override;
};

/// Closes its object a moment after it opens.
class DisablePanel : public Component {
public:
    float disableTime = 2;  // real seconds

private:
    void onEnable() override { run(closeLater()); }
    Routine closeLater();
};

/// Cycles the pictures of a button that offers a rewarded ad.
class RewardedBuyButtonSpritesHandler : public Component {
public:
    Ref<Image> rewardedBuyButtonImage;
    std::vector<Sprite> rewardedBuyButtonSprites;
    float waitTimeToChangeSprite = 0;  // seconds

private:
    void onEnable() override { run(cycle()); }
    void onDisable() override { stopRoutines(); }
    Routine cycle();

    std::size_t currentSpriteIndex = 0;
};

enum class ADToShow { Banner, RectBanner };

class ShowAD : public Component {
public:
    ADToShow _adToShow = ADToShow::Banner;

private:
    void onEnable() override;
};

class MRECHandler : public Component {};
class MrecHandler : public Component {};
class ShowAdOnVehicleSelection : public Component {};

}  // namespace kerb
