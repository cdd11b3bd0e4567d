#include "content/scenes/tutorial.h"

#include "content/sounds/music.h"
#include "content/theme/theme.h"
#include "engine/platform/shared_files.h"
#include "engine/video/video_player.h"
#include "kits/controls/actions.h"
#include "shell/tutorial_video_manager.h"

namespace kerb {
namespace {

using namespace theme;

struct Lesson {
    const char *icon, *title, *caption;
};

// The films are tutorial/1.ogv and onwards, in this order.
constexpr Lesson lessons[] = {
    {"directions_run", "Explore", "Move with the stick or W A S D, and drag anywhere else to look around."},
    {"directions_car", "Drive",
     "Walk up to any car and get in with its button or F. Drive with the pedals or W A S D."},
    {"smartphone", "Call", "Open your phone with its button or Tab for vehicles, missions and races."},
};

Image& addBackdrop(Object& parent, std::string name) {
    Image& backdrop = panel(parent, std::move(name), fill(), rgb(0x2b3954));
    backdrop.lowerTint = colours::white.shaded(0.25f);
    return backdrop;
}

Object& addStartScreen(Object& screen) {
    Object& start = addBackdrop(screen, "Start").object();
    label(start, "Welcome to Kerbside", {anchor::centre, {0, 260}, {1500, 150}}, Text::Title).size = 140;
    label(start, "Here is how to get around", {anchor::centre, {0, 150}, {1200, 60}}).colour = textMuted;
    Object& cards = stack(start, "Lessons", {anchor::centre, {0, -110}, {1400, 320}}, 0, 40);
    for (const Lesson& lesson : lessons) {
        Object& card = shape(cards, lesson.title, {.size = {340, 320}}, surface).object();
        picture(card, "Icon", {anchor::top, {0, -36}, Vec2(160)}, icon(lesson.icon), accent);
        label(card, lesson.title, {anchor::bottom, {0, 30}, {300, 70}}, Text::Heading);
    }
    return start;
}

}  // namespace

void buildTutorial() {
    Object& root = Object::create("TutorialVideoManager");
    TutorialVideoManager& manager = root.add<TutorialVideoManager>();
    manager.videoPlayer = root.add<VideoPlayer>();
    manager.tutorialRenderTexture = manager.videoPlayer->target;
    manager.timeToStartPlayVideo = 2.5f;
    manager.sceneToLoadAfterTutorial = "OpenWorld_Scene";
    for (int number = 1; const Lesson& lesson : lessons) {
        const std::filesystem::path file = app::sharedFile(fmt::format("tutorial/{}.ogv", number++));
        if (std::error_code unreadable; exists(file, unreadable))
            manager.tutorialClips.push_back({file, lesson.caption});
    }
    AudioSource& music = root.add<AudioSource>(sounds::music(sounds::Music::City), 0.4f);
    music.loop = music.playOnEnable = true;

    constexpr float filmWidth = 1408;
    Object& screen = canvas("Tutorial", order::panels);
    addBackdrop(screen, "Backdrop");
    manager.rawImage =
        shape(screen, "Film", {anchor::centre, {0, 90}, {filmWidth, filmWidth * 9 / 16}}, colours::white);
    manager.tutorialLoadingFillImage = bar(screen, "Progress", {anchor::centre, {0, -336}, {filmWidth, 14}});
    manager.tutorialLoadingFillImage->fillAmount = 0;
    manager.captionText = label(screen, "", {anchor::centre, {0, -420}, {1200, 120}});
    manager.captionText->size = 42;
    manager.videoStartTextScreen = addStartScreen(screen);

    Button& skip =
        button(screen, "Skip", {anchor::bottomRight, {-margin, margin}, {240, touchTarget}}, Style::Plain, "skip_next");
    skip.shortcut = actions::confirm;
    skip.clicked.add(manager, &TutorialVideoManager::loadGamePlayScene);
    manager.loadingScreen = loadingPanel(screen);
}

}  // namespace kerb
