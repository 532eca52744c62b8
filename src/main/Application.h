#pragma once
// The game's set-up inside the world a host created: the data and content folders, the
// preference store (flushed at the end of each frame), the component names and synthesised
// audio clips content files use, the sound output of a windowed run, the scene manager and the
// start-up scene.
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "main/CommandLine.h"
#include "main/autoplay/AutoplayBot.h"
#include "main/autoplay/LevelWatcher.h"
#include "platform/core/TextSink.h"
#include "platform/host/HostedApp.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/PrefFlushSystem.h"
#include "platform/storage/PrefStore.h"

namespace platform {
class AudioOutput;
class EmbeddedFiles;
class UiPainter;
class Scenes;
}  // namespace platform

class Application : public platform::HostedApp {
public:
    static constexpr std::string_view StartupScene = "Startup";
    static constexpr std::string_view PrefsFileName = "prefs.json";

    // What goes wrong in a run (besides the log) is written to `errors` (standard error by
    // default).
    explicit Application(CommandLineOptions options, platform::TextSink errors = {});
    ~Application() override;

    // Makes this run's folders, store and scenes the current ones, then builds the start-up
    // scene. False with `error` naming the folder, file or content problem.
    bool Start(platform::World& world, std::string& error) override;
    // Leaves the store as the last finished frame wrote it: a frame that failed half-way is
    // not saved.
    void Stop(platform::World& world) override;
    // The overlay UI the renderer draws over the scene.
    platform::UiDrawSource* UiSource() override;

    // Before Start: sound goes to the audio device (a windowed or browser run).
    void OpenAudioDevice() { opens_audio_device_ = true; }
    // Before Start: the preferences live in `backend` instead of the data folder's file (the
    // browser keeps them in its own storage).
    void UsePrefBackend(std::unique_ptr<platform::PrefBackend> backend) {
        pref_backend_ = std::move(backend);
    }
    // Before Start: the content is built into the program (the browser page), and there is no
    // folder to look for: nothing the game keeps lives in the data folder then either (the
    // preferences have their own back-end).
    void UseEmbeddedContent(const platform::EmbeddedFiles& files) { embedded_content_ = &files; }

    // Plays with the host the options ask for; returns the exit code. (Native runs only, as
    // RunHosted: the browser has its own host.)
    static int Run(const CommandLineOptions& options);
    static int Run(const CommandLineOptions& options, std::ostream& errors);
    // Runs `app` in the host the options ask for (headless for `headless_frames` frames, or a
    // window) with their screenshots; returns the host's exit code.
    static int RunHosted(platform::HostedApp& app, const CommandLineOptions& options,
                         std::ostream& errors, int headless_frames);

    // The content folder the options name, or the one found beside the program (or in the
    // checkout of a developer build). False with `error` saying where it was looked for.
    static bool ChooseContentFolder(const CommandLineOptions& options,
                                    platform::DataFolders& folders, std::string& error);
    // The component and action names content files use.
    static void RegisterContentNames();

    // A level that takes the bot longer than this is taken as stuck, and the run fails.
    static constexpr double AutoplaySecondsPerLevel = 180.0;

    const platform::DataFolders& Folders() const { return folders_; }
    // Null unless the options ask for --autoplay.
    const AutoplayBot* Bot() const { return bot_.get(); }
    // What writes the report down; null unless the options ask for --autoplay or --report.
    const LevelWatcher* Watcher() const { return watcher_.get(); }
    platform::PrefStore* Prefs() const { return prefs_.get(); }

private:
    bool ChooseFolders(std::string& error);
    bool OpenPrefs(platform::World& world, std::string& error);
    bool LoadStartupScene(platform::World& world, std::string& error);
    void Release(platform::World& world);
    void StartWatchingAndBot(platform::World& world);
    void FinishWatchingAndBot(platform::World& world);
    // Exit code of a run that ended: a bot that did not play its levels fails it.
    int Outcome(int host_exit_code) const;

    CommandLineOptions options_;
    platform::DataFolders folders_;
    std::unique_ptr<platform::PrefBackend> pref_backend_;
    const platform::EmbeddedFiles* embedded_content_ = nullptr;
    std::unique_ptr<platform::PrefStore> prefs_;
    std::unique_ptr<platform::PrefFlushSystem> prefs_flush_;
    std::unique_ptr<platform::Scenes> scenes_;
    std::unique_ptr<LevelWatcher> watcher_;
    std::unique_ptr<AutoplayBot> bot_;
    std::unique_ptr<platform::AudioOutput> audio_;
    // Made for every run, drawn or not: its font measures the texts' layout either way.
    std::unique_ptr<platform::UiPainter> ui_painter_;
    bool opens_audio_device_ = false;
    double wall_start_sec_ = 0.0;
    bool report_failed_ = false;
    platform::TextSink errors_;
};
