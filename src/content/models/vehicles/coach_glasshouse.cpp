// Windows, pillars and roof.
#include "content/models/vehicles/coach.h"

namespace kerb::fleet {
namespace {

constexpr float roofDepth = 0.075f;   // m from the top of the glass to the top of the roof
constexpr float pillarWidth = 0.09f;  // m

enum class Band { Sill, Glass, Gutter, Roof };

}  // namespace

float Coach::roofHeight(float x, float z) const {
    const float along = inverseLerp(behindNose(house_.back.head), behindNose(house_.windscreen.head), z) * 2 - 1;
    return chassis_.height - house_.camber * square(along) - 0.06f * square(x / (chassis_.width / 2));
}

std::vector<Coach::Post> Coach::posts() const {
    const float headX = chassis_.width / 2 - 0.11f - house_.tumblehome;
    const float bow =
        std::min(0.8f / shape_.squareness, 0.24f);  // how far the screens' corners lie behind their middles
    std::vector<Post> posts;
    const auto add = [&](Slant slant, float across, float ahead, Span span) {
        const float footZ = behindNose(slant.foot) + ahead, headZ = behindNose(slant.head) + ahead * 0.6f;
        const float footX = (shoulderAt(footZ + (across < 1 ? sign(ahead) * bow : 0)).x - 0.012f) * across;
        const float x = std::min(headX * across, footX);
        posts.push_back(
            {onDeck(footX, footZ) - Vec3(0, 0.012f, 0), {x, roofHeight(x, headZ) - roofDepth, headZ}, span});
    };

    const bool blindBack = is(Style::Truck);
    add(house_.back, 0, 0, blindBack ? Span::Frame : Span::Screen);
    if (kit_.fine()) add(house_.back, 0.45f, bow * 0.1f, posts.back().span);
    add(house_.back, 0.82f, bow * 0.4f, Span::Frame);
    if (!kit_.coarse()) add(house_.back, 0.98f, bow * 0.9f, Span::Frame);
    if (is(Style::Van)) add({house_.back.foot - 0.4f, house_.back.head - 0.4f}, 1, 0, Span::Frame);

    const bool quarterLight = house_.sideGlassEnd.foot > house_.pillars.back() + 2 * pillarWidth;
    if (quarterLight || kit_.coarse()) add(house_.sideGlassEnd, 1, 0, Span::Window);
    for (auto pillar = house_.pillars.rbegin(); pillar != house_.pillars.rend() && !kit_.coarse(); ++pillar) {
        const float head =
            std::min(*pillar + (is(Style::Bus) ? 0 : 0.06f), house_.sideGlassEnd.head - pillarWidth - 0.02f);
        if (quarterLight) add({*pillar, head}, 1, -pillarWidth, Span::Pillar);
        add({*pillar, head}, 1, 0, *pillar == house_.pillars.front() ? Span::DoorWindow : Span::Window);
    }

    add(house_.windscreen, 1, -bow - pillarWidth * 1.2f, Span::Frame);
    add(house_.windscreen, 0.93f, -bow * 0.85f, Span::Screen);
    if (!kit_.coarse()) add(house_.windscreen, 0.52f, -bow * 0.22f, Span::Screen);
    add(house_.windscreen, 0, 0, Span::Screen);
    return posts;
}

void Coach::shapeGlasshouse() {
    const std::vector<Post> all = posts();
    const auto bands =
        kit_.pick<std::vector<Band>>({Band::Glass, Band::Gutter, Band::Roof}, {Band::Glass, Band::Gutter, Band::Roof},
                                     {Band::Sill, Band::Glass, Band::Glass, Band::Gutter, Band::Roof, Band::Roof});
    const float middle = (all.front().head.z + all.back().head.z) / 2, reach = all.back().head.z - middle;
    const float gutter = is(Style::Bus) ? 0.3f : is(Style::Van) ? 0.14f : 0;  // m of bare panel above the windows

    std::vector<MeshBuilder::Ring> rows;
    for (const Post& post : all) {
        const Vec3 head = lerp(post.head, post.foot, gutter / (post.head.y - post.foot.y));
        const Vec3 bulge(post.foot.x * 0.022f, house_.camber * 0.4f * std::abs(post.foot.z - head.z), 0);
        auto& row = rows.emplace_back(MeshBuilder::Ring{post.foot});
        if (kit_.fine()) {
            row.push_back(lerp(post.foot, head, 0.04f / (head.y - post.foot.y)));
            row.push_back(lerp(post.foot, head, 0.55f) + bulge);
        }
        row.push_back(head);
        // The roof's edge carries on the lean of the glass below it.
        const float lean = std::abs(post.foot.z - post.head.z) / (post.head.y - post.foot.y);
        const float endLean = post.head.z > middle ? lean : std::min(lean, 1.2f);
        const float z =
            middle + (post.head.z - middle) * (1 - (0.05f + 0.06f * (post.span == Span::Screen ? endLean : 1)) / reach);
        for (const float across : kit_.fine() ? std::vector{0.88f, 0.5f, 0.f} : std::vector{0.88f, 0.f}) {
            row.emplace_back(post.head.x * across, roofHeight(post.head.x * across, z), z);
        }
    }
    const Grid grid = smoothed(rows);

    const auto isOpen = [&](int post, int band) {
        const bool windscreen = all[post].foot.z > behindNose(house_.pillars.front()) + 0.01f;
        return is(Style::Roadster) && (!windscreen || bands[band] == Band::Roof);
    };
    const auto panes = [&](std::initializer_list<Span> spans) {
        return Skin(grid, [&](int post, int band) {
            const bool glazed = bands[band] == Band::Glass && std::ranges::count(spans, all[post].span);
            return glazed && !isOpen(post, band) ? std::optional(finish::glass) : std::nullopt;
        });
    };
    roof_ = Skin(grid, [&](int post, int band) -> std::optional<Finish> {
        const Span span = all[post].span;
        if (isOpen(post, band)) return {};
        if (bands[band] >= Band::Gutter) return design_.has(TwoTone) ? kit_.accent() : finish::paint;
        if (span == Span::Frame) return finish::paint;
        if (bands[band] == Band::Sill) return design_.has(Chrome) ? finish::chrome : finish::piano;
        return span == Span::Pillar ? std::optional(finish::piano) : std::nullopt;
    });

    const Skin fixedPanes = panes({Span::Screen, Span::Window}), doorPane = panes({Span::DoorWindow});
    for (const Skin& pane : {fixedPanes, fixedPanes.mirrored(), doorPane}) kit_.addGlass(pane);
    kit_.addGlass(doorPane.mirrored(), !kit_.coarse());
    roof_.addToBothSides(kit_.shell());
    if (kit_.fine() || is(Style::Roadster)) roof_.insideOut().painted(finish::lining).addToBothSides(kit_.shell());
    if (!kit_.fine() && is(Style::Roadster)) fixedPanes.insideOut().addToBothSides(kit_.shell());

    if (!kit_.fine() && !is(Style::Roadster)) return;
    // What shows through the glass is upholstery, not paint.
    const float x = shoulderAt(0).x - 0.05f, rear = all.front().foot.z, front = all.back().foot.z;
    const float rearX = std::min(x, all[2].foot.x), frontX = std::min(x, all[all.size() - 3].foot.x);
    const Outline shelf{{0, rear},
                        {rearX, all[2].foot.z},
                        {frontX, all[all.size() - 3].foot.z},
                        {frontX / 2, front - 0.05f},
                        {0, front}};
    panels_ += hull_.within(Region(View::Top, shelf)).painted(finish::lining).lifted(layerHeight() * 2);
}

}  // namespace kerb::fleet
