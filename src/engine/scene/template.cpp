/*
 * Makes copies of a template by running its builder on a new root inside a `Construction`. Copies
 * of a `Template` share one recipe and so compare equal, and the root keeps such a copy as its
 * origin.
 */
#include "engine/scene/template.h"

#include "engine/scene/world.h"

namespace kerb {

Template::Template(std::string name, Builder build)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

const std::string& Template::name() const {
    static const std::string none;
    return recipe_ ? recipe_->name : none;
}

Object& Template::createUnder(Ref<Object> parent) const {
    if (!recipe_) throw Fault("created a copy of an empty template");
    const Construction construction;
    Object& root = Object::create(recipe_->name + "(Clone)");
    root.origin_ = std::make_unique<Template>(*this);
    recipe_->build(root);
    root.setParent(parent, Keep::LocalPose);
    return root;
}

Object& Template::create(Vec3 position, Quat rotation, Ref<Object> parent) const {
    // This outer construction keeps the one in `createUnder` from waking the copy, so its create
    // hooks find it already posed.
    const Construction construction;
    Object& root = createUnder(parent);
    root.setPose({position, rotation});
    return root;
}

Construction::Construction() { world().beginConstruction(); }
Construction::~Construction() { world().endConstruction(); }

}  // namespace kerb
