/*
 * Puts a saloon highway car on the test plain and reaches the custom settings.
 */
#pragma once

#include "vehicle/highway_car.h"
#include "vehicle/test_track.h"

namespace kerb {

class HighwayTrack : public TestTrack<Zavik_CarControllerV3_Mivo> {
protected:
    /// `alter` may change the car before it wakes.
    void spawn(const std::function<void()>& alter = [] {}) {
        const Construction construction;
        const HighwayCar built = buildHighwayCar(Object::create("Car"), saloon);
        parts = built;
        car = built.controller;
        // `parts` and `car` are already set, so `alter` can use both.
        alter();
    }

    CustomZavikSettings& settings = *CustomZavikSettings::_Instance();
};

}  // namespace kerb
