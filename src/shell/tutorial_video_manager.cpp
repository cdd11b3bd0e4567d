/*
 * Plays the clips as a chain: PlayVideo starts one along with two routines, one moving the bar and
 * one waiting out the clip before calling PlayVideo again. Past the last index, loadGamePlayScene
 * ends the chain, marks the tutorial completed and leaves the scene.
 */
#include "shell/tutorial_video_manager.h"

#include "engine/video/video_player.h"
#include "services/max_ads_manager.h"
#include "shell/data_handler.h"
#include "shell/leave_scene.h"

namespace kerb {
namespace {

constexpr float gapBetweenClips = 0.15f, loadingTime = 3;  // seconds

}  // namespace

Routine TutorialVideoManager::introduce() {
    videoStartTextScreen->setActive(true);
    co_await seconds(timeToStartPlayVideo);
    videoStartTextScreen->setActive(false);
    PlayVideo();
}

void TutorialVideoManager::PlayVideo() {
    // An empty list ends here too, so showProgress never divides by zero.
    if (currentIndex >= tutorialClips.size()) return loadGamePlayScene();
    videoPlayer->target = rawImage->sprite.texture = tutorialRenderTexture;
    videoPlayer->clip = tutorialClips[currentIndex].file;
    videoPlayer->play();
    captionText->text = tutorialClips[currentIndex].caption;
    run(showProgress(videoPlayer->length()));
    run(playNext(videoPlayer->length()));
}

Routine TutorialVideoManager::showProgress(float length) {
    // Each clip owns an equal part of the bar: with four clips, index 2 starts at 0.5 and stands
    // at 0.625 halfway through.
    const float share = 1.f / tutorialClips.size(), from = currentIndex * share;
    for (const float start = time::now(); time::now() < start + length;) {
        tutorialLoadingFillImage->fillAmount = from + share * (time::now() - start) / length;
        co_await nextFrame();
    }
    // The last frame may fall short of the full share.
    tutorialLoadingFillImage->fillAmount = from + share;
}

Routine TutorialVideoManager::playNext(float length) {
    co_await seconds(length + gapBetweenClips);
    ++currentIndex;
    PlayVideo();
}

void TutorialVideoManager::loadGamePlayScene() {
    // Stops a waiting playNext from starting another clip. It must come before leaveBehind is run,
    // or that would be stopped as well.
    stopRoutines();
    videoPlayer->stop();
    if (DataHandler::Instance) DataHandler::Instance->IsTutorialCompleted.set(1);
    if (MaxAdsManager::Instance) {
        MaxAdsManager::Instance->ShowMaxLeftBanner();
        MaxAdsManager::Instance->ShowMaxRightBanner();
    }
    run(leaveBehind(loadingScreen, seconds(loadingTime), sceneToLoadAfterTutorial));
}

}  // namespace kerb
