// The tiles and rows that the phone's screens are filled with.
#pragma once

#include "content/theme/theme.h"
#include "engine/scene/template.h"

namespace kerb::city {

// Canvas units.
inline constexpr Vec2 phoneSize{520, 900};  // below the top bar
inline constexpr float phoneRowWidth = 460;

/// A coloured square with a sign, and its name beneath.
Button& addAppTile(Object& parent, std::string name, Sprite sign, Colour colour, float scale = 1);

/// A row of a list, with a vehicle's picture on the left.
struct VehicleRow {
    Button& button;
    Image& picture;
    Label& name;
};
VehicleRow addVehicleRow(Object& root);

Template vehicleRow();
Template contactRow();

}  // namespace kerb::city
