#pragma once

#include "engine/scene/template.h"

namespace kerb {

/// On a stunt level: the two cameras of its countdown, and its route.
class startCam_Handler : public Component {
public:
    Ref<Object> cam1, cam2, Ai_path;
};

/// The stunt race's levels and cars, and how a level ends.
class StuntMode_Manager : public Component {
public:
    static inline Ref<StuntMode_Manager> instance;

    std::vector<Template> Player;
    std::vector<Ref<Object>> All_Levels, All_PlayerSpawnPos, AllLevelProps;
    bool crashed = false, iswrongway = false, completefalg = false;

    /// Those of the level being played, if it has any.
    Ref<startCam_Handler> startCameras() const;
    void LevelComplete();
    void LevelFailed();

private:
    void onCreate() override;
};

}  // namespace kerb
