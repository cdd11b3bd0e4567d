// The small components of the highway's scenes.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace kerb {

class Light;
class MeshRenderer;
class Projector;

/// A trigger along the road's edge that eases the player's car off the barrier before it can snag.
class Mivo_BarrierCollisionProtector : public Component {
public:
    enum class CollisionSide { Left, Right };

    CollisionSide collisionSide = CollisionSide::Left;

private:
    void onTriggerStay(Collider& other) override;
};

/// Makes the `Projector` beside it the pool of the headlight above it.
class Mivo_HeadlightProjector : public Component {
    void onStart() override;
    void onFrame() override;

    Ref<Projector> projector;
    Ref<Light> headlight;
    float strength_ = 0;
};

/// Gives the flare beside it the colour and the brightness of the light above it.
class Mivo_LensFlare : public Component {
    void onStart() override;
    void onFrame() override;

    Ref<Light> parentLight;
    Ref<MeshRenderer> flare;
};

/// Keeps a blob shadow flat and in line with its parent.
class Mivo_ShadowRotConst : public Component {
    void onFrame() override { object().setAngles({90, object().parent()->angles().y, 0}); }
};

/// Has some materials reflect the scene's sky.
class Mivo_ReflectiveShaderSwitcher : public Component {
public:
    std::vector<MaterialPtr> reflectiveMaterials;
    float reflectionIntensity = 1;

private:
    void onStart() override;
};

/// Keeps its element on the screen just beside the highway's car.
class Mivo_Viewport : public Component {
public:
    Ref<Object> target;
    bool leftSide = false;

private:
    void onLateFrame() override;
};

/// The first one lasts for the run.
class Mivo_Watermark : public Component {
    static inline Ref<Mivo_Watermark> instance;

    void onCreate() override;
};

/// A mark that is not to be seen in play.
class Waypoint : public Component {
    void onStart() override;
};

class ObjectSpawner : public Component {};

struct Mivo_GetBounds {
    /// The middle of all the meshes at and below an object; the origin when there are none.
    static Vec3 GetBoundsCenter(const Object& object);
};

struct Mivo_BoundsExtension {
    /// Whether `bounds` holds the point of `other` that is closest to the object.
    static bool ContainBounds(const Object& object, const Bounds& bounds, const Bounds& other) {
        return bounds.contains(other.closestPoint(object.position()));
    }
};

}  // namespace kerb
