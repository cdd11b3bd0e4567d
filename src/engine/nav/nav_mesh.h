#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kerb {

/// `Roadside` is the part of a road outside its lanes.
enum class NavArea { Open, Pavement, Road, Roadside };
/// What a path keeps to where it can.
enum class NavPreference { Shortest, Pavements, Roads };

/// The simple shapes that a navigation mesh is baked from. Rectangles lie in x and z.
struct NavSource {
    struct Floor {
        Rect extent;
        float height = 0;
        NavArea area = NavArea::Open;
    };

    std::vector<Floor> floors;    // where they overlap, the later one counts
    std::vector<Rect> obstacles;  // footprints; paths keep half a metre from them
};

/// Baked once, and shared by every visit to its scene.
struct NavData;
std::shared_ptr<const NavData> bakeNavigation(const NavSource& source);

/// Gives its scene a navigation mesh. The one enabled last answers the queries below.
class NavMesh : public EngineComponent {
public:
    explicit NavMesh(std::shared_ptr<const NavData> data);
    ~NavMesh() override;

    /// For this folder's sources.
    class Search;
    static Search* search();
    /// The one for searches made a slice at a time.
    static Search* slicedSearch();

private:
    void onEnable() override;

    std::unique_ptr<Search> search_, sliced_;
};

struct NavPath {
    std::vector<Vec3> corners;  // from the start; none when either end is far from the mesh
    bool complete = false;      // otherwise it ends as near to the goal as one can get

    float length() const;
};

/// The path that `nav::findPath` finds, searched a slice at a time for one who can wait a few frames for it. One such
/// search goes on at a time: advancing another starts that one again from its beginning.
class NavPathSearch {
public:
    NavPathSearch(Vec3 from, Vec3 to, NavPreference preference) : from_(from), to_(to), preference_(preference) {}
    ~NavPathSearch();
    NavPathSearch(const NavPathSearch&) = delete;
    NavPathSearch& operator=(const NavPathSearch&) = delete;

    /// Looks at up to `places` more places of the mesh, and counts those it looked at off `places`. True once `path`
    /// holds the answer.
    bool advance(int& places);
    const NavPath& path() const { return path_; }

private:
    Vec3 from_, to_;
    NavPreference preference_;
    bool done_ = false;
    NavPath path_;
};

/// Without a navigation mesh these find nothing.
namespace nav {

Bounds bounds();
std::optional<Vec3> nearestPoint(Vec3 point, float maxDistance);
/// The same, within one kind of area.
std::optional<Vec3> nearestPoint(Vec3 point, float maxDistance, NavArea area);
NavPath findPath(Vec3 from, Vec3 to, NavPreference preference = NavPreference::Shortest);
/// Where a short step ends when it slides along whatever is in its way.
Vec3 slide(Vec3 from, Vec3 to);

}  // namespace nav
}  // namespace kerb
