// Small things that follow racers about.
#pragma once

#include "engine/ui/graphics.h"

namespace kerb::Pelto {

class Statistics;

/// A tag over an opponent, with its position, name and distance. The texts stand on `plate`, a rectangle on a
/// canvas of its own, which is kept over this object on the screen.
class RacerName : public Component {
public:
    enum class DisplayMode { OnlyRankAhead, AlwaysDisplay };

    DisplayMode displayMode = DisplayMode::OnlyRankAhead;
    Ref<UiRect> plate;
    Ref<Label> racerPosition, racerName, racerDistance;
    Vec3 positionOffset{0, 1.5f, 0.5f};
    float visibleDistance = 30;
    Ref<Object> target;

    void Initialize();

private:
    void onLateFrame() override;
    float GetDistanceFromPlayer() const;
    bool IsPlayerAhead() const;
    bool isDue() const;
    void Display();

    Ref<Statistics> target_stats, player;
};

/// A racer's mark on the minimap.
class RacerPointer : public Component {
public:
    Ref<Object> target;
    float height = 25;  // over where the racer starts

private:
    void onStart() override;
    void onFrame() override;

    float wantedHeight = 0;
};

/// On the player's vehicle: turns the scene's "WaypointArrow" towards the next route node.
class WaypointArrow : public Component {
public:
    float rotateSpeed = 2;  // per second
    bool show = true;

private:
    void onStart() override;
    void onFrame() override;

    Ref<Object> waypointArrow;
};

}  // namespace kerb::Pelto
