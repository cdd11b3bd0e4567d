/*
 * Builds the tutorial scene in code and hands its pieces to one manager component. The table of
 * lessons feeds both the cards of the start screen and the list of films, so the two keep the same
 * order. `buildTutorial` first fills the manager with its player, settings and clips, then builds
 * the street, then lays the canvas over it from back to front. The manager keeps pointers to the
 * film's image, the bar, the caption and the two covering screens, and the skip button calls back
 * into it.
 */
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

// The icon, title and hint go on the lesson's card; the caption travels with its film.
struct Lesson {
    const char *icon, *title, *hint, *caption;
};

// The films are tutorial/1.ogv and onwards, in this order.
constexpr Lesson lessons[] = {
    {"directions_run", "Explore", "Walk, run and look around",
     "Move with the stick or W A S D, and drag anywhere else to look around."},
    {"directions_car", "Drive", "Get in any car you find",
     "Walk up to any car and get in with its button or F. Drive with the pedals or W A S D."},
    {"smartphone", "Call", "Vehicles, missions and races",
     "Open your phone with its button or Tab for vehicles, missions and races."},
};

/// Shades the street, the more towards the bottom, where the captions and the skip button are read.
Image& addScrim(Object& parent, std::string name, float topOpacity, float bottomOpacity) {
    Image& scrim = shape(parent, std::move(name), fill(), surface.withAlpha(topOpacity), 0);
    // The tint multiplies the fill, so the ratio turns the top's opacity into the bottom's: 0.75 /
    // 0.3 = 2.5, and 0.3 * 2.5 = 0.75. `topOpacity` must be above 0, as it is the divisor.
    scrim.lowerTint = colours::white.withAlpha(bottomOpacity / topOpacity);
    return scrim;
}

/// A card where the films will play, over the street as the menu's panels lie over its garage.
Object& addStartScreen(Object& screen, const Place& film) {
    // Opaque, for the film's frame waits behind it.
    Object& start = panel(screen, "Start", film, surface.withAlpha(1)).object();
    start.get<Image>()->lowerTint = colours::white.shaded(0.75f);
    Label& title = label(start, "Welcome to Kerbside", {anchor::top, {0, -64}, {1300, 150}}, Text::Title);
    title.size = 140;
    shape(start, "Rule", {anchor::top, {0, -226}, {180, 14}}, accent, fullyRound);
    label(start, "Here is how to get around", {anchor::top, {0, -256}, {1200, 60}}).colour = textMuted;
    Object& cards = stack(start, "Lessons", {anchor::bottom, {0, 56}, {1260, 380}}, 0, 40);
    // Three cards of 380 take 1140 of the stack's 1260, which leaves 120 for the gaps. A fourth
    // lesson would need narrower cards.
    for (int number = 1; const Lesson& lesson : lessons) {
        Object& card = shape(cards, lesson.title, {.size = {380, 380}}, surfaceRaised).object();
        shape(card, "Ring", {anchor::top, {0, -40}, Vec2(184)}, accent.withAlpha(0.16f), fullyRound);
        picture(card, "Icon", {anchor::top, {0, -68}, Vec2(128)}, icon(lesson.icon), accent);
        Label& step = label(card, std::to_string(number++), {anchor::topLeft, {20, -16}, {60, 60}}, Text::Heading);
        step.colour = textMuted;
        label(card, lesson.title, {anchor::bottom, {0, 84}, {340, 70}}, Text::Heading);
        label(card, lesson.hint, {anchor::bottom, {0, 36}, {340, 48}}, Text::Caption).colour = textMuted;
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
        // The number goes up whether or not the file exists, so if 2.ogv is missing, 3.ogv still
        // gets the third caption.
        const std::filesystem::path file = app::sharedFile(fmt::format("tutorial/{}.ogv", number++));
        // With an error code the check doesn't throw, and a path that can't be read counts as a
        // missing film.
        if (std::error_code unreadable; exists(file, unreadable))
            manager.tutorialClips.push_back({file, lesson.caption});
    }
    AudioSource& music = root.add<AudioSource>(sounds::music(sounds::Music::City), 0.4f);
    music.loop = music.playOnEnable = true;

    constexpr float filmWidth = 1408;
    buildTutorialStreet();
    Object& screen = canvas("Tutorial", order::panels);
    addScrim(screen, "Backdrop", 0.3f, 0.75f);
    // 1408 * 9 / 16 = 792 high, so the film reaches down to 90 - 396 = -306. The bar at -336 and
    // the caption at -420 are placed to clear that edge; move them if the width changes.
    const Place film{anchor::centre, {0, 90}, {filmWidth, filmWidth * 9 / 16}};
    manager.rawImage = shape(screen, "Film", film, colours::white);
    manager.tutorialLoadingFillImage = bar(screen, "Progress", {anchor::centre, {0, -336}, {filmWidth, 14}});
    manager.tutorialLoadingFillImage->fillAmount = 0;
    manager.captionText = label(screen, "", {anchor::centre, {0, -420}, {1200, 120}});
    manager.captionText->size = 42;
    manager.captionText->shadow = true;
    // Takes the film's own place and is added after it, so that it covers the film exactly.
    manager.videoStartTextScreen = addStartScreen(screen, film);

    Button& skip =
        button(screen, "Skip", {anchor::bottomRight, {-margin, margin}, {240, touchTarget}}, Style::Plain, "skip_next");
    skip.shortcut = actions::confirm;
    skip.clicked.add(manager, &TutorialVideoManager::loadGamePlayScene);
    manager.loadingScreen = loadingPanel(screen);
}

}  // namespace kerb
