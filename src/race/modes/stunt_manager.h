#pragma once

#include "engine/scene/template.h"

namespace kerb {

class DrivingButton;
class Label;

/// On a stunt level: the two cameras of its countdown, and its route.
class startCam_Handler : public Component {
public:
    Ref<Object> cam1, cam2, Ai_path;
};

/// The stunt race's levels and cars, and how a level ends.
class StuntMode_Manager : public Component {
public:
    static inline Ref<StuntMode_Manager> instance;

    std::vector<Template> Player;  // by the showroom's index
    // By level. Only the entries of the level being played need be set.
    std::vector<Ref<Object>> All_Levels, All_PlayerSpawnPos, AllLevelProps, Endingcampos;
    Ref<Object> Levelcompanel, failpanel, wastedpanel, PlayerCarUI;
    Ref<Label> rewardval_companel, lvltext;
    Ref<Object> FinishCam;        // with a `Camera` and a `LookAtObject`
    Ref<DrivingButton> rightbtn;  // held down at the finish, so that the car slews round
    bool crashed = false, iswrongway = false, completefalg = false;

    /// Those of the level being played, if it has any.
    Ref<startCam_Handler> startCameras() const;
    void LevelComplete();
    void LevelFailed();
    void shakecam();
    void ActivateFinishCam();
    void SpawnaCharcter() {}  // the driver stays in the car, whatever becomes of it

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void bookCompletion();
    Routine finishSequence();
    Routine crashSequence();
};

}  // namespace kerb
