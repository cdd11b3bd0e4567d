#pragma once

#include <functional>
#include <span>

#include "engine/render/mesh.h"

namespace kerb {

/// How a surface looks.
struct Finish {
    Colour colour;
    float gloss = 0;
    float glow = 0;
    bool tinted = true;  // takes the material's colour and the renderer's tint
};

enum class Shading { Flat, Smooth };

/// Gathers shapes into one mesh. Each shape takes the finish and the frame that are current when it is added:
///     mesh.paint(bark).cylinder({}, {0, 3, 0}, 0.2f).paint(leaves).ellipsoid({0, 4, 0}, Vec3(1.5f));
class MeshBuilder {
public:
    using Ring = std::vector<Vec3>;

    /// Restores the builder's frame when it goes out of scope.
    class [[nodiscard]] Frame {
    public:
        Frame(MeshBuilder& builder, const Mat4& local);
        ~Frame() { builder_.setFrame(outer_); }
        Frame(const Frame&) = delete;

    private:
        MeshBuilder& builder_;
        Mat4 outer_;
    };

    MeshBuilder& paint(Colour colour) { return paint(Finish{colour}); }
    MeshBuilder& paint(const Finish& finish);
    /// Binds what follows to a bone, or to a blend of two.
    MeshBuilder& bone(int first, int second = 0, float secondShare = 0);
    /// Places what follows within the current frame. A negative scale mirrors it.
    Frame at(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1)) {
        return {*this, composeMatrix(position, rotation, scale)};
    }
    /// Draws twice, the second time mirrored in x.
    MeshBuilder& bothSides(const std::function<void()>& draw);

    // Faces. Corners go clockwise as seen from the front.
    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c) { return polygon(std::array{a, b, c}); }
    /// From the bottom left corner; `uv` is the part of a texture that it shows.
    MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv = {{0, 0}, {1, 1}});
    /// Flat, and convex or not.
    MeshBuilder& polygon(std::span<const Vec3> corners);
    /// Facing up; `size` is along x and z.
    MeshBuilder& floor(Vec3 centre, Vec2 size);
    /// Upright and facing -z, towards someone who looks along the frame.
    MeshBuilder& panel(Vec3 centre, Vec2 size, Rect uv = {{0, 0}, {1, 1}});
    MeshBuilder& disc(Vec3 centre, Vec3 normal, float radius, int sides = 12);

    // Solids.
    MeshBuilder& box(Vec3 centre, Vec3 size);
    /// Stands on `base` and has no underside. The top may be smaller: a plinth, a roof, a pyramid.
    MeshBuilder& block(Vec3 base, Vec3 size, Vec2 topScale = Vec2(1));
    MeshBuilder& bevelledBox(Vec3 centre, Vec3 size, float bevel);
    /// A bar of rectangular section.
    MeshBuilder& beam(Vec3 from, Vec3 to, Vec2 section);
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int sides = 8) {
        return cone(from, to, radius, radius, sides);
    }
    MeshBuilder& cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8,
                      Shading shading = Shading::Smooth);
    MeshBuilder& ellipsoid(Vec3 centre, Vec3 radii, int sides = 8, Shading shading = Shading::Smooth);
    /// Lying flat, round the y axis.
    MeshBuilder& torus(Vec3 centre, float radius, float thickness, int sides = 16, int tubeSides = 6);
    /// Turns a profile of (radius, height) points, listed from the bottom up, round the y axis.
    MeshBuilder& lathe(const std::vector<Vec2>& profile, int sides = 12, Shading shading = Shading::Smooth);
    /// Pushes an outline in x and y, wound either way, from one z to another.
    MeshBuilder& extrude(std::vector<Vec2> outline, float fromZ, float toZ);
    /// Skins rings of equal length, which run clockwise as seen looking from the first towards the last.
    /// Open rings make a sheet, such as a road: listed left to right, it faces up.
    MeshBuilder& loft(const std::vector<Ring>& rings, Shading shading = Shading::Smooth, bool closedRings = true);
    /// Another mesh, in its own colours.
    MeshBuilder& add(const Mesh& other);

    // For shapes that none of the above makes.
    std::uint32_t vertex(Vec3 position, Vec3 normal, Vec2 uv = {});
    void face(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    bool empty() const { return mesh_.indices.empty(); }
    /// Hands over what was gathered, and starts afresh.
    MeshPtr build();

private:
    void setFrame(const Mat4& frame);
    std::uint32_t place(Vertex vertex);

    Mesh mesh_;
    Vertex style_;
    SkinWeight weight_;
    bool skinned_ = false;
    Mat4 frame_;
    glm::mat3 normalFrame_;
    bool mirrored_ = false;
};

}  // namespace kerb
