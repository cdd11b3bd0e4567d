// The phone's keypad, and the rows of its lists.
#pragma once

#include "openworld/phone/phone.h"

namespace kerb {

class Button;

/// The keypad. It starts empty each time it shows.
class AlphabetAppender : public Component {
public:
    Ref<PlayerMobileHanlder> mobileHandlerMine;
    std::string currentString;

    /// Exactly one character.
    void AppendAlphabet(const std::string& letter);

private:
    void onEnable() override { show({}); }
    void show(std::string dialled);
};

/// A vehicle to send for. Its object has the `Button`.
class VehicleSelectionPrefab : public Component {
public:
    Ref<Label> NameText;
    Ref<Image> Icon;
    Ref<Object> AdIcon;

    void PopulateMe(const VehicleListing& listing, PlayerMobileHanlder& phone);

private:
    void onStart() override;
    void order();
    Routine deliver();

    Template MyVehiclePrefab;
    Ref<PlayerMobileHanlder> MyHandler;
    bool SpawnOnReward = false;
};

/// A mission or an event to start. It is locked once that has been played.
class ContactMissionPrefab : public Component {
public:
    Ref<Label> MissionName, AvatarName;
    Ref<Image> AvatarIcon, MissionIcon;
    Ref<Button> DialButton;
    Ref<Object> AlreadyPlayed;

    void PopulateMe(const EventContactList& entry);
    void OnClickMe();

private:
    void onStart() override;
    void loadScene() const;

    std::string MissionName_;  // for a mission in the city, also the name of its object
    std::string MissionFirebaseEventName_;
    bool ShowIntersitial = false;

    // Of a mission or event that has a scene of its own
    bool IsSceneMission = false;
    std::string SceneName;
    int LevelIndex = 0, EnvIndex = 0;
    bool IsDrifting = false, IsCircuitRace = false, IsFromulaCar = false;
    bool hasLevels_ = false;
};

}  // namespace kerb
