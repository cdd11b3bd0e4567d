// All that the cars ask of the highway mode. Its road pool, camera and game flow derive from these.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

class CarController;

/// A road along +z.
class HighwayRoad : public Component {
public:
    float roadWidth = 13.5f;  // from the centre line; beyond it a car cannot steer further out
};

/// A camera that decides whether engines start.
class HighwayView : public Component {
public:
    bool isMivoMode = true;
};

class HighwayFlow : public Component {
public:
    /// Set by the flow when it is created.
    static inline Ref<HighwayFlow> current;

    virtual bool isNight() const = 0;
    /// Empty until it has spawned.
    virtual Ref<CarController> playerCar() const = 0;
};

/// The resource path of the `ClipPtr` that a car fitted with a siren plays in place of its horn.
inline constexpr char sirenAudioClipPath[] = "ZavikAssets/Siren";

}  // namespace kerb
