// What the player reads while driving.
#pragma once

#include "engine/ui/controls.h"

namespace kerb {

class Mivo_PlayerHandler;

/// Score, speed, distance, timers and the gauge.
class Zavik_UIDashboardDisplay_Mivo : public Component {
public:
    // The parent of each of the last five texts is the plate that holds it.
    Ref<Label> score, speed, distance, highSpeed, oppositeDirection, timeLeft, combo, trafficCombo;
    Ref<Slider> bombSlider, CoolDownFactor;

private:
    /// A plate that slides in from a side while it has something to say. It is clear while the screen's edge cuts it.
    struct Plate {
        Ref<UiRect> rect;
        Ref<CanvasGroup> veil;
        Vec2 home, away;

        Plate() = default;
        Plate(const Label& text, float side);
        void slide(bool shown) const;
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    Routine refresh();
    void showNumbers() const;

    Ref<Mivo_PlayerHandler> handler;
    Plate comboPlate_, trafficComboPlate_, highSpeedPlate_, oppositePlate_;
    Job refreshing_;
};

/// The points of near misses and destroyed cars, which rise and fade. Its first child is their pattern.
class Mivo_DynamicScoreDisplayer : public Component {
public:
    enum class Side { Left, Right, Center };

    float lifeTime = 0.5f;  // seconds before the newest starts to fade

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onFrame() override;
    void display(int score, Side side);

    std::vector<Ref<Label>> scoreTexts;
    std::size_t index = 0;  // of the newest
    float timer = 0;
    Vec2 defPos;
};

}  // namespace kerb
