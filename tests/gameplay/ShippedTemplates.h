#pragma once
// Builds templates of the game's own content/ folder with the engine's and the game's
// components, so that a test sees the very objects a level gets.
#include <gtest/gtest.h>

#include <string>

#include "main/GameComponents.h"
#include "platform/scene/World.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/EngineComponents.h"
#include "platform/scene/content/SceneLoader.h"

namespace testsupport {

class ShippedTemplates {
public:
    ShippedTemplates() {
        platform::RegisterEngineComponents(registry_);
        RegisterGameComponents(registry_);
    }

    // The template built into `world`; a failure ends the calling test.
    platform::SceneObject& Build(platform::World& world, const std::string& name) {
        std::string error;
        const auto blueprint = loader_.TemplateBlueprint(name, error);
        if (!blueprint) ADD_FAILURE() << error;
        platform::SceneObject* object = blueprint ? world.Instantiate(*blueprint) : nullptr;
        if (!object) throw std::runtime_error("template " + name + " did not build");
        return *object;
    }

    platform::ContentLibrary& Library() { return library_; }

private:
    platform::ContentLibrary library_{std::string(CARRYON_SOURCE_DIR) + "/content"};
    platform::ComponentRegistry registry_;
    platform::SceneLoader loader_{library_, registry_};
};

}  // namespace testsupport
