#pragma once
// Small pieces the level tests share: a marker component and a blueprint that builds a tagged
// object with one, so that clones can be told apart from code-built objects.
#include <memory>
#include <string>

#include "platform/scene/World.h"

namespace leveltest {

class Marker : public platform::Component {};

// Builds "<name>" tagged `tag` with a Marker, the way content builds a template.
class MarkerBlueprint : public platform::Blueprint {
public:
    MarkerBlueprint(std::string name, std::string tag)
        : name_(std::move(name)), tag_(std::move(tag)) {}
    const std::string& BlueprintName() const override { return name_; }
    platform::SceneObject* Build(platform::World& world,
                                 platform::SceneObject* parent) const override {
        platform::SceneObject& o = world.CreateObject(name_, parent);
        o.SetTag(tag_);
        o.AddComponent<Marker>();
        return &o;
    }

private:
    std::string name_;
    std::string tag_;
};

// A tagged child of `parent`, with its own active flag as given.
inline platform::SceneObject& Tagged(platform::World& world, platform::SceneObject& parent,
                                     const std::string& name, const std::string& tag,
                                     bool active = true) {
    platform::SceneObject& o = world.CreateObject(name, &parent);
    o.SetTag(tag);
    o.SetActive(active);
    return o;
}

// A tagged child built from a MarkerBlueprint (so it can be cloned).
inline platform::SceneObject& FromBlueprint(platform::World& world, platform::SceneObject& parent,
                                            const std::string& name, const std::string& tag) {
    auto blueprint = std::make_shared<MarkerBlueprint>(name, tag);
    platform::SceneObject* o = blueprint->Build(world, &parent);
    o->SetBlueprint(blueprint);
    return *o;
}

}  // namespace leveltest
