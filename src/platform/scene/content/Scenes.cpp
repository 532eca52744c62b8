/*
 * Manages scene loads for one world, either at once or through a request that the world runs
 * later. Every load that reaches the loader passes through Finish, which records the outcome. A
 * requested load is first checked for readability, then built in a callback that holds the manager
 * only weakly. The listener hears of failed requests, while direct loads report only through their
 * return value.
 */
#include "platform/scene/content/Scenes.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentLibrary.h"

namespace platform {

namespace {
// Every live manager, oldest first. Remembering only the one before would hand back a
// destroyed manager when they do not go in the reverse order of their making.
std::vector<Scenes*>& LiveScenes() {
    static std::vector<Scenes*> live;
    return live;
}
}  // namespace

Scenes::Scenes(World& world, ContentLibrary& library, const ComponentRegistry& registry)
    : world_(world), loader_(library, registry), self_(std::make_shared<Scenes*>(this)) {
    LiveScenes().push_back(this);
}

Scenes::~Scenes() { std::erase(LiveScenes(), this); }

Scenes* Scenes::Current() { return LiveScenes().empty() ? nullptr : LiveScenes().back(); }

// Only a success changes the active name, but a failure too becomes the last load.
SceneLoadResult Scenes::Finish(SceneLoadResult result) {
    if (result.Ok()) active_name_ = result.Scene;
    last_load_ = result;
    return result;
}

// Does not go through Finish, so LastLoad and the active name still describe the earlier load.
SceneLoadResult Scenes::OutOfRange(int index) const {
    SceneLoadResult result;
    result.Errors.push_back("scene index " + std::to_string(index) + " is out of range (" +
                            std::to_string(catalog_.Count()) + " scenes in the catalog)");
    Log::Error(result.Errors.back());
    return result;
}

void Scenes::NotifyFailed(const SceneLoadResult& result) const {
    if (failed_listener_) failed_listener_(result);
}

SceneLoadResult Scenes::LoadSceneByName(std::string_view name) {
    return Finish(loader_.LoadScene(world_, name));
}

SceneLoadResult Scenes::LoadSceneByIndex(int index) {
    const std::string* name = catalog_.NameAt(index);
    if (!name) return OutOfRange(index);
    return LoadSceneByName(*name);
}

bool Scenes::RequestLoad(std::string_view name) {
    std::string error;
    // The document is not kept: this is a readability check made while the current scene still
    // stands, and the callback loads it again by name.
    if (!loader_.Library().Load("scenes", name, error)) {
        SceneLoadResult refused;
        refused.Scene = std::string(name);
        refused.Errors.push_back("scene '" + refused.Scene + "' not loaded: " + error);
        Log::Error(refused.Errors.back());
        NotifyFailed(refused);
        return false;
    }
    std::weak_ptr<Scenes*> self = self_;
    // The name is copied because the string_view may no longer be valid when the callback runs.
    world_.RequestSceneLoad([self, scene = std::string(name)](World& world) {
        auto alive = self.lock();
        if (!alive) return;
        Scenes& scenes = **alive;
        // Finish returns a copy, so a listener that starts another load cannot change the result
        // it is reading.
        const SceneLoadResult& result = scenes.Finish(scenes.loader_.LoadScene(world, scene));
        if (!result.Ok()) scenes.NotifyFailed(result);
    });
    return true;
}

bool Scenes::RequestLoad(int index) {
    const std::string* name = catalog_.NameAt(index);
    if (!name) {
        NotifyFailed(OutOfRange(index));
        return false;
    }
    return RequestLoad(*name);
}

}  // namespace platform
