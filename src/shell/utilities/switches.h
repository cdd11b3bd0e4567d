// Small components that bring objects in and out.
#pragma once

#include "engine/scene/template.h"

namespace kerb {

/// When it appears, sets the game going again and brings another object with it.
class enableMe : public Component {
public:
    Ref<Object> _obj;

private:
    void onEnable() override {
        time::setScale(1);
        if (_obj) _obj->setActive(true);
    }
};

/// Hides its object a while after it appears, even while the game is paused.
class Disableme_afterTime : public Component {
public:
    float Time;  // real seconds

    explicit Disableme_afterTime(float time = 0) : Time(time) {}

private:
    void onEnable() override { run(hideLater()); }

    Routine hideLater() {
        co_await realSeconds(Time);
        object().setActive(false);
    }
};

/// The same in game time.
class hideGameObject : public Component {
public:
    float delayTime;  // seconds

    explicit hideGameObject(float delay = 0) : delayTime(delay) {}

private:
    void onEnable() override {
        callAfter(delayTime, [this] { GameObjectDisable(); });
    }

    void GameObjectDisable() { object().setActive(false); }
};

class Character_Spawner : public Component {
public:
    Template char_prefab;

    void Spawn_char() { char_prefab.create(position(), rotation()).setActive(true); }
};

class PlayerDetect : public Component {
public:
    Ref<Object> originalParent;

private:
    void onStart() override { originalParent = object(); }
};

class offmeshlink : public Component {};

}  // namespace kerb
