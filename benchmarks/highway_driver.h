#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace kerb {

/// Weaves through the highway's traffic with the keys that a player has, deciding ten times a second.
class HighwayDriver {
public:
    float topSpeed = 135;  // km/h
    bool brushesPast = false, shoots = false;

    /// Call before every frame.
    void drive();

private:
    struct Car {
        Vec2 position, velocity, halfSize;  // across and along the road
    };

    void plan(const Car& own);
    /// Seconds until the car would hit something on its way to that line, and how much it likes the line otherwise.
    std::pair<float, float> foresee(const Car& own, float line) const;

    std::vector<Car> traffic_;
    float line_ = 1.75f;  // the x that it steers for
    float clearFor_ = 0;
    int frame_ = 0;
};

}  // namespace kerb
