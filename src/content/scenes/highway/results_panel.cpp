// The layout of a play's end.
#include "content/scenes/highway/panels.h"
#include "content/sounds/interface_sounds.h"
#include "highway/game_flow.h"
#include "highway/results.h"
#include "kits/controls/actions.h"

namespace kerb::highway {
namespace {

using namespace theme;
using Flow = Mivo_GamePlayHandler;
using Slide = Mivo_ButtonSlideAnimation;

// Rows of 66 at a pitch of 74 leave a gap of 8 between them.
constexpr float rowWidth = 940, rowHeight = 66, rowPitch = 74;

/// Hidden; when shown it drops in from above with a sound.
Object& addBanner(Object& screen, const std::string& words, Colour colour, ClipPtr sound) {
    Object& band = shape(screen, words, {anchor::top, {0, -190}, {0, 170}, {1, 0}}, surface, 0).object();
    // Switched off before the sound and the slide are added, because both start on being enabled
    // and would otherwise go off while the scene is built.
    band.setActive(false);
    for (const Vec2 edge : {anchor::top, anchor::bottom}) shape(band, "Rule", {edge, {}, {0, 6}, {1, 0}}, colour, 0);
    Label& title = label(band, words, fill(), Text::Title);
    title.size = 124;
    title.colour = colour;
    band.add<AudioSource>(std::move(sound)).playOnEnable = true;

    auto& slide = band.add<Slide>();
    slide.slideFrom = Slide::SlideFrom::Top;
    slide.actWhenEnabled = true;
    // The audio source above already plays the banner's own sound.
    slide.playSound = false;
    return band;
}

/// The rows of the earnings, each of which slides in once the one above has been counted.
class Tally {
public:
    // Room for exactly the seven rows that addEarnings makes: 7 * 74 + 12 = 530. An eighth would
    // start at 518 and be cut off, so raise the 7 when adding a row.
    explicit Tally(Object& body) : sheet_(group(body, "Tally", {anchor::top, {}, {rowWidth, 7 * rowPitch + 12}})) {
        // Rows come in from the sides, and clipping keeps them out of sight until they are over
        // the sheet.
        sheet_.get<UiRect>()->clipsChildren = true;
    }

    // Call order is both the order on the sheet and the order of appearance, as each call takes
    // the next place and links to the row before it.
    Object& row(const std::string& caption, const char* sign, Colour colour = surfaceRaised) {
        Object& row =
            shape(sheet_, caption, {anchor::top, {0, -rowPitch * float(rows_)}, {rowWidth, rowHeight}}, colour, 16)
                .object();
        picture(row, "Icon", {anchor::left, {18, 0}, Vec2(42)}, icon(sign), accent);
        label(row, caption, {anchor::left, {78, 0}, {420, rowHeight}}, Text::Body, anchor::left);
        auto& slide = row.add<Slide>();
        // Counts the row as well as choosing its side: the first comes from the left, the second
        // from the right, and so on.
        slide.slideFrom = rows_++ % 2 ? Slide::SlideFrom::Right : Slide::SlideFrom::Left;
        // Hands this slide the one before it and remembers this one for the next row. The first
        // row gets an empty reference, as it has nothing to wait for.
        slide.playWhenThisEnds = std::exchange(last_, slide);
        return row;
    }

    // Its right edge is 280 in from the row's, which clears the coin (170 to 210) and the money to
    // the right of it.
    static Label& amount(Object& row) {
        return label(row, "", {anchor::right, {-280, 0}, {180, rowHeight}}, Text::Readout, anchor::right);
    }

    static Label& counted(Object& row) {
        Label& number = label(row, "0", {anchor::right, {-24, 0}, {150, rowHeight}}, Text::Readout, anchor::right);
        number.colour = accent;
        // The count animation sits on the label's own object, so only numbers made here count up;
        // those from `amount` don't.
        number.object().add<Mivo_CountAnimation>();
        return number;
    }

    static Label& coins(Object& row) {
        picture(row, "Coin", {anchor::right, {-170, 0}, Vec2(40)}, coinSprite());
        return counted(row);
    }

