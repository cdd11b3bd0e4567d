#include "shell/loading_screen.h"

namespace kerb {

Routine LoadingScreen::showPictures() {
    for (std::size_t shown = 0; !loadingRenderSprites.empty(); ++shown) {
        loadingRenderImage->sprite = loadingRenderSprites[shown % loadingRenderSprites.size()];
        co_await seconds(timeToChangeRender);
    }
}

}  // namespace kerb
