#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kerb {

namespace Pelto {
class Checkpoint;
}

/// Beside an image on a canvas: shows the minimap camera's picture in the top left of the screen.
class GUIManager : public Component {
public:
    TexturePtr MiniMapTexture;

private:
    void onStart() override;
};

/// Keeps a minimap camera over a car of the city, turning with it.
class miniCameraScript : public Component {
public:
    Ref<Object> MiniMapTarget;

private:
    void onStart() override;
    void onLateFrame() override;
    void waitforplayer();
};

/// A gate's sign on the minimap: `next` while the player is to pass it next, `ahead` while it is still to come this
/// lap, and neither once it is passed.
class CheckpointMark : public Component {
public:
    Ref<Pelto::Checkpoint> gate;
    Ref<Object> ahead, next;

private:
    void onLateFrame() override;
};

/// Walks its object about by the keys, for trying a minimap out.
class Player : public Component {
public:
    float movementSpeed = 10, turningSpeed = 60;

private:
    void onFrame() override;
};

}  // namespace kerb