    // `done` and `paid` are the panel's own fields, filled in here so that the panel can write the
    // figures later.
    void earning(const std::string& caption, const char* sign, Ref<Label>& done, Ref<Label>& paid) {
        Object& line = row(caption, sign);
        done = amount(line);
        paid = coins(line);
    }

private:
    Object& sheet_;
    Ref<Slide> last_;
    int rows_ = 0;
};

void addEarnings(Object& body, Mivo_GameOverPanel& panel) {
    Tally tally(body);
    Object& score = tally.row("Score", "star");
    // The score pays nothing itself, so it has one wide label in place of the amount and coin
    // columns.
    panel.totalScore = label(score, "", {anchor::right, {-24, 0}, {300, rowHeight}}, Text::Readout, anchor::right);
    tally.earning("Kilometres", "flag", panel.totalDistance, panel.totalDistanceMoney);
    tally.earning("Near misses", "compare_arrows", panel.totalNearMiss, panel.totalNearMissMoney);
    tally.earning("Seconds at high speed", "speed", panel.totalOverspeed, panel.totalOverspeedMoney);
    tally.earning("Seconds the wrong way", "swap_vert", panel.totalOppositeDirection,
                  panel.totalOppositeDirectionMoney);
    tally.earning("Cars shot", "gps_fixed", panel.totalDestroyed, panel.totalDestroyedMoney);

    Object& total = tally.row("Earned", "account_balance_wallet", accent.withAlpha(0.22f));
    picture(total, "Gem", {anchor::right, {-322, 0}, Vec2(40)}, gemSprite());
    // The last row reuses the two columns: gems stand where the others show their amounts, and the
    // money total lines up under the coins.
    panel.totalGems = Tally::amount(total);
    panel.totalMoney = Tally::coins(total);
}

void addButtons(Object& body, Flow& flow) {
    // Three buttons of 302 take 906 of the 940, while all four would need 1208, so the row has
    // room for Skip Level or Next Level but not both.
    constexpr Place place{.size = {302, 108}};
    Object& row = stack(body, "Buttons", {anchor::bottom, {}, {rowWidth, place.size.y}}, 0);
    const auto add = [&](std::string name, Style style, const char* sign, const char* shortcut,
                         void (Flow::*action)()) {
        Button& choice = button(row, std::move(name), place, style, sign);
        choice.shortcut = shortcut;
        choice.clicked.add(flow, action);
        // Returned so that the flow can show or hide the button later; Main Menu and Retry ignore
        // it.
        return Ref(choice.object());
    };
    add("Main Menu", Style::Plain, "home", actions::back, &Flow::MainMenu);
    add("Retry", Style::Plain, "replay", actions::respawn, &Flow::RestartGame);
    flow.skiplevelbtn = add("Skip Level", Style::Plain, "skip_next", actions::map, &Flow::Skip_level_onsuccess);
    flow.Nextbtns = add("Next Level", Style::Primary, "play_arrow", actions::confirm, &Flow::Mivo_NextLevel);
    // Both start hidden, which leaves Main Menu and Retry as the choices until the flow shows
    // another.
    flow.skiplevelbtn->setActive(false);
    flow.Nextbtns->setActive(false);
}

}  // namespace

void addResults(Object& screen, Flow& flow, int levelReward) {
    flow.LevelCompleteBar = addBanner(screen, "Level Complete", good, sounds::victory());
    // The reward is placed in the banner just assigned, so this has to follow the line above.
    Label& reward = counter(*flow.LevelCompleteBar, "Reward", {anchor::bottom, {0, -104}, {260, 88}}, coinSprite());
    reward.text = "+" + std::to_string(levelReward);
    flow.Levelfailedbar = addBanner(screen, "Level Failed", bad, sounds::defeat());
    flow.bustedpanel = addBanner(screen, "Busted", gem, sounds::defeat());

    Object& root = group(screen, "Game Over");
    // The panel component sits on the outer object and holds the dialog as its content, so the
    // dialog can be hidden while the component stays active.
    auto& panel = root.add<Mivo_GameOverPanel>();
    const Dialog results = dialog(root, "Results", "Results", {rowWidth + 72, 830});
    panel.content = results.root;
    addEarnings(results.body, panel);
    addButtons(results.body, flow);
}

}  // namespace kerb::highway
