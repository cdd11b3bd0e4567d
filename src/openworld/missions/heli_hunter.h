// The hunt from the helicopter: its levels and results, its endless road, and the gunner's view.
#pragma once

#include "engine/core/colour.h"
#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "openworld/missions/mission_data_handler.h"

namespace kerb {

class CustomCarChaseController;
class Health;
class Image;
class SeatedAim;

/// Shows the level that the phone chose, praises each kill and ends the hunt. Its first outcome stands.
class HeliHunterLevelHandler : public Component {
public:
    static inline Ref<HeliHunterLevelHandler> instance;
    static constexpr int resultDelay = 3;  // seconds from the last blow to the panel

    std::shared_ptr<MissionDataHandler> _MissionDataHandler = MissionDataHandler::shared();
    std::vector<Ref<Object>> Levels;
    Ref<Object> Player;
    Ref<CustomCarChaseController> FriendCar;
    Ref<Object> FriendCarTarget;      // has a `TweenAnimation` that moves it sideways
    std::vector<Ref<Object>> Target;  // for the chasers, who hurt the parent
    Ref<Object> LevelWinPanel, LevelFailPanel;

    // Praise
    std::vector<std::string> AppreciationWord;
    std::vector<Template> TextTemplates;  // each root has a `Label`
    Template DamageTextContainerPrefab;
    Ref<Object> DisplayTextContent, DisplayTextParent;
    float animationDuration = 1, shakeDuration = 0.5f, fadeOutDuration = 0.5f;  // seconds
    Vec2 shakeStrength{10, 10};

    void LevelWinMethod(int delay);
    void LevelFailMethod(int delay);
    void OnKillDisplayText();

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    Routine StartWinCorountine(int delay);
    Routine StartFailCorountine(int delay);
};

/// Lays the road ahead of the player out of the pieces left behind, and keeps the chasers coming.
class EndlessPlaneSpawner : public Component {
public:
    static inline Ref<EndlessPlaneSpawner> instance;
    /// The middle of the carriageway, in a piece's frame.
    static constexpr Vec3 roadCentre{-90, 1, 0};

    std::vector<Template> PlaneToSpawn, CarToSpawn;
    float DistanceToReuse = 0;  // the z of the next piece to create
    float PlaneDistance = 275;
    std::vector<Ref<Object>> SpawnedPlane;  // from the front
    int StartCarAmount = 0;
    int TotalCarDestroyed = 0, TotalTargetToDestroyCars = 10;
    Event<int> killed;  // with the count so far

    void OnCarDestroy();

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void onPhysicsStep() override;
    void addChaser(float z);
    Routine varyFriendSpeed();
    Routine swayFriend();

    Ref<HeliHunterLevelHandler> HeliLevelHandler;
    bool isPlayed = false;  // the sway last ran forwards
};

/// Flies its object straight on.
class HeliController : public Component {
public:
    float speed = 10;
    bool isMoving = false;

    void StartMoving(float moveSpeed) { speed = moveSpeed, isMoving = true; }
    void StopMoving() { isMoving = false; }

private:
    void onFrame() override;
};

/// Turns its object, which carries the camera, by the look pad and the stick. The gunner faces the same way.
class GunnerView : public Component {
public:
    Ref<Object> gunner;
    Vec2 aim;     // yaw and pitch
    Rect limits;  // of the aim

private:
    void onFrame() override;
};

/// Shows what is left of the friend's car, and whether the sights are on a chaser.
class GunnerReadouts : public Component {
public:
    Ref<SeatedAim> gunner;
    Ref<Health> friendHealth;
    Ref<Image> healthBar, crosshair;
    Colour calm, alarm;

private:
    void onLateFrame() override;
};

}  // namespace kerb
