/*
 * Runs the content folder through the game's loaders and turns the errors they log into an exit
 * code. Run points the default content library at the chosen folder; the checks load through it,
 * while FileNames lists the folder itself. Findings meet in the log, whose sink ErrorCounter holds
 * for the run, so a loader's own error and a call to Problem count alike. The index check must
 * come before the scenes, which ask the catalog it loads, and the templates after them, since a
 * template a scene has loaded is not built again.
 */
#include "main/ContentCheck.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "main/Application.h"
#include "platform/audio/ClipRecipeFiles.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSource.h"
#include "platform/render/MaterialFiles.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/model/ModelLibrary.h"
#include "platform/render/model/ModelLoader.h"
#include "platform/render/model/ModelPalettes.h"
#include "platform/scene/World.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/ContentReport.h"
#include "platform/scene/content/Scenes.h"
#include "platform/storage/DataFolders.h"

namespace {

constexpr const char* StartupScene = "Startup";

// Counts the error lines of its lifetime and passes every line on to `errors`.
class ErrorCounter {
public:
    explicit ErrorCounter(std::ostream& errors) : info_was_on_(platform::Log::IsEnabled()) {
        // The old sink is kept for the destructor to put back. The new one captures `this` and
        // `errors` by reference, so both must outlive it.
        previous_ = platform::Log::ReplaceSink(
            [this, &errors](platform::LogLevel level, std::string_view text) {
                // Info lines are dropped here. Warnings are printed but not counted: a run with
                // two warnings and no error ends with 0 problems and exit code 0.
                if (level == platform::LogLevel::Info) return;
                if (level == platform::LogLevel::Error) ++count_;
                errors << "[" << platform::Log::LevelName(level) << "] " << text << '\n';
            });
    }
    // The scenes it builds may switch the info lines off (the object pool does).
    ~ErrorCounter() {
        platform::Log::SetSink(std::move(previous_));
        platform::Log::SetEnabled(info_was_on_);
    }
    // A copy would restore the sink a second time, while the installed lambda would still count
    // into the first object.
    ErrorCounter(const ErrorCounter&) = delete;
    ErrorCounter& operator=(const ErrorCounter&) = delete;
    int Count() const { return count_; }

private:
    platform::Log::Sink previous_;
    bool info_was_on_;
    int count_ = 0;
};

}  // namespace

int ContentCheck::Run(const CommandLineOptions& options, std::ostream& out, std::ostream& errors) {
    platform::DataFolders folders;
    std::string error;
    // No counter exists yet, so this failure is written straight to `errors` and returns 1 without
    // a summary line.
    if (!Application::ChooseContentFolder(options, folders, error)) {
        errors << CommandLine::ProgramName << ": " << error << '\n';
        return 1;
    }
    ContentCheck check(folders.ContentFolder());
    // Must stand before the first check, since an error logged earlier would miss the count.
    ErrorCounter counter(errors);
    platform::ContentLibrary::Default().SetRoot(folders.ContentFolder());
    Application::RegisterContentNames();
    // Cleared once the root is set, so that a mesh held from an earlier root does not answer for
    // this folder in CheckMeshes.
    platform::MeshLibrary::Default().Clear();
    check.CheckModels();
    check.CheckMaterials();
    check.CheckSounds();
    {
        platform::WorldConfig config;
        // A fixed step of one sixtieth of a second keeps the world's time independent of the
        // machine's clock.
        config.Time = std::make_unique<platform::FixedStepSource>(1.0 / 60.0);
        platform::World world(std::move(config));
        platform::Scenes scenes(world);
        check.CheckIndex(scenes);
        check.CheckScenes(world, scenes);
        check.CheckTemplates(world, scenes);
        // The start-up scene is still standing here, because CheckScenes destroys only the scenes
        // it builds after it.
        world.DestroyAllNow();
    }
    // Read after the block, so errors logged while the scenes and the world are torn down count
    // too.
    const int problems = counter.Count();
    out << "content check of " << folders.ContentFolder().string() << ": " << check.scenes_checked_
        << " scenes, " << check.templates_checked_ << " templates, " << check.models_checked_
        << " models, " << check.materials_checked_ << " materials, " << check.sounds_checked_
        << " sounds, " << problems << (problems == 1 ? " problem" : " problems") << '\n';
    return problems == 0 ? 0 : 1;
}

void ContentCheck::Problem(const std::string& text) { platform::Log::Error(text); }

