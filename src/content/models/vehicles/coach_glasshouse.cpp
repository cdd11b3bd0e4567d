// Windows, pillars and roof.
#include "content/models/vehicles/coach.h"

namespace kerb::fleet {
namespace {

constexpr float roofDepth = 0.06f;    // m from the top of the side glass to the top of the roof
constexpr float pillarWidth = 0.09f;  // m

// The order matters: shapeGlasshouse compares with >= Gutter to pick out the bands that are
// bodywork whatever span they lie over.
enum class Band { Sill, Glass, Gutter, Roof };

}  // namespace

// `along` runs from -1 at the head of the back to 1 at the head of the windscreen, so camber takes
// nothing off midway and its full amount at both ends. Sideways the drop grows with the square:
// halfway out to the chassis side it is 0.06 * 0.25 = 0.015 m.
float Coach::roofHeight(float x, float z) const {
    const float along = inverseLerp(behindNose(house_.back.head), behindNose(house_.windscreen.head), z) * 2 - 1;
    return chassis_.height - house_.camber * square(along) - 0.06f * square(x / (chassis_.width / 2));
}

// Lists the posts of the right-hand half, from the middle of the back round to the middle of the
// windscreen. A post's span tells what fills the gap between it and the next post. It reads the
// hull through shoulderAt and onDeck, so shapeHull must have run.
std::vector<Coach::Post> Coach::posts() const {
    const float headX = chassis_.width / 2 - 0.11f - house_.tumblehome;
    // How far the screens' corners lie behind their middles.
    const float bow = std::min(0.8f / shape_.squareness, 0.24f);
    std::vector<Post> posts;
    const auto add = [&](Slant slant, float across, float ahead, Span span) {
        const float footZ = behindNose(slant.foot) + ahead, headZ = behindNose(slant.head) + ahead * 0.6f;
        const float footX = (shoulderAt(footZ + (across < 1 ? sign(ahead) * bow : 0)).x - 0.012f) * across;
        // Taking the smaller x keeps a head from standing further out than its foot where the
        // shoulder is narrow.
        const float x = std::min(headX * across, footX);
        const float headY = roofHeight(x, headZ) - roofDepth * lerp(0.5f, 1, square(across));
        posts.push_back({onDeck(footX, footZ) - Vec3(0, 0.008f, 0), {x, headY, headZ}, span});
    };

    const bool blindBack = is(Style::Truck);
    add(house_.back, 0, 0, blindBack ? Span::Frame : Span::Screen);
    if (kit_.fine()) add(house_.back, 0.45f, bow * 0.1f, posts.back().span);
    add(house_.back, 0.82f, bow * 0.4f, Span::Frame);
    if (!kit_.coarse()) add(house_.back, 0.98f, bow * 0.9f, Span::Frame);
    if (is(Style::Van)) add({house_.back.foot - 0.4f, house_.back.head - 0.4f}, 1, 0, Span::Frame);

    // A quarter light needs more than 0.18 m behind the rearmost pillar. With that pillar at 2.50,
    // side glass ending at 2.70 gets one and at 2.65 does not.
    const bool quarterLight = house_.sideGlassEnd.foot > house_.pillars.back() + 2 * pillarWidth;
    if (quarterLight || kit_.coarse()) add(house_.sideGlassEnd, 1, 0, Span::Window);
    // Pillars are measured back from the nose, nearest first, so they are walked in reverse to
    // keep the posts running from tail to nose.
    for (auto pillar = house_.pillars.rbegin(); pillar != house_.pillars.rend() && !kit_.coarse(); ++pillar) {
        const float head =
            std::min(*pillar + (is(Style::Bus) ? 0 : 0.06f), house_.sideGlassEnd.head - pillarWidth - 0.02f);
        if (quarterLight) add({*pillar, head}, 1, -pillarWidth, Span::Pillar);
        add({*pillar, head}, 1, 0, *pillar == house_.pillars.front() ? Span::DoorWindow : Span::Window);
    }

    add(house_.windscreen, 1, -bow - pillarWidth * 1.3f, Span::Frame);
    if (kit_.fine()) {  // one more, to arch the door's window with the roof
        const Post &behind = posts.end()[-2], &ahead = posts.back();
        const Vec3 head = (behind.head + ahead.head) / 2.f;
        // Built as a value before the insert, because inserting invalidates `behind` and `ahead`.
        // It repeats the span behind it, so the door's window simply continues through it.
        const Post between{(behind.foot + ahead.foot) / 2.f, withY(head, roofHeight(head.x, head.z) - roofDepth),
                           behind.span};
        posts.insert(posts.end() - 1, between);
    }
    add(house_.windscreen, 0.93f, -bow * 0.85f, Span::Screen);
    if (!kit_.coarse()) add(house_.windscreen, 0.52f, -bow * 0.22f, Span::Screen);
    add(house_.windscreen, 0, 0, Span::Screen);
    return posts;
}

void Coach::shapeGlasshouse() {
    const std::vector<Post> all = posts();
    // One band for each gap between neighbouring points of a row, so this must change together
    // with the loop that fills `rows`. A fine row has 7 points (foot, sill, bulge, head and three
    // on the roof) and hence 6 bands; the others have 4 points and 3 bands.
    const auto bands =
        kit_.pick<std::vector<Band>>({Band::Glass, Band::Gutter, Band::Roof}, {Band::Glass, Band::Gutter, Band::Roof},
                                     {Band::Sill, Band::Glass, Band::Glass, Band::Gutter, Band::Roof, Band::Roof});
    // At either end the roof carries on the lean of the glass below it.
    const auto roofEnd = [](const Post& post) {
        const float lean = (post.head.z - post.foot.z) / (post.head.y - post.foot.y);
        return post.head.z + sign(lean) * std::min(0.04f + 0.09f * std::abs(lean), 0.24f);
    };
    const float gutter = is(Style::Bus) ? 0.3f : is(Style::Van) ? 0.14f : 0;  // m of bare panel above the windows

    std::vector<MeshBuilder::Ring> rows;
    for (const Post& post : all) {
        // Dividing by the post's height turns metres into a share of its length: on a bus post 1.2
        // m high, 0.3 / 1.2 brings the top of the glass a quarter of the way down.
        const Vec3 head = lerp(post.head, post.foot, gutter / (post.head.y - post.foot.y));
        const Vec3 bulge(post.foot.x * 0.022f, house_.camber * 0.4f * std::abs(post.foot.z - head.z), 0);
        auto& row = rows.emplace_back(MeshBuilder::Ring{post.foot});
        if (kit_.fine()) {
            row.push_back(lerp(post.foot, head, 0.04f / (head.y - post.foot.y)));
            row.push_back(lerp(post.foot, head, 0.55f) + bulge);
        }
        row.push_back(head);
        const float along = inverseLerp(all.front().head.z, all.back().head.z, post.head.z);
        const float z = lerp(roofEnd(all.front()), roofEnd(all.back()), along);
        for (const float across : kit_.fine() ? std::vector{0.88f, 0.5f, 0.f} : std::vector{0.88f, 0.f}) {
            row.emplace_back(post.head.x * across, roofHeight(post.head.x * across, z), z);
        }
    }
    const Grid grid = smoothed(rows);

    // A roadster keeps just its windscreen and the gutter band along the top of it. The span is
    // tested as well as the position, because the extra post in the door's window also stands
    // ahead of the front pillar.
    const auto isOpen = [&](int post, int band) {
        const bool windscreen =
            all[post].span != Span::DoorWindow && all[post].foot.z > behindNose(house_.pillars.front());
        return is(Style::Roadster) && (!windscreen || bands[band] == Band::Roof);
    };
    const auto panes = [&](std::initializer_list<Span> spans) {
        return Skin(grid, [&](int post, int band) {
            const bool glazed = bands[band] == Band::Glass && std::ranges::count(spans, all[post].span);
            return glazed && !isOpen(post, band) ? std::optional(finish::glass) : std::nullopt;
        });
    };
    // Under the driver's window it swings with the door, or it would bar the doorway.
    const Finish sillFinish = design_.has(Chrome) ? finish::chrome : finish::piano;
    const Skin doorSill(grid, [&](int post, int band) {
        const bool onDoor = bands[band] == Band::Sill && all[post].span == Span::DoorWindow;
        return onDoor ? std::optional(sillFinish) : std::nullopt;
    });
    if (kit_.fine()) {
        doorSill.addTo(kit_.shell());
        doorSill.mirrored().addTo(kit_.parts[Part::Door]);
    }
    // The order of the tests decides: gutter and roof are painted even above windows, and a frame
    // is painted down through its sill. Cells left empty here are the panes and the door's sill,
    // which are added separately.
    roof_ = Skin(grid, [&](int post, int band) -> std::optional<Finish> {
        const Span span = all[post].span;
        if (isOpen(post, band)) return {};
        if (bands[band] >= Band::Gutter) return design_.has(TwoTone) ? kit_.accent() : finish::paint;
        if (span == Span::Frame) return finish::paint;
        if (bands[band] == Band::Sill) return span == Span::DoorWindow ? std::nullopt : std::optional(sillFinish);
        return span == Span::Pillar ? std::optional(finish::piano) : std::nullopt;
    });

    const Skin fixedPanes = panes({Span::Screen, Span::Window}), doorPane = panes({Span::DoorWindow});
    for (const Skin& pane : {fixedPanes, fixedPanes.mirrored(), doorPane}) kit_.addGlass(pane);
    kit_.addGlass(doorPane.mirrored(), !kit_.coarse());
    roof_.addToBothSides(kit_.shell());
    if (kit_.coarse()) return;

    Skin inside = roof_;
    if (!kit_.seeThrough && !is(Style::Roadster)) {  // only what an open door shows
        inside += fixedPanes;
        inside += doorPane;
        inside = inside.within(
            Region(View::Right, oblong({doorRear_ - 0.5f, 0}, {chassis_.nose(), chassis_.height})).rightThrough());
        return inside.insideOut().painted(finish::lining).addTo(kit_.shell());
    }
    inside.insideOut().painted(finish::lining).addToBothSides(kit_.shell());

    // What shows through the glass is upholstery, not paint.
    const Vec3 rear = all[2].foot, front = all.end()[-3].foot;
    const Outline shelf{{0, rear.z + 0.04f},
                        {rear.x - 0.04f, rear.z + 0.1f},
                        {front.x - 0.02f, front.z - 0.03f},
                        {front.x / 2, all.back().foot.z - 0.08f},
                        {0, all.back().foot.z - 0.03f}};
    panels_ += hull_.within(Region(View::Top, shelf)).painted(finish::lining).lifted(layerHeight() * 2);
}

}  // namespace kerb::fleet
