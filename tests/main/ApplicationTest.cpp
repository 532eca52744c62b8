#include "main/Application.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <sstream>

#include "platform/host/ExitCode.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/World.h"
#include "platform/storage/FilePrefBackend.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("carryon-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sets "Frame" to the frame number in the first `Frames` frames, then leaves the store alone.
class FrameWriter : public Component {
public:
    int Frames = 0;
    void Update() override {
        const int frame = static_cast<int>(Time().FrameCount());
        if (frame <= Frames) Prefs().SetInt("Frame", frame);
    }
};

// The application, plus whatever a test adds to the world once it has started.
class AppUnderTest : public HostedApp {
public:
    explicit AppUnderTest(CommandLineOptions options) : App(std::move(options)) {}

    bool Start(World& world, std::string& error) override {
        if (!App.Start(world, error)) return false;
        StartupFound = world.Find("SubjectCreator") != nullptr;
        world.CreateObject("Writer").AddComponent<FrameWriter>().Frames = WriterFrames;
        return true;
    }
    void Stop(World& world) override { App.Stop(world); }

    Application App;
    int WriterFrames = 0;
    bool StartupFound = false;
};

CommandLineOptions OptionsFor(const TempFolder& data) {
    CommandLineOptions options;
    options.Headless = true;
    options.DataDir = data.Path();
    options.ContentDir = std::filesystem::path(CARRYON_SOURCE_DIR) / "content";
    return options;
}

TEST(Application, BuildsTheStartupSceneAndSavesPreferencesOncePerChangedFrame) {
    TempFolder data;
    CommandLineOptions options = OptionsFor(data);
    options.ContentDir = std::filesystem::path(CARRYON_SOURCE_DIR) / "tests/fixtures/startup-only";
    AppUnderTest app(options);
    app.WriterFrames = 3;
    std::ostringstream errors;
    HeadlessHost host({.Frames = 5}, errors);
    ASSERT_EQ(host.Run(app), ExitCode::Ok) << errors.str();
    EXPECT_TRUE(app.StartupFound);

    // Three frames changed the store, two did not: three writes, the last value on disk.
    auto* backend = dynamic_cast<FilePrefBackend*>(app.App.Prefs()->Backend());
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->File(), data.Path() / Application::PrefsFileName);
    EXPECT_EQ(backend->WriteCount(), 3);
    FilePrefBackend reread(backend->File());
    const PrefValues stored = reread.Load();
    ASSERT_EQ(stored.count("Frame"), 1u);
    EXPECT_EQ(std::get<int>(stored.at("Frame")), 3);
}

TEST(Application, StartUpNamesTheFolderThatIsMissing) {
    testsupport::LogCapture quiet;
    TempFolder data;
    CommandLineOptions options = OptionsFor(data);
    options.ContentDir = data.Path() / "no-content-here";
    AppUnderTest app(options);
    std::ostringstream errors;
    HeadlessHost host({.Frames = 5}, errors);
    EXPECT_EQ(host.Run(app), ExitCode::Failure);
    EXPECT_EQ(host.FramesRun(), 0);
    EXPECT_NE(errors.str().find("start-up failed: "), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find((data.Path() / "no-content-here").string()), std::string::npos)
        << errors.str();
}

}  // namespace
