#pragma once

namespace kerb {

/// The start-up scene: the title over a filling bar, and the objects that live for the whole run.
void buildSplash();
void buildSplashStreet();

}  // namespace kerb
