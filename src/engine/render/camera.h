#pragma once

#include <optional>

#include "engine/render/listed.h"
#include "engine/render/texture.h"

namespace kerb {

/// Looks along its object's forward axis. Cameras draw in order of `depth`, and one that a later camera
/// covers whole is skipped.
class Camera : public Listed<Camera> {
public:
    enum class Clear { Sky, Colour, DepthOnly };

    /// Whole-picture effects; each costs nothing at 0.
    struct Filters {
        float greyscale = 0;
        float bloom = 0;
        float shake = 0;  // share of the picture's height
    };

    float fieldOfView = 60;  // vertical
    float nearClip = 0.3f, farClip = 600;
    float magnification = 1;  // of a zoomed lens: levels of detail are picked as if things were that much nearer
    bool orthographic = false;
    float orthographicSize = 5;  // half the height, metres
    int depth = 0;
    Rect viewport{{0, 0}, {1, 1}};
    LayerMask sees = LayerMask::all();
    Clear clear = Clear::Sky;
    Colour background = colours::black;
    TexturePtr target;      // none: the screen. A target is redrawn only while something shows it
    bool mirrored = false;  // left to right, as in a rear-view mirror
    /// Draws the world reflected in this plane (normal, offset) and clipped to its front.
    std::optional<Vec4> reflectionPlane;
    bool shadows = true, fog = true;
    Filters filters;

    /// The live perspective camera that the player is looking through, if any.
    static Ref<Camera> main();

    float aspect() const;
    /// x and y in 0..1 across the view, z in metres ahead.
    Vec3 worldToViewport(Vec3 point) const;
    /// x and y in pixels.
    Vec3 worldToScreen(Vec3 point) const;
    Ray viewportRay(Vec2 point) const;
    bool canSee(const Bounds& bounds) const;

    /// From the camera's own space to the clip cube, for a picture of that width over height.
    Mat4 projection(float aspect) const;

private:
    Mat4 worldToView() const;
};

}  // namespace kerb
