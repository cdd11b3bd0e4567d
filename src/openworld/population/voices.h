#pragma once

namespace kerb {

enum class Cry { Threat, Panic, Scream, Death };

/// In a man's or a woman's voice. A scene without a sound manager stays silent.
void cryOut(Cry cry, bool male);

}  // namespace kerb
