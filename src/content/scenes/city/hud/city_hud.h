// The pieces that the city's interface is put together from.
#pragma once

#include "content/scenes/city/city_context.h"

namespace kerb::city {

/// The canvases and their empty slots.
Hud layOutHud();

/// Cash, phone and pause, the buttons for getting in and out, and the notices.
void addCommonHud(const Context& city);
/// What a driver has besides the pedals, and the helicopter's controls.
void addVehicleHud(const Context& city);
/// Pause, repair, offer and result.
void addPanels(const Context& city);
/// Captions, first hints and the off-screen arrow. It comes last, when every button is there.
void addGuidance(const Context& city);

/// The phone's screens, and what it lists.
void buildPhone(PlayerMobileHanlder& phone);
void stockPhone(const Context& city);

}  // namespace kerb::city
