#include "shell/loading_screen.h"

namespace kerb {

Routine LoadingScreen::showPicture(std::size_t index) {
    if (loadingRenderSprites.empty()) co_return;
    index %= loadingRenderSprites.size();  // the pictures may have changed meanwhile
    loadingRenderImage->sprite = loadingRenderSprites[index];
    co_await seconds(timeToChangeRender);
    run(showPicture(index + 1));
}

}  // namespace kerb
