// The results of a play. They run on real time.
#pragma once

#include "engine/ui/graphics.h"

namespace kerb {

class Mivo_PlayerHandler;

/// Shows what the play earned, and pays it.
class Mivo_GameOverPanel : public Component {
public:
    Ref<Object> content;
    Ref<Label> totalScore, totalDistance, totalNearMiss, totalOverspeed, totalOppositeDirection, totalDestroyed;
    Ref<Label> totalDistanceMoney, totalNearMissMoney, totalOverspeedMoney, totalOppositeDirectionMoney;
    Ref<Label> totalDestroyedMoney, totalMoney, totalGems;

private:
    void onEnable() override;
    void onDisable() override;
    Routine DisplayResults(Ref<Mivo_PlayerHandler> player);
    /// Returns the coins earned.
    int showEarnings(const Mivo_PlayerHandler& player) const;

    bool isPlayerDead = false;
};

/// Slides its element in from off the panel, and then has the number in it counted up.
class Mivo_ButtonSlideAnimation : public Component {
public:
    enum class SlideFrom { Left, Right, Top, Buttom };

    SlideFrom slideFrom = SlideFrom::Left;
    bool actWhenEnabled = false, playSound = true;
    Ref<Mivo_ButtonSlideAnimation> playWhenThisEnds;
    bool endedAnimation = false;

    void SetOffset();
    void Animate() { actNow = true; }

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

    Ref<UiRect> getRect;
    Vec2 originalPosition;
    bool actNow = false, sliding_ = false;
};

/// Counts the `Label` beside it up from 0.
class Mivo_CountAnimation : public Component {
public:
    bool endedAnimation = false;

    /// Takes the number that the label shows as the one to reach.
    void GetNumber();
    void Count() { actNow = true; }

private:
    void onCreate() override;
    void onFrame() override;

    Ref<Label> text;
    float originalValue = 0, targetValue = 0;  // the one to reach, and the one shown
    bool actNow = false;
};

}  // namespace kerb
