#pragma once
// Builds scenes (content/scenes/<Name>.json) into a world, and hands out templates as
// blueprints for World::Instantiate.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/World.h"

namespace platform {

class ComponentRegistry;
class ContentLibrary;

struct SceneLoadResult {
    std::string Scene;
    std::vector<std::string> Errors;  // each names the file, the JSON path and the problem
    std::vector<std::string> Warnings;
    std::vector<Ref<SceneObject>> Roots;  // the scene's root objects, in file order
    bool Ok() const { return Errors.empty(); }
};

// The library and the registry must outlive the loader and every object it builds.
class SceneLoader {
public:
    SceneLoader(ContentLibrary& library, const ComponentRegistry& registry);

    // Builds the scene into the world, next to what is already there. Awake runs once the whole
    // scene is built and its references are set. With an error, nothing of the scene stays.
    SceneLoadResult LoadScene(World& world, std::string_view name);
    // A template as a blueprint; null with `error` set when it cannot be read.
    std::shared_ptr<const Blueprint> TemplateBlueprint(std::string_view name, std::string& error);

    ContentLibrary& Library() const { return library_; }
    const ComponentRegistry& Registry() const { return registry_; }

private:
    ContentLibrary& library_;
    const ComponentRegistry& registry_;
};

}  // namespace platform
