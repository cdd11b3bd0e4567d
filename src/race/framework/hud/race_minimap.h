#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kerb {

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

/// Walks its object about by the keys, for trying a minimap out.
class Player : public Component {
public:
    float movementSpeed = 10, turningSpeed = 60;

private:
    void onFrame() override;
};

}  // namespace kerb
