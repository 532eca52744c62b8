/*
 * Runs the application from start-up to exit and checks what it leaves behind: the exit code, the
 * error text, the preference file, the JSON report and the exported scene list. The first tests
 * put it in a HeadlessHost through a wrapper that can add a component to the world, while the
 * autoplay tests hand bot options to Application::Run and read the report back. The last one steps
 * a GameSession frame by frame with a fault hook in AtomicFile, which is shared by the whole
 * process and has to be taken out again afterwards.
 */
#include "main/Application.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/shell/CAppBase.h"
#include "platform/host/ExitCode.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/World.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FilePrefBackend.h"
#include "platform/storage/PrefStore.h"
#include "scenarios/GameSession.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {

using testsupport::ReadFile;
using testsupport::TempFolder;

// Sets "Frame" to the frame number in the first `Frames` frames, then leaves the store alone.
class FrameWriter : public Component {
public:
    int Frames = 0;
    void Update() override {
        // With Frames at 3 the values 1, 2 and 3 are set. Each differs from the one before, so
        // each of these frames really changes the store; later frames do not touch it.
        const int frame = static_cast<int>(Time().FrameCount());
        if (frame <= Frames) Prefs().SetInt("Frame", frame);
    }
};

// The application, plus whatever a test adds to the world once it has started.
class AppUnderTest : public HostedApp {
public:
    explicit AppUnderTest(CommandLineOptions options) : App(std::move(options)) {}

    bool Start(World& world, std::string& error) override {
        // The wrapped application starts first. If it fails, its error text goes to the host
        // unchanged and no writer is added to the world.
        if (!App.Start(world, error)) return false;
        StartupFound = world.Find("SubjectCreator") != nullptr;
        // WriterFrames is read here, once, so a test has to set it before the host runs. Left at
        // 0, the writer is still added but stays idle.
        world.CreateObject("Writer").AddComponent<FrameWriter>().Frames = WriterFrames;
        return true;
    }
    void Stop(World& world) override { App.Stop(world); }

    Application App;
    int WriterFrames = 0;
    bool StartupFound = false;
};

// The content comes straight from the source tree and only the data folder belongs to the test. A
// test that needs other content replaces ContentDir afterwards.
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
    // Five frames against three writing ones: saving on every frame would give five writes and
    // saving only at the end would give one, so the count of 3 below tells these apart.
    HeadlessHost host({.Frames = 5}, errors);
    ASSERT_EQ(host.Run(app), ExitCode::Ok) << errors.str();
    EXPECT_TRUE(app.StartupFound);

    // Three frames changed the store, two did not: three writes, the last value on disk.
    auto* backend = dynamic_cast<FilePrefBackend*>(app.App.Prefs()->Backend());
    // The cast gives null when the store sits on another kind of backend, and the lines below use
    // the pointer.
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->File(), data.Path() / Application::PrefsFileName);
    EXPECT_EQ(backend->WriteCount(), 3);
    // A second backend on the same file has to take its values from disk, so this shows what was
    // saved and not what the running store remembers.
    FilePrefBackend reread(backend->File());
    const PrefValues stored = reread.Load();
    // at() throws when the key is absent, so the test stops here first with a readable failure.
    ASSERT_EQ(stored.count("Frame"), 1u);
    EXPECT_EQ(std::get<int>(stored.at("Frame")), 3);
}

TEST(Application, StartUpNamesTheFolderThatIsMissing) {
    testsupport::LogCapture quiet;
    TempFolder data;
    CommandLineOptions options = OptionsFor(data);
    // The path lies inside the temporary folder but is never created, so start-up has to fail
    // before the first frame. The error must then contain this very path, not just say that
    // content is missing.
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

namespace {

TEST(ApplicationAutoplay, PlaysTheLevelsAskedForAndWritesTheReport) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    CommandLineOptions options = content.BotOptions(2);
    options.Seed = 5;
    options.Report = (content.Data() / "report.json").string();
    ASSERT_EQ(Application::Run(options), ExitCode::Ok);

    const auto report = nlohmann::json::parse(ReadFile(*options.Report));
    EXPECT_EQ(report["seed"], 5);
    EXPECT_GT(report["frames"].get<int>(), 0);
    // The size is asserted because the lines below index entries 0 and 1. Entries are in the order
    // of play: index 0 is Level01, and index 1 is the second level, shown to the player as "LV.
    // 2".
    ASSERT_EQ(report["levels"].size(), 2u);
    EXPECT_EQ(report["levels"][0]["scene"], "Level01");
    EXPECT_EQ(report["levels"][1]["level_text"], "LV. 2");
    EXPECT_EQ(report["levels"][1]["total_coins_after"], 20);
}

TEST(ApplicationAutoplay, FailsWhenALevelIsStuckOrTheReportCannotBeWritten) {
    testsupport::LogCapture quiet;
    struct Case {
        const char* name;
        bool stuck_level;
        bool report_in_missing_folder;
        const char* says;
    };
    const Case cases[] = {
        {"a level the bot cannot finish", true, false,
         "carryon: the bot played 0 of 1 levels before the run's time was up; a level is stuck\n"},
        {"a report that cannot be written", false, true, "carryon: cannot write the report: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenario::ContentCopy content;
        if (c.stuck_level) {
            // The level is won only after 100000 seconds, far beyond the time the run allows the
            // bot, so the run ends with 0 of 1 levels played.
            content.Write("scenes/Level01.json", R"({ "name": "Level01", "objects": [
                { "template": "LevelScene" },
                { "template": "StandInLevel", "name": "Level 1",
                  "components": { "CStandInLevelProcessor": { "WinAfterSec": 100000 } } } ] })");
        }
        CommandLineOptions options = content.BotOptions(1);
        if (c.report_in_missing_folder) {
            // The parent folder does not exist, so the report file cannot be opened although the
            // level itself can be played.
            options.Report = (content.Data() / "no-such-folder" / "report.json").string();
        }
        std::ostringstream errors;
        EXPECT_EQ(Application::Run(options, errors), ExitCode::Failure);
        // Only the start is compared, because the text about the report goes on after the colon
        // with details that the table does not fix.
        EXPECT_TRUE(errors.str().starts_with(c.says)) << errors.str();
    }
}

