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
    void onStart() override { spriteCoroutine = run(showPicture(0)); }
    // Stops the first picture's routine only: each hands over to a new one, which only deactivating the panel ends.
    void onDisable() override { spriteCoroutine.stop(); }
    Routine showPicture(std::size_t index);

    Job spriteCoroutine;  // the first picture's
};

}  // namespace kerb
