/*
 * Fills the city by running its parts in a fixed order, and wraps interface elements in groups
 * that take their place.
 */
#include "content/scenes/city/life/city_life.h"

namespace kerb::city {

void addCityLife(const Context& city) {
    addCrowds(city);
    addPolice(city);
    addWaves(city);
    addWeapons(city);
    addDogAndDrone(city);
}

Object& sleeve(Object& element) {
    Object& outer = theme::group(*element.parent(), element.name + " Sleeve");
    // Taken while the element still sits in its old parent, so the group gets the same place among
    // the siblings.
    outer.setSiblingIndex(element.siblingIndex());
    element.setParent(outer, Keep::LocalPose);
    UiRect &filling = *outer.get<UiRect>(), &placed = *element.get<UiRect>();
    for (Vec2 UiRect::* part :
         {&UiRect::anchorMin, &UiRect::anchorMax, &UiRect::pivot, &UiRect::anchoredPosition, &UiRect::size}) {
        std::swap(filling.*part, placed.*part);
    }
    return outer;
}

}  // namespace kerb::city
