#pragma once
// Builds a bare object of a fixed name: enough for the world to clone a template made in code.
#include <string>
#include <utility>

#include "platform/scene/World.h"

namespace testsupport {

class NamedBlueprint : public platform::Blueprint {
public:
    explicit NamedBlueprint(std::string name) : name_(std::move(name)) {}
    const std::string& BlueprintName() const override { return name_; }
    platform::SceneObject* Build(platform::World& world,
                                 platform::SceneObject* parent) const override {
        return &world.CreateObject(name_, parent);
    }

private:
    std::string name_;
};

}  // namespace testsupport
