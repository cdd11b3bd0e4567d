// The camera and the on-screen controls that go with a drivable car.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

class Zavik_Camera;
class Zavik_CustomizerExample_Mivo;
class Zavik_DashboardInputs_Mivo;
class Zavik_MobileButtons;
class Zavik_MobileButtons_Mivo;

/// A new object at the top of the scene, whose child 0 carries the `Camera`. Give it a car with `SetTarget`.
Zavik_Camera& buildChaseCamera(std::string name = "Car Camera");

// Each of these adds one child to a canvas, or to a group that fills one.
//
// The controls take the bottom corners: steering on the left, 520 wide and 360 high (the wheel 480); on the right,
// 520 wide and 500 high, "Gas", "Brake", "Handbrake", "Horn" and "Camera". The place above "Gas", at (-52, 380)
// from the corner and 140 across, is for a nitro button.

/// For the races; `inCity` adds the speed above the middle of the bottom edge, and the drift and jump read-outs.
Zavik_MobileButtons& addDrivingControls(Object& parent, bool inCity = false);
/// For the highway: with "NOS" and the gear lever, and without "Camera".
Zavik_MobileButtons_Mivo& addHighwayControls(Object& parent);
/// Dials above the middle of the bottom edge, and a drawer of switches that "Dashboard" opens.
Zavik_DashboardInputs_Mivo& addDashboard(Object& parent);
/// The tuning menu, down the right of the screen. Set its `car`.
Zavik_CustomizerExample_Mivo& addCustomizationMenu(Object& parent);

}  // namespace kerb
