/*
 * Keeps one level table as the shared instance across scenes.
 */
#include "highway/level_table.h"

#include "engine/scene/singleton.h"

namespace kerb {

void Race_EnvSelection::onCreate() { claimLastingInstance(instance, *this); }

}  // namespace kerb
