/*
 * Works out where cars can stand in the car parks and before the police station.
 */
#include "content/scenes/city/city_sites.h"

namespace kerb::city::sites {

std::vector<Pose> baysOf(const Rect& carPark) {
    constexpr float aisle = 10, endRoom = 11;  // metres
    std::vector<Pose> bays;
    // Two rows meet nose to nose at each spine, with an aisle on either side. The town car park
    // fits three spines of 15 pairs, 90 bays; the market's fits one.
    for (float spine = carPark.min.y + aisle + baySize.y; spine + baySize.y < carPark.max.y;
         spine += aisle + 2 * baySize.y) {
        for (float x = carPark.min.x + endRoom + baySize.x / 2; x < carPark.max.x - endRoom; x += baySize.x) {
            bays.push_back(spot(x, spine - baySize.y / 2));
            bays.push_back(spot(x, spine + baySize.y / 2, 180));
        }
    }
    return bays;
}

std::vector<Pose> policeBays() {
    std::vector<Pose> bays;
    for (const float side : {-1.f, 1.f}) {
        for (const float out : {0.f, 1.f, 2.f})
            bays.push_back(spot(policeDoor.position.x + side * (9 + out * baySize.x), 43, 180));
    }
    return bays;
}

}  // namespace kerb::city::sites
