#pragma once

/// Trades looks for speed.
namespace kerb::quality {

enum class Level { Low, Medium, High };

/// Medium until set.
Level level();
void setLevel(Level level);
/// Caps the lamps that light a view, whatever the level allows.
void setLampLimit(int count);

}  // namespace kerb::quality
