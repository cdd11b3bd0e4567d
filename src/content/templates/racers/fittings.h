// What the sources of the racers share.
#pragma once

#include "content/models/fleet.h"

namespace kerb::Pelto {
class OpponentControl;
}

namespace kerb::racers {

void addStatistics(Object& root, const fleet::Vehicle& vehicle);
/// `lock` is how many degrees the vehicle's wheels turn at racing speed.
Pelto::OpponentControl& addAiDriver(Object& root, float lock);

}  // namespace kerb::racers
