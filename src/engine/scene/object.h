#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/layer.h"

namespace kerb {

class Component;
class Template;

/// Whether a search also looks at objects that are not active.
enum class Search { Active, All };
/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene tree: a transform that carries components.
class Object final : public Referent {
public:
    std::string name;
    std::string tag = "Untagged";

    /// A new object at the top of the scene.
    static Object& create(std::string name, Vec3 position = {}, Quat rotation = {});
    /// A new last child, on this object's layer.
    Object& addChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
    ~Object() override;

    bool hasTag(std::string_view other) const { return tag == other; }
    Layer layer() const { return layer_; }
    void setLayer(Layer layer);
    void setLayerOfTree(Layer layer);

    // Life

    /// This object's own switch.
    bool activeSelf() const { return activeSelf_; }
    /// Switched on, like every object above it.
    bool active() const { return active_; }
    void setActive(bool active);
    /// Removes the object and all below it at the end of the frame, or of the frame `delay` scaled seconds on.
    void destroy(float delay = 0);
    /// True from `destroy` on it or an object above it.
    bool doomed() const { return doomed_ || (parent_ && parent_->doomed()); }
    /// Moves the object to the top of the scene and spares it from scene loads.
    void keepAcrossLoads();
    /// The template that this object is a copy of, or an empty one.
    const Template& origin() const;

    // Tree

    Ref<Object> parent() const { return parent_; }
    Object& root();
    /// An empty `parent` means the top of the scene.
    void setParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    int childCount() const { return int(children_.size()); }
    /// A missing child is a fault.
    Object& child(int index) const;
    std::vector<Ref<Object>> children() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// A child by name, or a deeper object by a path such as "Body/Door".
    Ref<Object> find(std::string_view path) const;
    /// The first object of that name at any depth below.
    Ref<Object> findBelow(std::string_view name) const;
    /// True for `ancestor` itself too.
    bool isWithin(const Object& ancestor) const;
    /// The names from the root down, joined by "/".
    std::string path() const;

    // Transform. A value that is not finite is a fault, and is not taken.

    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localAngles() const { return anglesOf(local_.rotation); }
    Vec3 localScale() const { return localScale_; }
    const Pose& localPose() const { return local_; }
    void setLocalPosition(Vec3 position) { setLocalPose({position, local_.rotation}); }
    void setLocalRotation(Quat rotation) { setLocalPose({local_.position, rotation}); }
    void setLocalAngles(Vec3 angles) { setLocalRotation(euler(angles)); }
    void setLocalPose(const Pose& pose);
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    Vec3 angles() const { return anglesOf(rotation()); }
    /// The product of the scales from the root down.
    Vec3 scale() const { return world().scale; }
    const Pose& pose() const { return world().pose; }
    Mat4 matrix() const { return composeMatrix(position(), rotation(), scale()); }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setAngles(Vec3 angles) { setRotation(euler(angles)); }
    void setPose(const Pose& pose);
    /// Differs whenever the world transform may have changed, so that others can cache against it.
    unsigned poseVersion() const { return world().version; }

    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 pointToWorld(Vec3 local) const { return pose().toWorld(local * scale()); }
    Vec3 pointToLocal(Vec3 world) const;
    Vec3 directionToLocal(Vec3 world) const { return glm::conjugate(rotation()) * world; }

