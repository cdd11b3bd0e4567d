#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace kerb {

/// A ribbon through points in the world.
class LineRenderer : public EngineComponent {
public:
    std::vector<Vec3> points;
    float startWidth = 0.1f, endWidth = 0.1f;
    Colour startColour, endColour;
    bool liesFlat = false;  // faces up instead of the camera
    MaterialPtr material;   // none: unlit and translucent. A texture's u runs along it, in metres
};

/// A ribbon that its object leaves behind.
class TrailRenderer : public LineRenderer {
public:
    float lifetime = 0.5f;  // seconds
    bool emitting = true;

    void clear();
};

}  // namespace kerb
