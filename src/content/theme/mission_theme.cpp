/*
 * Builds two hidden pieces of mission display: a card with a goal and its progress, and a banner
 * for the verdict. The card's labels start empty and are handed to GoalCard, while the banner has
 * its words from the start and replays its jingle and spring each time it is enabled.
 */
#include "content/theme/mission_theme.h"

#include "content/sounds/interface_sounds.h"
#include "engine/time/tween.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/missions/mission_goals.h"

namespace kerb::theme {

GoalCard& goalCard(Object& parent, Place place) {
    // Replaces any size the caller gave, since the labels below are laid out for exactly this one.
    place.size = {400, 120};
    Object& face = shape(parent, "Goal", place, surface).object();
    face.setActive(false);
    auto& card = face.add<GoalCard>();
    card.goalText = label(face, "", {anchor::top, {0, -10}, {364, 48}}, Text::Body, anchor::left);
    card.goalText->font = Font::Bold;
    card.goalText->size = 32;
    card.goalText->wraps = false;
    picture(face, "Flag", {anchor::bottomLeft, {18, 14}, Vec2(38)}, icon("flag"), accent);
    card.progressText = label(face, "", {anchor::bottomLeft, {66, 8}, {300, 48}}, Text::Heading, anchor::left);
    card.progressText->size = 42;
    card.progressText->colour = accent;
    return card;
}

Object& verdictBanner(Object& parent, std::string verdict, std::string detail, bool won) {
    constexpr float springTime = 0.5f;  // seconds
    // The verdict also names the band, so it is copied here and moved only into the title below.
    Object& band =
        shape(parent, verdict, {anchor::centre, {0, 85}, {0, 240}, {1, 0}}, surface.withAlpha(0.7f), 0).object();
    band.setActive(false);
    band.add<AudioSource>(won ? sounds::victory() : sounds::defeat(), 0.8f).playOnEnable = true;
    Label& title = label(band, std::move(verdict), {.offset = {0, 32}, .size = {1400, 170}}, Text::Title);
    title.size = 150;
    title.colour = won ? accent : bad;
    label(band, std::move(detail), {.offset = {0, -76}, .size = {1400, 64}}, Text::Heading);
    title.object().add<MyEvents>().whenEnabled.add(title, [&words = title.object()] {
        // Needed at each showing, because the last tween left the title at full scale.
        words.setLocalScale(Vec3(0.3f));
        tween::scale(words, Vec3(1), springTime).ease(Ease::OutBack);
    });
    return band;
}

}  // namespace kerb::theme
