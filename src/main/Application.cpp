/*
 * Brings one run up in a fixed order and takes it down again. Start settles the folders, opens the
 * preference store, registers names and sets the process-wide switches from the options, and loads
 * the start-up scene last, so all of these are in place when it is built. The first step that
 * fails ends Start with false and a message in `error`. The current store and folders are plain
 * pointers into this object, so Release withdraws them before it can go away.
 */
#include "main/Application.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "main/GameComponents.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/ClipRecipeFiles.h"
#include "platform/render/MaterialFiles.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/model/ModelLibrary.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/ContentReport.h"
#include "platform/scene/content/EngineComponents.h"
#include "platform/scene/content/Scenes.h"
#include "platform/sdk/ads/SimulatedAdsNetwork.h"
#include "platform/storage/FilePrefBackend.h"
#include "platform/storage/MemoryPrefBackend.h"
#include "platform/ui/draw/UiPainter.h"
#include "progression/CSceneManagerBase.h"
#include "services/performance/CFPSCounter.h"
#include "ui/settings/CSettingsUI.h"

using platform::ContentLibrary;
using platform::DataFolders;
using platform::PrefStore;

namespace {

// The checkout a developer build came from: its content/ is found when the program runs from
// the build folder.
std::filesystem::path SourceTree() {
#ifdef CARRYON_SOURCE_CONTENT_DIR
    // The macro names the content folder itself, while the search wants the checkout that holds
    // it, hence the parent.
    return std::filesystem::path(CARRYON_SOURCE_CONTENT_DIR).parent_path();
#else
    return {};
#endif
}

// Puts the problems on one line: "a" and "b" become "a; b". An empty list still gives a text, so a
// message never ends at its colon.
std::string JoinProblems(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
    return text.empty() ? "no reason given" : text;
}

}  // namespace

Application::Application(CommandLineOptions options, platform::TextSink errors)
    : options_(std::move(options)), errors_(std::move(errors)) {}

// Defined here because the header only forward-declares the scenes, painter and audio types, and
// their unique_ptr members need the complete types to delete them.
Application::~Application() = default;

bool Application::Start(platform::World& world, std::string& error) {
    // The order matters: OpenPrefs resolves its file through the folders that ChooseFolders has
    // set.
    if (!ChooseFolders(error) || !OpenPrefs(world, error)) return false;
    if (opens_audio_device_) audio_ = std::make_unique<platform::AudioOutput>();
    ui_painter_ = std::make_unique<platform::UiPainter>();
    RegisterContentNames();
    // Static requests, made before LoadStartupScene so that they already stand when the scene's
    // components wake.
    if (options_.ExportSceneInfo) CSceneManagerBase::RequestSceneInfoExportOnce();
    if (options_.ImportSceneInfo) CSceneManagerBase::RequestSceneInfoImportOnce();
    CFPSCounter::ShowForThisRun = options_.ShowFps;
    // Set afresh by every run, so that one run's --ads does not reach the next.
    if (!platform::SimulatedAdsNetwork::UseSettingsOverride(options_.Ads.value_or(""), error)) {
        error = "--ads: " + error;
        return false;
    }
    CSettingsUI::ForceDeveloperButtons = options_.Developer;
    StartWatchingAndBot(world);
    return LoadStartupScene(world, error);
}

void Application::Stop(platform::World& world) {
    // Comes first, while the scenes, the store and its flush system still exist.
    FinishWatchingAndBot(world);
    Release(world);
}

// Null until Start has made the painter, and again after Release.
platform::UiDrawSource* Application::UiSource() { return ui_painter_.get(); }

bool Application::ChooseFolders(std::string& error) {
    // Embedded content returns early: no data folder is created and no content folder is searched
    // for.
    if (embedded_content_) {
        folders_.SetDataFolder(options_.DataDir);
        DataFolders::SetCurrent(&folders_);
        ContentLibrary::Default().UseEmbedded(embedded_content_);
        return true;
    }
    std::filesystem::path data = options_.DataDir;
    if (data.empty() && !DataFolders::DefaultDataFolder(data, error)) return false;
    // Made absolute so that a later change of the working directory cannot move the folder.
    folders_.SetDataFolder(std::filesystem::absolute(data));
    if (!folders_.EnsureDataFolder(error)) return false;
    if (!ChooseContentFolder(options_, folders_, error)) return false;
    // Reached only when both folders are settled, so a failed choice leaves the previous current
    // folders in place.
    DataFolders::SetCurrent(&folders_);
    ContentLibrary::Default().SetRoot(folders_.ContentFolder());
    return true;
}

