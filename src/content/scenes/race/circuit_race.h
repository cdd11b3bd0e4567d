#pragma once

namespace kerb {

struct RaceEvent;

/// The whole scene of one event.
void buildCircuitRace(const RaceEvent& event);

}  // namespace kerb
