#pragma once

namespace kerb {

/// Smooth gradient noise in 0..1, with features about one unit wide.
float noise(float x, float y = 0);
/// `octaves` layers of noise, each twice as fine and half as strong as the last; 0..1.
float fractalNoise(float x, float y, int octaves);

}  // namespace kerb
