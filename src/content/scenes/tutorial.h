#pragma once

namespace kerb {

/// Three short films of the city with captions. Any film that is missing is left out.
void buildTutorial();

}  // namespace kerb
