/*
 * Turns a scene document into live objects in a world, or a template document into a blueprint. A
 * scene load passes through fixed stages: read the document, check its header, build each root,
 * resolve the queued references, then keep or destroy the result. Problems from all stages collect
 * in one report, which is copied into the result whether or not the load succeeded. Awake stays
 * suspended from the first build until the outcome is settled.
 */
#include "platform/scene/content/SceneLoader.h"

#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentBlueprint.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/JsonFieldReader.h"
#include "platform/scene/content/ObjectBuilder.h"

namespace platform {

namespace {

// The scene file's own keys: its name and its objects (null when they are missing).
const ContentJson* ReadSceneHeader(const ContentDocument& document, ContentReport& report) {
    const JsonLocation top{document.DisplayPath, ""};
    if (!document.Root.is_object()) {
        report.Error(top, "expected a scene object { \"name\": ..., \"objects\": [...] }");
        return nullptr;
    }
    JsonFieldReader header(document.Root, top, report);
    // Starts as the file's name, so that a scene that gives no name of its own compares equal and
    // draws no warning.
    std::string name = document.Name;
    header.Read("name", name);
    if (name != document.Name) {
        report.Warning(top.Key("name"), "the scene calls itself '" + name + "' but its file is '" +
                                            document.Name + "'");
    }
    // The objects are taken from the raw JSON below, not through the reader, so they are marked
    // here to keep WarnUnread from reporting them.
    header.MarkRead("objects");
    header.WarnUnread();
    auto objects = document.Root.find("objects");
    if (objects == document.Root.end() || !objects->is_array()) {
        report.Error(top.Key("objects"), "expected an array of object entries");
        return nullptr;
    }
    // Points into the document, which the caller must keep alive while it uses the array.
    return &*objects;
}

}  // namespace

SceneLoader::SceneLoader(ContentLibrary& library, const ComponentRegistry& registry)
    : library_(library), registry_(registry) {}

SceneLoadResult SceneLoader::LoadScene(World& world, std::string_view name) {
    SceneLoadResult result;
    result.Scene = std::string(name);
    ContentReport report;
    std::string error;
    auto document = library_.Load("scenes", name, error);
    const ContentJson* objects = nullptr;
    if (!document) {
        report.Error("scene '" + std::string(name) + "': " + error);
    } else {
        objects = ReadSceneHeader(*document, report);
    }
    if (objects && !report.HasErrors()) {
        // Lives until the end of this block, so a failed scene is destroyed below while Awake is
        // still held back.
        World::AwakeSuspension suspension(world);
        ObjectBuilder builder(world, library_, registry_, report);
        std::vector<SceneObject*> roots;
        const JsonLocation at{document->DisplayPath, "/objects"};
        for (std::size_t i = 0; i < objects->size(); ++i) {
            // A null root is skipped and the loop goes on, so one load can report problems in
            // several entries.
            if (SceneObject* root = builder.Build(document, (*objects)[i], at.Index(i), nullptr)) {
                roots.push_back(root);
            }
        }
        // References before the suspension ends, so that Awake sees them set.
        builder.References().ResolveAll(world, roots, registry_, report);
        if (report.HasErrors()) {
            for (SceneObject* root : roots) world.DestroyNow(*root);
            roots.clear();
        }
        result.Roots.assign(roots.begin(), roots.end());
    }
    result.Errors = report.Errors();
    result.Warnings = report.Warnings();
    return result;
}

std::shared_ptr<const Blueprint> SceneLoader::TemplateBlueprint(std::string_view name,
                                                                std::string& error) {
    auto document = library_.Load("templates", name, error);
    if (!document) return nullptr;
    return std::make_shared<ContentBlueprint>(document, document->Root,
                                              JsonLocation{document->DisplayPath, ""},
                                              document->Name, library_, registry_);
}

}  // namespace platform
