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

/// What the object that carries `visitor` says it is.
inline PlayerTypeEnum playerTypeOf(const Component& visitor) {
    const Ref<PlayerType> marker = visitor.get<PlayerType>();
    return marker ? marker->_playerType : PlayerTypeEnum::None;
}

/// A car or a bike, with the player at the controls.
inline bool isPlayersVehicle(const Component& visitor) {
    return playerTypeOf(visitor) == PlayerTypeEnum::Vehicle || playerTypeOf(visitor) == PlayerTypeEnum::Bike;
}

}  // namespace kerb
