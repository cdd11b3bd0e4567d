/*
 * Builds the views that the local ad back end and the consent form work with. addAdStage makes one
 * canvas for banners and one for full-screen ads, and hands the AdStage its row, its spot, two
 * card templates and the parts of the full-screen card. The templates are only recipes, while the
 * full-screen card is built at once and kept hidden. addConsentForm is separate: it makes its own
 * canvas, whose two buttons both end in the form's answer().
 */
#include "content/scenes/services/service_objects.h"
#include "content/theme/theme.h"
#include "kits/controls/actions.h"
#include "services/local/ad_stage.h"

namespace kerb {
namespace {

using namespace theme;

constexpr Colour cardColour = rgb(0x222b3c, 0.92f);
constexpr float bannerGap = 12;

// Returns a recipe, not an object. The lambda copies `size` and `decorate`, because it runs after
// this call has returned. `decorate` is given the inner card, so its anchors are relative to the
// card's face.
Template card(std::string name, Vec2 size, std::function<void(Object&)> decorate) {
    return {std::move(name), [=](Object& root) {
                root.add<UiRect>().size = size;
                decorate(shape(root, "Card", fill(), cardColour, 14).object());
            }};
}

void decorateBanner(Object& face) {
    Object& badge = shape(face, "Badge", {anchor::left, {12, 0}, {52, 32}}, accent.withAlpha(0.85f), 8).object();
    label(badge, "AD", fill(), Text::Caption).colour = textOnAccent;
    label(face, "Banner placeholder", {anchor::right, {-12, 0}, {260, 40}}, Text::Caption);
}

void decorateRectangle(Object& face) {
    picture(face, "Icon", {anchor::centre, {0, 36}, Vec2(120)}, icon("campaign"), textMuted);
    label(face, "Ad placeholder", {anchor::centre, {0, -64}, {300, 50}}, Text::Caption);
}

void addFullScreenCard(Object& parent, AdStage& stage) {
    Image& backdrop = panel(parent, "Full-screen Ad", fill(), rgb(0x27344d));
    backdrop.lowerTint = colours::white.shaded(0.35f);
    Object& root = backdrop.object();
    // Hidden from the start. The title, progress bar and status line are handed to the stage, with
    // both texts still blank.
    root.setActive(false);
    stage.fullScreenCard = root;

    Object& face = shape(root, "Card", {.size = {1000, 620}}, surface, 36).object();
    picture(face, "Icon", {anchor::top, {0, -50}, Vec2(200)}, icon("campaign"), accent);
    stage.title = label(face, "", {anchor::centre, {0, 0}, {860, 110}}, Text::Title);
    label(face, "A placeholder: a publisher's ad would play here.", {anchor::centre, {0, -84}, {860, 56}}).colour =
        textMuted;
    stage.progress = bar(face, "Progress", {anchor::bottom, {0, 130}, {700, 14}});
    stage.status = label(face, "", {anchor::bottom, {0, 48}, {700, 60}});

    // Hangs from the backdrop and not from the card, so it sits in the corner of the screen. The
    // back action presses it too.
    Button& close = iconButton(root, "Close Ad", {anchor::topRight, Vec2(-margin), Vec2(120)}, "close", Style::Plain,
                               actions::back);
    close.clicked.add(stage, &AdStage::closeFullScreen);
    stage.closeButton = close.object();
}

}  // namespace

void addAdStage(Object& parent) {
    Object& views = canvas("Banners", order::banners);
    Object& covers = canvas("Ads", order::ads);
    // Both canvases hang from `parent`, so they last as long as it does.
    views.setParent(parent);
    covers.setParent(parent);

    auto& stage = views.add<AdStage>();
    stage.bannerRow = stack(views, "Banner Row", {anchor::bottom, {0, 4}, bannerStrip}, 0, bannerGap);
    // Where the city keeps its map, which its pause hides.
    stage.rectangleSpot = group(views, "Rectangle Spot", {anchor::topLeft, {margin, -margin}, {360, 300}});
    // Two cards and the gap between them fill the strip exactly: twice (width - 12) / 2, plus 12,
    // is the width again.
    stage.bannerCard = card("Banner", {(bannerStrip.x - bannerGap) / 2, bannerStrip.y - 10}, decorateBanner);
    stage.rectangleCard = card("Rectangle", {360, 300}, decorateRectangle);
    addFullScreenCard(covers, stage);
}

void addConsentForm() {
    Object& root = canvas("Consent Form", order::ads);
    auto& form = root.add<ConsentForm>();
    const Dialog question = dialog(root, "Consent Dialog", "Ads and your privacy", {1040, 560});
    form.card = question.root;
    label(question.body, "Kerbside is free and shows ads. May they be chosen to suit you? No answer counts as a no.",
          {anchor::top, {}, {880, 190}});
    form.timeLeft = bar(question.body, "Time Left", {anchor::bottom, {0, 150}, {880, 8}}, textMuted);

    const auto addAnswer = [&](std::string text, Vec2 corner, bool agreed) {
        Button& answer =
            button(question.body, std::move(text), {corner, {}, {460, 110}}, agreed ? Style::Primary : Style::Plain);
        answer.shortcut = agreed ? actions::confirm : actions::back;
        // The inner lambda outlives this call, so `agreed` has to be copied. `form` is a reference
        // to the component on the canvas, which is still there when the button is pressed.
        answer.clicked.add(form, [&form, agreed] { form.answer(agreed); });
    };
    // Back declines and confirm accepts, by way of the shortcuts set above.
    addAnswer("Decline", anchor::bottomLeft, false);
    addAnswer("Accept", anchor::bottomRight, true);
}

}  // namespace kerb
