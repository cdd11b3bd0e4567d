// An object's life and its place in the tree. The transform is in object_transform.cpp.
#include <fmt/core.h>

#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace kerb {

Object::Object(std::string name) : name(std::move(name)) {}
Object::~Object() = default;

Object& Object::create(std::string name, Vec3 position, Quat rotation) {
    // Needs the namespace, because inside this class a plain world() is the object's own
    // transform.
    Object& object = kerb::world().createObject(std::move(name), nullptr);
    object.setLocalPose({position, rotation});
    return object;
}

Object& Object::addChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    Object& object = kerb::world().createObject(std::move(childName), this);
    // Copied once: a later setLayer on the parent does not reach the child, but setLayerOfTree
    // does.
    object.layer_ = layer_;
    object.setLocalPose({localPosition, localRotation});
    return object;
}

void Object::attach(std::unique_ptr<Component> component, unsigned hooks) {
    component->object_ = this;
    component->hooks_ = hooks;
    // The list may move its pointers as it grows, but the component itself stays put, so `added`
    // and the entry in hearers_ remain valid.
    Component& added = *components_.emplace_back(std::move(component));
    if (added.hasHook(Hook::Move)) {
        hearers_.push_back(&added);
        watch();
    }
    ++kerb::world().treeRevision;
    if (active_) kerb::world().refreshActivity(added);
}

void Object::setLayer(Layer layer) {
    if (std::exchange(layer_, layer) != layer) kerb::world().notifyTreeChange(*this, false);
}

void Object::setLayerOfTree(Layer layer) {
    // Sets the field directly, inactive objects included, so that one notice covers the whole tree
    // instead of one for each object.
    walk(Search::All, [layer](Object& object) { object.layer_ = layer; });
    kerb::world().notifyTreeChange(*this, true);
}

void Object::setActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) kerb::world().refreshActivity({this});
}

void Object::destroy(float delay) { kerb::world().doom(*this, delay); }

void Object::keepAcrossLoads() {
    setParent(nullptr);
    kept_ = true;
}

// Objects without a template share one empty one, so the reference can always be read.
const Template& Object::origin() const {
    static const Template none;
    return origin_ ? *origin_ : none;
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

// The list that owns this object. It is chosen by parent_, so the answer changes as soon as
// parent_ does.
std::vector<std::unique_ptr<Object>>& Object::siblings() const {
    return parent_ ? parent_->children_ : kerb::world().roots;
}

void Object::setParent(Ref<Object> parent, Keep keep) {
    if (parent.get() == parent_) return;
    // Tested before anything is changed, so a throw leaves the tree as it was. An object counts as
    // within itself, so this also refuses making it its own parent.
    if (parent && parent->isWithin(*this)) throw Fault(fmt::format("\"{}\" cannot go below itself", name));
    const WorldTransform before = world();

    const auto at = siblings().begin() + siblingIndex();
    // Ownership is held here between the two lists; erasing the entry without this would destroy
    // the object. The calls to siblings() before parent_ changes mean the old list, the one after
    // it the new.
    auto self = std::move(*at);
    siblings().erase(at);
    parent_ = parent.get();
    siblings().push_back(std::move(self));
    ++kerb::world().treeRevision;
    walk(Search::All, [](Object& below) { below.branch_ = below.startOfBranch(); });
    if (watched_ && parent_) parent_->watch();

    markMoved();
    if (keep == Keep::WorldPose) {
        setPose(before.pose);
        const Vec3 inherited = parent_ ? parent_->scale() : Vec3(1);
        // Division by axis keeps the size in the world: a scale of 2 below a parent of 4 becomes
        // 0.5. With a zero on any axis there is no such value, and the local scale is left alone.
        if (inherited.x * inherited.y * inherited.z != 0) setLocalScale(before.scale / inherited);
    }
    // The new parent may differ from the old one in being active.
    kerb::world().refreshActivity({this});
    kerb::world().notifyTreeChange(*this, true);
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) throw Fault(fmt::format("\"{}\" has no child {}", path(), index));
    return *children_[index];
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> all;
    for (const auto& child : children_) all.push_back(*child);
    return all;
}

int Object::siblingIndex() const {
    const auto& all = siblings();
    int index = int(all.size()) - 1;  // the newest objects move most
    while (all[index].get() != this) --index;
    return index;
}

void Object::setSiblingIndex(int index) {
    auto& all = siblings();
    const auto from = all.begin() + siblingIndex(), to = all.begin() + std::clamp(index, 0, int(all.size()) - 1);
    // Rotating shifts only those in between and keeps their order. In A B C D, moving A to 2 gives
    // B C A D, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

Ref<Object> Object::find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        // Follows only the first child of a given name: with two called "arm", "arm/hand" is
        // looked for in the first alone.
        return slash == std::string_view::npos ? Ref(*child) : child->find(path.substr(slash + 1));
    }
    return {};
}

// Goes to the bottom of each child before trying the next, so a deep match below the first child
// wins over a direct second child.
Ref<Object> Object::findBelow(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->name == wanted) return *child;
        if (const auto deeper = child->findBelow(wanted)) return deeper;
    }
    return {};
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string Object::path() const { return parent_ ? parent_->path() + '/' + name : name; }

}  // namespace kerb
