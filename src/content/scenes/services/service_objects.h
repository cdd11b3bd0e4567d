#pragma once

#include "engine/scene/object.h"

namespace kerb {

/// For the start-up scene: the ad managers, pacing, analytics and the connection check, which live for the whole run,
/// and the consent step, which goes with the scene.
void addServiceObjects();

/// The placeholder cards of the local ad back ends.
void addAdStage(Object& parent);
void addConsentForm();

/// For the city: the ad-break timer and its three panels.
void addAdBreaks();

}  // namespace kerb
