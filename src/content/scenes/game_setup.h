#pragma once

namespace kerb {

/// What holds for every scene: the keys, which layers meet, and the assets that the rules load by path.
void setUpGame();

}  // namespace kerb
