#pragma once

#include "playtest/words.h"

namespace kerb {

/// `confront "A" "B" METRES`: stands A that far in front of the nearest B that is alive, facing it.
void confront(Words& words);
/// Whether anyone of that name lies dead.
bool anyDead(const std::string& name);

}  // namespace kerb