    void move(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    /// Turns about the object's own axes.
    void rotate(Vec3 angles) { setLocalRotation(local_.rotation * euler(angles)); }
    void rotateAround(Vec3 point, Vec3 about, float angle);
    void lookAt(Vec3 point, Vec3 up = axis::up) { setRotation(lookRotation(point - position(), up)); }

    // Components

    /// While a scene or template is being built the component sleeps until all of it stands;
    /// added to a live object, it is created and enabled at once.
    template <class T, class... Args> T& add(Args&&... args);
    /// The first component that is a `T`, or empty.
    template <class T> Ref<T> get() const;
    /// The same, on this object or the nearest above it.
    template <class T> Ref<T> getInParent() const;
    /// The same, on this object or the first below it.
    template <class T> Ref<T> getInChildren(Search search = Search::Active) const;
    template <class T> std::vector<Ref<T>> getAll() const;
    template <class T> std::vector<Ref<T>> getAllInChildren(Search search = Search::Active) const;

    /// For walks that change nothing while they run.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<Object>>& childNodes() const { return children_; }
    /// Visits this object, whatever its state, and then those below it, parents first.
    template <class Visitor> void walk(Search search, Visitor&& visit) const;

private:
    friend class World;
    friend class Template;

    struct WorldTransform {
        Pose pose;
        Vec3 scale{1};
        unsigned version = 0;
    };

    explicit Object(std::string name);
    // Nothing on this branch has moved since the world transform was last found current, or else it is checked now.
    const WorldTransform& world() const { return checkedAt_ == branch_->branchMoves_ ? world_ : checkWorld(); }
    const WorldTransform& checkWorld() const;
    bool outdated() const;
    void markMoved();
    void tellMoved();
    void watch();
    Object* startOfBranch() const;
    void attach(std::unique_ptr<Component> component, unsigned hooks);
    std::vector<std::unique_ptr<Object>>& siblings() const;

    // A move marks only the object itself and its branch: one child of a top object with everything below it, such
    // as a parked car, or else the top object alone. What hangs below finds out when it is read, by its parent's
    // version, so that moving a car does not walk all its parts, which drawing reads every frame; a move walks down
    // only to the components that hear moves. A read on a branch that has not moved since looks no further.
    static inline std::uint64_t moves_ = 0;  // of any object so far; only told apart, so it need not restart

    // What a read looks at comes first and together.
    mutable std::uint64_t checkedAt_ = ~0ull;  // the branch's last move when `world_` was last found current
    Object* branch_ = this;                    // the object that starts this one's branch
    mutable WorldTransform world_;
    mutable unsigned basis_ = 0;  // the parent's version that `world_` was made from
    mutable bool moved_ = true;   // the local transform or the parent has changed since
    mutable bool unread_ = true;  // moved since the pose was last read; kept up only where watched
    bool watched_ = false;        // this object or one below it has, or had, components that hear moves
    Object* parent_ = nullptr;
    Pose local_;
    Vec3 localScale_{1};
    std::uint64_t branchMoves_ = 0;  // at the start of a branch: `moves_` when anything on it last moved
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> hearers_;  // those of them that hear moves, in the same order
    std::unique_ptr<Template> origin_;
    Layer layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool unfinished_ = false;  // still being built, and asleep until that ends
    bool doomed_ = false;
    bool kept_ = false;
};

/// The hooks that class `T` overrides, as `Hook` bits.
template <class T> constexpr unsigned hooksOf();

template <class T, class... Args> T& Object::add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    attach(std::move(component), hooksOf<T>());
    return added;
}

template <class T> Ref<T> Object::get() const {
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
}

template <class T> Ref<T> Object::getInParent() const {
    const Ref<T> own = get<T>();
    return own || !parent_ ? own : parent_->getInParent<T>();
}

template <class T> Ref<T> Object::getInChildren(Search search) const {
    Ref<T> first;
    walk(search, [&](const Object& object) { first = first ? first : object.get<T>(); });
    return first;
}

template <class T> std::vector<Ref<T>> Object::getAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) all.push_back(match);
    }
    return all;
}

template <class T> std::vector<Ref<T>> Object::getAllInChildren(Search search) const {
    std::vector<Ref<T>> all;
    walk(search, [&](const Object& object) {
        for (const Ref<T>& match : object.getAll<T>()) all.push_back(match);
    });
    return all;
}

template <class Visitor> void Object::walk(Search search, Visitor&& visit) const {
    visit(const_cast<Object&>(*this));
    for (const auto& child : children_) {
        if (search == Search::All || child->activeSelf_) child->walk(search, visit);
    }
}

}  // namespace kerb
