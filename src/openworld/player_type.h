#pragma once

#include "engine/scene/component.h"

namespace kerb {

enum class PlayerTypeEnum { Character, Vehicle, None, Bike };

/// Tells a trigger what has entered it.
class PlayerType : public Component {
public:
    PlayerTypeEnum _playerType;
    int CarIndexForDamage = 0;  // the index under which a car's health is saved
    bool isInPlayerUse = false;

    explicit PlayerType(PlayerTypeEnum type = PlayerTypeEnum::Character) : _playerType(type) {}
};

}  // namespace kerb
