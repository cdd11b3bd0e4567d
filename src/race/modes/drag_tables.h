// The drag race's tuning, and the panel that compares the player with the rival.
#pragma once

#include "engine/ui/graphics.h"

namespace kerb {

/// Speeds in km/h: the player's by car, the rival's by level.
class Player_Rival_Speed_Handler : public Component {
public:
    static inline Ref<Player_Rival_Speed_Handler> instance;

    std::vector<float> MyplayerSpeed, NitroBooster_Player;
    std::vector<float> RivalSpeed, RivalEngineTorque;

    float playerSpeed() const { return forPlayer(MyplayerSpeed); }
    float playerNitroSpeed() const { return forPlayer(NitroBooster_Player); }

private:
    void onCreate() override { instance = *this; }
    static float forPlayer(const std::vector<float>& table);
};

class DrageRace_Manager : public Component {
public:
    struct Car {
        float Speed = 0, Brake = 0, Control = 0;  // 0..1
        std::string CarName;
        Sprite Carimg;
    };

    static inline Ref<DrageRace_Manager> instance;

    std::vector<Car> PlayerCarsSpecs, OponentCarsSpecs;  // by level
    Ref<Image> PlayerCarimg, OponentCarimg;
    Ref<Label> Playercar_Name, Oponentcar_Name;
    Ref<Image> P_Speed_fill, P_Brake_fill, P_Control_fill;
    Ref<Image> Opo_Speed_fill, Opo__Brake_fill, Opo__Control_fill;

    void UpdatePlayer(int index);
    void UpdateOponent(int index);

private:
    void onCreate() override;
};

/// A volume along the strip that becomes the place where the player is put back.
class RespawnPlayerDragRace : public Component {
    void onTriggerEnter(Collider& other) override;
};

struct Bicycle_AISpecs {
    float EngineTorque = 0, TopSpeed = 0;
};

/// Beside a race manager that may repeat opponents: each of their cars draws one of the first three rows.
class AI_SpeedController : public Component {
public:
    std::vector<Bicycle_AISpecs> AllBicycle_AISpecs;
};

}  // namespace kerb
