/*
 * Shapes red desert rock and plants: two large backdrops built straight into a mesh, and three
 * small props made through `made`. Both backdrops work in rings of corners, keeping the previous
 * ring and joining the next one to it, with random stretching to roughen the outline. The props
 * fill in a `Draft` and take their variation from its own `random`.
 */
#include "content/scenery/desert.h"

#include "content/scenery/prop_workshop.h"

namespace kerb {
namespace {

// Mesa bands use the first five from the foot up and its cap the last; the arch and the boulders
// keep to the first five.
constexpr Colour strata[] = {rgb(0xcf8a54), rgb(0xb5562f), rgb(0xd98a55), rgb(0xa84a2b), rgb(0xc76c3c), rgb(0xe0a870)};

}  // namespace

void backdrops::mesa(MeshBuilder& mesh, Vec3 base, float radius, float height, Random& random) {
    constexpr int sides = 11;
    // Shares of `radius` and `height`, from the foot up. The first ring lies below the base, so
    // the skirt's edge is buried.
    constexpr Vec2 profile[] = {{1.45f, -0.08f}, {1, 0.3f}, {0.96f, 0.5f}, {0.88f, 0.56f}, {0.86f, 0.82f}, {0.8f, 1}};
    MeshBuilder::Ring outline;
    for (int i = 0; i < sides; ++i)
        outline.push_back(euler(0, -360.f * float(i) / sides, 0) * axis::forward * random.range(0.78f, 1.12f));

    MeshBuilder::Ring below;
    for (std::size_t level = 0; level < std::size(profile); ++level) {
        MeshBuilder::Ring ring;
        for (const Vec3 spoke : outline) {
            ring.push_back(base + spoke * radius * profile[level].x * random.range(0.96f, 1.04f) +
                           axis::up * height * profile[level].y);
        }
        // `below` is empty on the first pass, so nothing is joined until level 1, and `level - 1`
        // starts at 0. Six rings make five bands.
        for (std::size_t i = 0; i < below.size(); ++i) {
            // Wraps round, so that corner 10 joins corner 0 and closes the ring.
            const std::size_t next = (i + 1) % sides;
            mesh.paint(strata[level - 1].shaded(random.range(0.94f, 1.06f)));
            mesh.triangle(below[i], ring[i], ring[next]).triangle(below[i], ring[next], below[next]);
        }
        below = std::move(ring);
    }
    // `below` now holds the top ring; its order is reversed to make the cap face up.
    std::ranges::reverse(below);
    mesh.paint(strata[5]).polygon(below);
}

void backdrops::arch(SceneryBuilder& scenery, const Pose& pose, Random& random) {
    constexpr int steps = 10, sides = 6;
    constexpr Vec2 reach{24, 21};
    MeshBuilder& mesh = scenery.mesh(pose.position);
    const auto frame = mesh.at(pose.position, pose.rotation);
    MeshBuilder::Ring last;
    for (int step = 0; step <= steps; ++step) {
        const float angle = 180.f * float(step) / steps, girth = lerp(8.5f, 3.6f, std::sin(radians(angle)));
        const Quat turn = euler(0, 0, angle);
        // Traces half an ellipse, sunk by 3 m: the centre line starts 24 m to one side and 3 m
        // down, peaks at 18 m, and ends 24 m to the other side. `turn` also tilts the ring to stay
        // square to that path.
        const Vec3 middle = turn * axis::right * Vec3(reach, 0) - axis::up * 3.f;
        MeshBuilder::Ring ring;
        for (int i = 0; i < sides; ++i) {
            ring.push_back(middle + turn * euler(0, -360.f * float(i) / sides, 0) * axis::forward * girth *
                                        random.range(0.85f, 1.15f));
        }
        // Counts from the nearer foot, so both legs have matching bands: steps 1 and 10 take
        // colour 1, steps 5 and 6 colour 0.
        if (step > 0) mesh.paint(strata[std::min(step, steps + 1 - step) % 5]).loft({last, ring}, Shading::Flat);
        last = std::move(ring);
    }
}

// Only the near shape has arms; the far one is a plain post of the same height.
const Prop& props::cactus(int variant) {
    return made("Cactus", variant % 3, [](Draft& draft) {
        constexpr Colour green = rgb(0x4f8f4a);
        const float height = draft.random.range(4, 6);
        draft.near.paint(green).lathe({{0.36f, -0.3f}, {0.42f, height - 0.5f}, {0, height}}, 6);
        for (const float side : {-1.f, 1.f}) {
            const Vec3 elbow{side * 1.1f, height * draft.random.range(0.35f, 0.55f), 0};
            draft.near.beam({0, elbow.y - 0.3f, 0}, elbow + Vec3(side * 0.15f, 0.1f, 0), Vec2(0.42f));
            const auto arm = draft.near.at(elbow);
            // Measured from the elbow, because `arm` has moved the frame. The arm stays below the
            // trunk's top: at a height of 4, at most 2.2 + 1.2 + 0.35 = 3.75.
            draft.near.lathe({{0.27f, 0}, {0.29f, height * 0.3f}, {0, height * 0.3f + 0.35f}}, 5);
        }
        post(draft.far.paint(green), {}, height, 0.5f, 0.4f, 3);
    });
}

const Prop& props::boulder(int variant) {
    return made("Red Boulder", variant % 4, [variant](Draft& draft) {
        const Vec3 radii{draft.random.range(1, 1.6f), draft.random.range(0.7f, 1.2f), 1};
        // Gives the four variants colours 1 to 4; `variant` must not be negative, or the index
        // could fall outside the table.
        draft.near.paint(strata[variant % 4 + 1]).ellipsoid({0, 0.2f, 0}, radii, 5, Shading::Flat);
    });
}

const Prop& props::scrub() {
    return made("Scrub", 0, [](Draft& draft) {
        draft.near.paint(rgb(0x94a05a)).lathe({{0.7f, -0.1f}, {0.9f, 0.45f}, {0, 0.95f}}, 5, Shading::Flat);
    });
}

}  // namespace kerb
