#pragma once

namespace kerb {

/// Builds a street at the limit of the drawing budget, with a camera in it: about 150,000 triangles in 200 calls.
void buildBusyStreet(bool atNight);

}  // namespace kerb
