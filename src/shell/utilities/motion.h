// Decorations that turn and scroll.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace kerb {

class GenericRotation : public Component {
public:
    Vec3 RotationTransform;   // about its own axes
    float RotationSpeed = 0;  // degrees a second

private:
    void onFrame() override { object().rotate(RotationTransform * RotationSpeed * time::delta()); }
};

class rotationScript : public Component {
public:
    Vec3 rotation{0, 1, 0};  // degrees a second about its own axes

private:
    void onFrame() override { object().rotate(rotation * time::delta()); }
};

/// Slides the texture of its object's renderer, on a material of that renderer's own.
class TextureScroller : public Component {
public:
    float scrollSpeed = 0.5f;  // textures a second

protected:
    explicit TextureScroller(Vec2 direction) : direction_(direction) {}

private:
    void onStart() override;
    void onFrame() override;

    Vec2 direction_;
    MaterialPtr material_;
};

struct OffsetMove : TextureScroller {
    OffsetMove() : TextureScroller({0, 1}) {}
};

struct OffsetMove1 : TextureScroller {
    OffsetMove1() : TextureScroller({1, 0}) {}
};

struct OffsetMover : OffsetMove1 {};

/// Lays objects out in a line along the world's z.
class Positioner : public Component {
public:
    float spacing = 5;
    Ref<Object> Container;
    std::vector<Ref<Object>> Objects;

    /// Puts the container's first child at the head of the line.
    void GetChilds();
    void PositionThem();
};

/// Bends the scene's meshes down towards the horizon.
class WorldCurver : public Component {
public:
    float curveStrength = 0.01f;  // the slope from the camera to a point 100 m off

private:
    void onFrame() override;
};

/// The renderer's material, first copied so that changing it spares everything else that used it.
MaterialPtr ownMaterial(Object& rendered);

}  // namespace kerb