bool Application::ChooseContentFolder(const CommandLineOptions& options,
                                      platform::DataFolders& folders, std::string& error) {
    if (!options.ContentDir.empty()) {
        folders.SetContentFolder(std::filesystem::absolute(options.ContentDir));
    }
    if (!folders.FindContentFolder(DataFolders::ExecutablePath(), SourceTree(), error)) {
        // These words finish the sentence FindContentFolder began, so the two texts must be
        // changed together. They are left out when the option was already given.
        if (options.ContentDir.empty()) error += " with --content-dir";
        return false;
    }
    return true;
}

// Touches only shared registries and libraries and no member, so it can be called without an
// Application.
void Application::RegisterContentNames() {
    platform::ComponentRegistry& registry = platform::ComponentRegistry::Default();
    platform::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    platform::ModelLibrary::Install(platform::MeshLibrary::Default(),
                                    platform::ContentLibrary::Default());
    platform::MaterialFiles::Install(platform::MaterialLibrary::Shared(),
                                     platform::ContentLibrary::Default());
    RegisterGameActions();
    platform::ClipRecipeFiles::Install(platform::AudioClipLibrary::Shared(),
                                       platform::ContentLibrary::Default());
}

bool Application::OpenPrefs(platform::World& world, std::string& error) {
    // A back-end handed over through UsePrefBackend is kept, and then no file path is resolved.
    if (!pref_backend_) {
        std::filesystem::path file;
        if (!folders_.ResolveData(PrefsFileName, file, error)) return false;
        pref_backend_ = std::make_unique<platform::FilePrefBackend>(file);
    }
    // A scene started on its own plays on a copy of the saved values: the normal game finds its
    // progress, coins and settings as they were.
    if (options_.Scene) {
        // The values are loaded before the assignment destroys the old back-end. From here on
        // nothing holds the file, so writes stay in memory.
        pref_backend_ = std::make_unique<platform::MemoryPrefBackend>(pref_backend_->Load());
    }
    // The move leaves pref_backend_ null; the store owns the back-end from now on.
    prefs_ = std::make_unique<PrefStore>(std::move(pref_backend_));
    PrefStore::SetCurrent(prefs_.get());
    prefs_flush_ = std::make_unique<platform::PrefFlushSystem>(*prefs_);
    world.AddSystem(*prefs_flush_);
    return true;
}

bool Application::LoadStartupScene(platform::World& world, std::string& error) {
    scenes_ = std::make_unique<platform::Scenes>(world);
    platform::ContentReport report;
    if (!scenes_->Catalog().LoadIndex(ContentLibrary::Default(), report)) {
        error = "cannot read the scene index: " + JoinProblems(report.Errors());
        return false;
    }
    // The scene manager of the start-up scene takes the scene to pin as it wakes.
    if (options_.Scene) CSceneManagerBase::PinSceneForThisRun(*options_.Scene);
    const platform::SceneLoadResult result = scenes_->LoadSceneByName(StartupScene);
    // Cleared before the result is checked, so a failed load does not leave the pin behind for a
    // later run either.
    CSceneManagerBase::PinSceneForThisRun({});
    if (!result.Ok()) {
        error = "cannot build the start-up scene: " + JoinProblems(result.Errors);
        return false;
    }
    const CSceneManagerBase* manager = CSceneManagerBase::Instance.Get();
    // A scene can load well and still hold no manager, or one that did not take the pin. Without
    // this check --scene would be ignored silently.
    if (options_.Scene && (!manager || manager->GetPinnedScene() != *options_.Scene)) {
        error =
            "the start-up scene has no scene manager to start --scene " + *options_.Scene + " in";
        return false;
    }
    return true;
}

void Application::Release(platform::World& world) {
    // The world was given a reference to this system, so it must let go before the object is
    // destroyed. The null check covers a Start that failed before OpenPrefs got that far.
    if (prefs_flush_) world.RemoveSystem(*prefs_flush_);
    prefs_flush_.reset();
    scenes_.reset();
    audio_.reset();
    ui_painter_.reset();
    // What the world's teardown still writes goes to the built-in in-memory store.
    if (prefs_ && &PrefStore::Current() == prefs_.get()) PrefStore::SetCurrent(nullptr);
    if (&DataFolders::Current() == &folders_) DataFolders::SetCurrent(nullptr);
}
