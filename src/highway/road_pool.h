#pragma once

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "vehicle/highway_link.h"

namespace kerb {

/// An endless road along +z: the pieces that fall behind the camera go to the front.
class Mivo_RoadPooling : public HighwayRoad {
public:
    struct RoadObjects {
        Template roadObject;
    };

    /// Metres. Further out a float is too coarse for smooth motion, so the whole world is moved back by this much.
    static constexpr float farthest = 2048;

    std::vector<RoadObjects> roadObjects;
    int roadAmountInPool = 10;  // copies of each
    Layer asphaltLayer = 0;     // what a piece's length is measured by
    bool animateNow = true;
    std::vector<Ref<Object>> roads;
    /// Road, bodies and camera have been moved by this offset: move any position that you remember.
    Event<Vec3> worldShifted;

private:
    void onCreate() override;
    void onFrame() override;
    float lengthOf(const Object& piece) const;
    void shiftWorld(Vec3 offset);

    Ref<Object> reference;
    std::vector<float> roadLength;  // of each of `roads`
};

}  // namespace kerb
