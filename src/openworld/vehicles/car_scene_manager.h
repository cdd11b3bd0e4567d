#pragma once

#include "engine/scene/component.h"

namespace kerb {

class Zavik_Camera;
class Zavik_CarControllerV3;

/// Knows which car and which chase camera are the player's. Each signs in as it is enabled.
class Zavik_SceneManager : public Component {
public:
    /// The scene's own, made when first asked for. Scene builders may ask too.
    static Ref<Zavik_SceneManager> Instance();
    /// The same, but never made.
    static Ref<Zavik_SceneManager> existing() { return instance_; }

    Ref<Zavik_CarControllerV3> activePlayerVehicle;  // stays set after the player gets out
    Ref<Zavik_Camera> activePlayerCamera;
    Ref<Object> MyCustomActiveVehicle;  // the one whose door the character stands at

private:
    static inline Ref<Zavik_SceneManager> instance_;
};

}  // namespace kerb
