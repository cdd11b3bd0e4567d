#pragma once

#include "engine/scene/component.h"

namespace kerb {

/// A recipe for an object tree. The builder fills a sleeping root, which is then placed and woken.
class Template {
public:
    using Builder = std::function<void(Object& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return recipe_ != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& name() const;

    /// A copy named "<name>(Clone)" at a pose in the world. An empty template is a fault.
    Object& create(Vec3 position, Quat rotation = {}, Ref<Object> parent = {}) const;
    /// A copy below `parent` that keeps the local pose its builder gave it.
    Object& createUnder(Ref<Object> parent) const;

private:
    struct Recipe {
        std::string name;
        Builder build;
    };

    std::shared_ptr<const Recipe> recipe_;
};

/// While one of these lives, new objects sleep; they all wake when the outermost ends.
/// Scenes and templates are built inside one. Open your own to set fields before the create hooks run.
class Construction {
public:
    Construction();
    ~Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
};

}  // namespace kerb
