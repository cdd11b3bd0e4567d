#pragma once

#include "engine/ui/graphics.h"

namespace kerb {

/// Shows the pictures of a loading panel in turn.
class LoadingScreen : public Component {
public:
    Ref<Image> loadingRenderImage;
    std::vector<Sprite> loadingRenderSprites;
    float timeToChangeRender = 2.5f;  // seconds a picture stays

private:
    void onStart() override { spriteCoroutine = run(showPictures()); }
    void onDisable() override { spriteCoroutine.stop(); }
    Routine showPictures();

    Job spriteCoroutine;
};

}  // namespace kerb
