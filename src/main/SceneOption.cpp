/*
 * Tests the scene option against the index of the chosen content folder, with a library and
 * catalog of its own, so the shared default library is left untouched.
 */
#include "main/SceneOption.h"

#include "main/Application.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/ContentReport.h"
#include "platform/scene/content/SceneCatalog.h"
#include "platform/storage/DataFolders.h"

namespace {

// Joins the names with commas: Startup, A and B give "A, B", and an index with only the start-up
// scene gives "none".
std::string LevelScenes(const platform::SceneCatalog& catalog) {
    std::string names;
    for (const std::string& name : catalog.Names()) {
        if (name == Application::StartupScene) continue;
        names += (names.empty() ? "" : ", ") + name;
    }
    return names.empty() ? "none" : names;
}

}  // namespace

bool SceneOption::Check(const CommandLineOptions& options, std::string& problem) {
    if (!options.Scene) return true;
    platform::DataFolders folders;
    std::string unused;
    if (!Application::ChooseContentFolder(options, folders, unused)) return true;
    platform::ContentLibrary library(folders.ContentFolder());
    platform::SceneCatalog catalog;
    platform::ContentReport report;
    if (!catalog.LoadIndex(library, report)) return true;

    const std::string& scene = *options.Scene;
    const std::string index = (folders.ContentFolder() / "scenes" / "index.json").string();
    const std::string known =
        "; the scenes to start are listed in " + index + ": " + LevelScenes(catalog);
    // Comes before the index lookup, which would accept the start-up scene if the index lists it.
    if (scene == Application::StartupScene) {
        problem = "--scene \"" + scene + "\" is the start-up scene, which holds no level" + known;
        return false;
    }
    if (catalog.IndexOf(scene) < 0) {
        problem = "--scene \"" + scene + "\" is no scene of the content folder" + known;
        return false;
    }
    return true;
}
