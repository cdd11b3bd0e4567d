#pragma once

namespace kerb {

/// Three short films of the city with captions. Any film that is missing is left out.
void buildTutorial();
/// The street at noon behind the tutorial's cards and films: its shops and palms, and a car at the kerb.
void buildTutorialStreet();

}  // namespace kerb
