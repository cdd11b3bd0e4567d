#pragma once

#include "engine/scene/template.h"

namespace kerb {

/// A canvas with a `TelemetryOverlay`.
Template telemetrySheet();

}  // namespace kerb
