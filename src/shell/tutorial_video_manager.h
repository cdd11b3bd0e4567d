#pragma once

#include <filesystem>

#include "engine/ui/graphics.h"

namespace kerb {

class VideoPlayer;

/// Shows the tutorial's clips one after another, and then moves on to the game.
class TutorialVideoManager : public Component {
public:
    struct Clip {
        std::filesystem::path file;
        std::string caption;
    };

    Ref<Object> videoStartTextScreen;
    float timeToStartPlayVideo = 0;  // seconds
    Ref<VideoPlayer> videoPlayer;
    TexturePtr tutorialRenderTexture;
    Ref<Image> rawImage;
    Ref<Label> captionText;
    std::vector<Clip> tutorialClips;
    Ref<Image> tutorialLoadingFillImage;
    std::string sceneToLoadAfterTutorial;
    Ref<Object> loadingScreen;

    /// Plays the clip that is due, or ends the tutorial after the last.
    void PlayVideo();
    /// Ends the tutorial, wherever it stands.
    void loadGamePlayScene();

private:
    void onStart() override { run(introduce()); }
    Routine introduce();
    Routine showProgress(float length);
    Routine playNext(float length);

    std::size_t currentIndex = 0;
};

}  // namespace kerb
