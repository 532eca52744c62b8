#pragma once
// The pages of `carryon --ui-gallery`: what the UI kit offers that no scene of the game's flow
// shows, each page built under its own root, which goes when the page does.
#include <functional>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
class World;
}  // namespace platform

class UiGalleryPages {
public:
    struct Page {
        std::string Title;
        float Seconds = 0.0f;
        std::function<void(platform::World&, platform::SceneObject&)> Build;
    };

    // Templates another part of the UI kit brings; their slots say so until they exist.
    static constexpr const char* StagesTemplate = "UiKitStages";
    static constexpr const char* StarsTemplate = "UiKitStars";
    static constexpr const char* NotBuiltYet = "not built yet";

    static std::vector<Page> All();

    static void GestureHint(platform::World& world, platform::SceneObject& page);
    static void DragHint(platform::World& world, platform::SceneObject& page);
    static void TouchVisualiser(platform::World& world, platform::SceneObject& page);
    // Easing curves from `first`, as many as a page holds.
    static void EasingCurves(platform::World& world, platform::SceneObject& page, int first);
    static void KitSlots(platform::World& world, platform::SceneObject& page);

    // Builds the content template `name` under `parent`; null with `error` set when it cannot.
    static platform::SceneObject* Instantiate(platform::World& world, const std::string& name,
                                              platform::SceneObject& parent, std::string& error);
    // A rect over the whole of `parent`, as pages and the hints' templates are.
    static platform::SceneObject& Stretched(platform::World& world, platform::SceneObject& parent,
                                            const std::string& name);
    // Whether the content folder has a template of that name.
    static bool HasTemplate(const std::string& name);
};