TEST(ApplicationAutoplay, FramesStopTheRunAsIfThePlayerQuit) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    CommandLineOptions options = content.BotOptions(3);
    options.Frames = 120;  // two seconds: in the middle of the first level
    options.Report = (content.Data() / "report.json").string();
    // Reaching the frame limit before the three levels are played is not a failure, unlike the
    // stuck level above. The report is still written, with the 120 frames and an empty list of
    // levels.
    EXPECT_EQ(Application::Run(options), ExitCode::Ok);
    const auto report = nlohmann::json::parse(ReadFile(*options.Report));
    EXPECT_EQ(report["frames"], 120);
    EXPECT_EQ(report["levels"].size(), 0u);
}

TEST(ApplicationAutoplay, TheSceneListIsExportedAndImportedOnceWhenAsked) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    CommandLineOptions options = content.BotOptions(1);
    options.ExportSceneInfo = true;
    // The first run plays one level and writes the scene list into the data folder. The second run
    // below uses the same folder, so it finds both the file and the saved progress.
    ASSERT_EQ(Application::Run(options), ExitCode::Ok);
    const std::filesystem::path file = content.Data() / "AppData" / "sceneinfo.xml";
    std::string xml = ReadFile(file);
    ASSERT_NE(xml.find("<SceneName>Level02</SceneName>"), std::string::npos);

    // Level02 may not be played any more: the import makes the next level skip it.
    const std::string limit =
        "<SceneName>Level02</SceneName>\n      <SceneType>Regular</SceneType>\n"
        "      <MaxShowupCount>";
    const std::size_t at = xml.find(limit);
    ASSERT_NE(at, std::string::npos) << xml;
    // The old count begins right after the opening tag and ends before the next '<'. If it were
    // "12", the '<' would stand two characters further on, the length would come to 2, and both
    // digits would give way to "0".
    xml.replace(at + limit.size(), xml.find('<', at + limit.size()) - at - limit.size(), "0");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the second run reads the file.
    std::ofstream(file, std::ios::trunc) << xml;

    options.ExportSceneInfo = false;
    options.ImportSceneInfo = true;
    options.Report = (content.Data() / "report.json").string();
    ASSERT_EQ(Application::Run(options), ExitCode::Ok);
    const auto report = nlohmann::json::parse(ReadFile(*options.Report));
    ASSERT_EQ(report["levels"].size(), 1u);
    // Level01 was played in the first run and Level02 now has a limit of 0, so Level03 comes next.
    // This also shows that progress was carried from one run to the other.
    EXPECT_EQ(report["levels"][0]["scene"], "Level03");
}

}  // namespace

namespace {

// A data folder that stops taking writes once the first level is up (the pool of the level has
// switched the info lines off by then): the player must be told that progress is not saved.
TEST(Application, ASaveThatFailsAfterTheFirstLevelLoadedIsReported) {
    testsupport::LogCapture log;
    scenario::ContentCopy content;
    scenario::GameSession game(content);
    ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered)) << game.ActiveScene();
    ASSERT_FALSE(platform::Log::IsEnabled()) << "the level's pool switches the info lines off";
    // A step that returns 0 goes ahead; Open fails with EROFS, as on a read-only file system.
    platform::AtomicFile::SetFaultHookForTesting([](platform::AtomicFile::Step step) {
        return step == platform::AtomicFile::Step::Open ? EROFS : 0;
    });
    // Errors logged while the game started are dropped, so the count below covers the failed save
    // alone.
    log.Clear();
    platform::PrefStore::Current().SetInt("Probe", 1);
    // The changed value stays unsaved over three frames. An error for each failed attempt would
    // show up here as more than one entry.
    game.Frames(3);
    // The hook is taken out before the checks, so their outcome cannot leave it in place for later
    // tests in this process.
    platform::AtomicFile::SetFaultHookForTesting({});
    EXPECT_EQ(log.Errors().size(), 1u) << "once, not every frame";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "preferences:"));
}

}  // namespace
