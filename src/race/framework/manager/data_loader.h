#pragma once

#include "engine/scene/component.h"

namespace kerb::Pelto {

/// Hands the race manager the player's vehicle and whatever race settings the store holds.
class DataLoader : public Component {
public:
    static constexpr char defaultVehicle[] = "1-Audi_New (Class A)", formulaCar[] = "FormulaCar";

    std::string ResourceFolder = "PlayerVehicles/";

    void LoadRacePreferences();
};

}  // namespace kerb::Pelto
