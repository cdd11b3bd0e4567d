// A spray of icons across the interface. It is only for show: it moves no money.
#pragma once

#include "engine/scene/template.h"

namespace kerb {

namespace Utils {
/// Anywhere in the box that has these two corners.
Vec3 GetRandomVector3(Vec3 a, Vec3 b);
}  // namespace Utils

class AnimatedObject : public Component {
public:
    /// Pulls back, tumbles to a pixel and is gone.
    void Fly(Vec2 destination);
};

class AnimatedObjectManager : public Component {
public:
    Template FlyingObjectPrefab;  // carries an `AnimatedObject`
    Ref<Object> SpawnPoint, SpawnPointparent, movePoint;
    int ObjectCount = 0;
    int SpawnRadious = 0;  // canvas units
    Vec2 SpawnDelayRange;  // least and most real seconds between icons

    void SpawnCash() { run(spray()); }

private:
    Routine spray();
};

}  // namespace kerb
