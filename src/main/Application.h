#pragma once
// The game's set-up inside the world a host created: the data and content folders, the
// preference store (flushed at the end of each frame), the component names content files use,
// the scene manager and the start-up scene.
#include <memory>
#include <string>
#include <string_view>

#include "main/CommandLine.h"
#include "platform/storage/PrefFlushSystem.h"
#include "platform/host/HostedApp.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/PrefStore.h"

namespace platform {
class Scenes;
}

class Application : public platform::HostedApp {
public:
    static constexpr std::string_view StartupScene = "Startup";
    static constexpr std::string_view PrefsFileName = "prefs.json";

    explicit Application(CommandLineOptions options);
    ~Application() override;

    // Makes this run's folders, store and scenes the current ones, then builds the start-up
    // scene. False with `error` naming the folder, file or content problem.
    bool Start(platform::World& world, std::string& error) override;
    // Leaves the store as the last finished frame wrote it: a frame that failed half-way is
    // not saved.
    void Stop(platform::World& world) override;

    // Plays with the host the options ask for; returns the exit code.
    static int Run(const CommandLineOptions& options);

    const platform::DataFolders& Folders() const { return folders_; }
    platform::PrefStore* Prefs() const { return prefs_.get(); }

private:
    bool ChooseFolders(std::string& error);
    bool OpenPrefs(platform::World& world, std::string& error);
    bool LoadStartupScene(platform::World& world, std::string& error);
    void Release(platform::World& world);

    CommandLineOptions options_;
    platform::DataFolders folders_;
    std::unique_ptr<platform::PrefStore> prefs_;
    std::unique_ptr<platform::PrefFlushSystem> prefs_flush_;
    std::unique_ptr<platform::Scenes> scenes_;
};
