#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphics.h"

namespace kerb {

class Camera;

/// Shows its object on the minimap for as long as it is live.
class MapIcon : public Component {
public:
    Sprite sprite;  // none: a plain dot
    Colour colour;
    float size = 36;          // canvas units
    bool staysOnRim = false;  // when its object is out of the map's reach
    std::string meaning;      // for a key to the map, where its sign does not say it

    explicit MapIcon(Sprite sprite = {}, Colour colour = {}) : sprite(std::move(sprite)), colour(colour) {}

private:
    friend class Minimap;

    void onEnable() override;
    void onDisable() override;
    /// Made when first needed.
    Object& badge(Object& parent);

    Ref<Object> badge_;
};

/// A round map in a corner, which opens into a large one. Each is the picture of a camera that looks straight down.
class Minimap : public Component {
public:
    struct View {
        Ref<Object> root;  // shown while this is the map's size
        Ref<Camera> camera;
        Ref<UiRect> picture;
        Ref<Object> icons;  // an unturned element over the picture
    };
    /// Names on the ground that the map cameras see, laid twice half a turn apart; the one that reads upright shows.
    struct Lettering {
        Ref<Object> asLaid, turned;
        Vec2 up;  // where the tops of the letters face as laid, on the plan: x east, y north
        bool turnedShows = false;
    };

    View mini, full;
    std::vector<Lettering> lettering;
    Ref<Object> target;       // the corner map keeps it in the middle
    Ref<Object> targetArrow;  // points up at no roll
    Ref<Object> north;        // rides the corner map's rim
    /// The corner map turns so that the way the player looks is up. Off, its picture is left to be turned by others.
    bool turnsWithCamera = true;
    /// With whether it is now full screen.
    Event<bool> sizeChanged;

    bool fullScreen() const { return fullScreen_; }
    void ToggleSize();

private:
    void onLateFrame() override;
    void follow();
    void placeIcons(const View& view);
    void keepLetteringUpright(const View& view);

    bool fullScreen_ = false;
};

}  // namespace kerb
