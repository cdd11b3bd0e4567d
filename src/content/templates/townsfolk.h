// The people of the city, with the rules that they live by. Equal variants look alike.
#pragma once

#include "content/templates/characters.h"

namespace kerb::townsfolk {

/// Strolls in a zone; gives in or fights back when threatened.
Template pedestrian(int variant);
/// Walks across the city, on the traffic manager's budget.
Template wanderer(int variant);
/// Waits behind a traffic car's dark glass.
Template driver(const people::Look& look);

// These come in waves.
Template zombie(int variant);
Template officer(int variant, int slot);

/// Named "Tommy". He follows the player, into vehicles too, and his death fails the mission.
Template companion(int slot = slots::fists);
/// An armed friend who follows on foot.
Template ally(const people::Look& look, int slot = slots::rifle);

/// Makes the blows of anyone with fists lunge: the player's at enemies, and theirs at the player.
void addLunge(Object& fighter);
/// Banknotes to walk or drive over.
Template cashBundle();

}  // namespace kerb::townsfolk
