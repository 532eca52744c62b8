#pragma once
// The engine's scene manager: loads scenes by name or by catalog index, either now (the first
// scene at start-up) or at the end of the frame through World::RequestSceneLoad, and knows
// which scene is active.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/SceneCatalog.h"
#include "platform/scene/content/SceneLoader.h"

namespace platform {

class Scenes {
public:
    // The library and the registry must outlive every object the scenes build.
    explicit Scenes(World& world, ContentLibrary& library = ContentLibrary::Default(),
                    const ComponentRegistry& registry = ComponentRegistry::Default());
    ~Scenes();
    Scenes(const Scenes&) = delete;
    Scenes& operator=(const Scenes&) = delete;

    // The last one created that still exists; null when there is none.
    static Scenes* Current();

    SceneCatalog& Catalog() { return catalog_; }
    const SceneCatalog& Catalog() const { return catalog_; }
    SceneLoader& Loader() { return loader_; }

    // Builds the scene now, next to what the world holds (the first scene, before any frame).
    SceneLoadResult LoadSceneByName(std::string_view name);
    // An index out of the catalog's range is an error, and nothing happens.
    SceneLoadResult LoadSceneByIndex(int index);

    // Replaces the scene at the end of this frame. A scene that cannot be read (bad name,
    // missing file, broken JSON, index out of range) is reported now and nothing is requested.
    bool RequestLoad(std::string_view name);
    bool RequestLoad(int index);

    // Told of every requested load that fails: at once when the scene cannot be read, at the
    // end of the frame when it cannot be built (the old scene is gone by then). The game uses
    // it to go on with another scene instead of staying on an empty world.
    using LoadFailedListener = std::function<void(const SceneLoadResult&)>;
    void SetLoadFailedListener(LoadFailedListener listener) {
        failed_listener_ = std::move(listener);
    }

    // The scene last built without errors; empty before the first.
    const std::string& ActiveSceneName() const { return active_name_; }
    int ActiveSceneIndex() const { return catalog_.IndexOf(active_name_); }  // -1: not listed
    const SceneLoadResult& LastLoad() const { return last_load_; }

private:
    SceneLoadResult Finish(SceneLoadResult result);
    SceneLoadResult OutOfRange(int index) const;
    void NotifyFailed(const SceneLoadResult& result) const;

    World& world_;
    SceneLoader loader_;
    SceneCatalog catalog_;
    std::string active_name_;
    SceneLoadResult last_load_;
    LoadFailedListener failed_listener_;
    std::shared_ptr<Scenes*> self_;  // a pending load holds it weakly: it may outlive us
};

}  // namespace platform