std::vector<std::string> ContentCheck::FileNames(const char* folder) const {
    std::vector<std::string> names;
    std::error_code failed;
    // With the error code given, a folder that cannot be opened yields an empty loop instead of an
    // exception, and the failure is reported below. Subfolders are not entered, and
    // "scenes/Startup.json" becomes "Startup".
    for (const auto& file : std::filesystem::directory_iterator(content_ / folder, failed)) {
        if (file.path().extension() == ".json") names.push_back(file.path().stem().string());
    }
    if (failed) Problem("cannot list content/" + std::string(folder) + ": " + failed.message());
    // CheckIndex searches this list by halves, which needs it sorted; the order also keeps the
    // output the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

void ContentCheck::CheckIndex(platform::Scenes& scenes) {
    platform::ContentReport report;
    // The report has already logged why the index did not load, so nothing is added here.
    if (!scenes.Catalog().LoadIndex(platform::ContentLibrary::Default(), report)) return;
    const std::vector<std::string> files = FileNames("scenes");
    for (const std::string& name : scenes.Catalog().Names()) {
        // Covers one direction only, an indexed name without a file. A file without an index entry
        // is met in CheckScenes, as a warning.
        if (!std::binary_search(files.begin(), files.end(), name)) {
            Problem("content/scenes/index.json lists scene '" + name +
                    "', which has no file content/scenes/" + name + ".json");
        }
    }
}

void ContentCheck::CheckScenes(platform::World& world, platform::Scenes& scenes) {
    // The start-up scene stays while the others are built, as in the game: their components
    // find the managers it holds, and its scene list is checked against the index.
    std::vector<std::string> names = FileNames("scenes");
    // The index shares the folder with the scenes but is not one.
    std::erase(names, "index");
    std::erase(names, StartupScene);
    // Counted before the load, so a scene that fails still shows in the summary.
    ++scenes_checked_;
    const platform::SceneLoadResult startup = scenes.LoadSceneByName(StartupScene);
    // Without the managers of the start-up scene the others would fail for reasons not their own,
    // so the check ends here.
    if (!startup.Ok()) return;
    for (const auto& root : startup.Roots) {
        if (root) CheckMeshes(*root.Get(), "scene " + std::string(StartupScene));
    }
    for (const std::string& name : names) {
        ++scenes_checked_;
        // Only a warning, so an unlisted scene leaves the exit code alone; it is still built and
        // checked below.
        if (scenes.Catalog().IndexOf(name) < 0) {
            platform::Log::Warning("content/scenes/" + name +
                                   ".json is not in content/scenes/index.json: the game never "
                                   "loads it");
        }
        const platform::SceneLoadResult result = scenes.LoadSceneByName(name);
        // The result is not tested with Ok(): whatever roots a load gave are checked, then
        // destroyed so that the next scene does not meet them.
        for (const auto& root : result.Roots) {
            if (!root) continue;
            CheckMeshes(*root.Get(), "scene " + name);
            world.DestroyNow(*root.Get());
        }
    }
}

void ContentCheck::CheckTemplates(platform::World& world, platform::Scenes& scenes) {
    // A template a scene uses was built with that scene, where its references to the scene's
    // objects resolve; one that no scene uses is built on its own.
    for (const std::string& name : FileNames("templates")) {
        ++templates_checked_;
        // Relies on CheckScenes having run first. The template is counted above even when it is
        // skipped here.
        if (scenes.Loader().Library().IsLoaded("templates", name)) continue;
        std::string error;
        const auto blueprint = scenes.Loader().TemplateBlueprint(name, error);
        if (!blueprint) {
            Problem("template '" + name + "': " + error);
            continue;
        }
        if (platform::SceneObject* built = world.Instantiate(*blueprint)) {
            CheckMeshes(*built, "template " + name);
            world.DestroyNow(*built);
        }
    }
}

void ContentCheck::CheckModels() {
    // The palettes once, then each model with them, so that a palette's problem is told once.
    platform::ContentLibrary& library = platform::ContentLibrary::Default();
    platform::ContentReport report;
    platform::ModelPalettes palettes;
    palettes.Load(library, report);
    for (const std::string& name : FileNames(platform::ModelLibrary::Folder)) {
        // The palette file lies among the models but is read above, so it is neither read as a
        // model nor counted as one.
        if (name == platform::ModelPalettes::FileName) continue;
        ++models_checked_;
        std::string error;
        const auto document = library.Load(platform::ModelLibrary::Folder, name, error);
        if (!document) {
            Problem(error);
            continue;
        }
        // The model itself is dropped; what matters is what the reader tells the report.
        platform::ModelLoader(palettes, report).Read(*document);
    }
}

void ContentCheck::CheckMaterials() {
    // Scenes load the materials they name; this finds the problems of those no scene names.
    platform::MaterialFiles files(platform::ContentLibrary::Default());
    platform::ContentReport report;  // writes each problem to the log
    // This folder may be missing. Without the test FileNames would report that as a problem, as it
    // does for scenes, templates and models.
    if (!std::filesystem::is_directory(content_ / platform::MaterialFiles::Folder)) return;
    for (const std::string& name : FileNames(platform::MaterialFiles::Folder)) {
        ++materials_checked_;
        files.Load(name, report);
    }
}

void ContentCheck::CheckSounds() {
    // Scenes synthesise the sounds they name; this finds the problems of those no scene names.
    platform::ClipRecipeFiles files(platform::ContentLibrary::Default());
    platform::ContentReport report;  // writes each problem to the log
    // Optional in the same way as the materials folder.
    if (!std::filesystem::is_directory(content_ / platform::ClipRecipeFiles::Folder)) return;
    for (const std::string& name : FileNames(platform::ClipRecipeFiles::Folder)) {
        ++sounds_checked_;
        files.Load(name, report);
    }
}

void ContentCheck::CheckMeshes(const platform::SceneObject& root, const std::string& where) {
    for (const platform::MeshRenderer* renderer :
         root.GetComponentsInChildren<platform::MeshRenderer>(true)) {
        const std::string& mesh = renderer->MeshName();
        // A renderer that names no mesh is accepted; only a name that finds nothing is a problem.
        if (mesh.empty() || platform::MeshLibrary::Default().Find(mesh)) continue;
        Problem(where + ": the MeshRenderer on '" + renderer->Name() + "' names mesh '" + mesh +
                "', which does not load");
    }
}
