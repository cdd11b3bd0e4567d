#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace kerb {

/// How to photograph a model.
struct Shot {
    int width = 512, height = 320;
    Vec3 angles{15, 215, 0};  // of the camera; the default shows a model's front and right side
    float fieldOfView = 25;
    float zoom = 1;            // 1 just fits the model
    bool sky = false;          // or a transparent background
    std::optional<Pose> from;  // for a view within a place, instead of the whole model from outside
};

/// A photograph waiting to be taken.
struct Sitting {
    std::function<void(Object& root)> model;
    Shot shot;
};

/// A picture of the meshes that `model` puts under its root, taken when the picture is first drawn.
/// The model never wakes, so none of its hooks run. An `Atmosphere` in it takes the place of the studio's light.
TexturePtr photograph(std::function<void(Object& root)> model, const Shot& shot = {});

}  // namespace kerb
