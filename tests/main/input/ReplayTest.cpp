// Whole runs of the game recorded with --record and played again with --input.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "main/Application.h"
#include "platform/host/ExitCode.h"
#include "scenarios/GameSession.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using platform::ExitCode;
using testsupport::ReadFile;

// "" when the texts agree, else the first line where they part.
std::string FirstDifference(const std::string& expected, const std::string& got) {
    std::istringstream a(expected);
    std::istringstream b(got);
    std::string line_a;
    std::string line_b;
    for (int line = 1;; ++line) {
        // Both streams are read before either result is looked at, which keeps them on the same
        // line. Because getline drops the line end, a newline missing only at the very end of one
        // text is not reported.
        const bool more_a = static_cast<bool>(std::getline(a, line_a));
        const bool more_b = static_cast<bool>(std::getline(b, line_b));
        if (!more_a && !more_b) return "";
        if (more_a != more_b || line_a != line_b) {
            return "line " + std::to_string(line) + ": \"" + (more_a ? line_a : "") +
                   "\" became \"" + (more_b ? line_b : "") + "\"";
        }
    }
}

int LineCount(const std::string& text) {
    // Counts line ends, so a last line without one would not be included.
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Two levels played by the bot, its pointer recorded to run.txt and a digest of every frame.
CommandLineOptions RecordedBotRun(const scenario::ContentCopy& content,
                                  const testsupport::TempFolder& files, std::uint64_t seed) {
    CommandLineOptions recorded = content.BotOptions(2);
    recorded.Seed = seed;
    // ReplayOf takes its input from this same name in the same folder, so the recorded run has to
    // finish before the replay starts.
    recorded.RecordFile = files / "run.txt";
    recorded.DigestFile = files / "recorded.digest";
    return recorded;
}

// The same seed, content and starting data (an empty folder), and the recording instead of the
// bot.
CommandLineOptions ReplayOf(const scenario::ContentCopy& content,
                            const testsupport::TempFolder& files, std::uint64_t seed) {
    CommandLineOptions replayed;
    // These options start from the defaults and not from BotOptions, so running headless has to be
    // asked for here.
    replayed.Headless = true;
    replayed.Seed = seed;
    replayed.ContentDir = content.Content();
    // Not content.Data(): the recorded run has saved its preferences there, and a replay that
    // began with them would not start from the same state.
    replayed.DataDir = files / "data";
    replayed.InputFile = files / "run.txt";
    replayed.DigestFile = files / "replayed.digest";
    return replayed;
}

TEST(Replay, ABotRunPlayedFromItsRecordingIsTheSameRunFrameByFrame) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    testsupport::TempFolder files("replay");
    // The rest of the test reads the files this run writes, so there is no point in going on if it
    // fails.
    ASSERT_EQ(Application::Run(RecordedBotRun(content, files, 7)), ExitCode::Ok);

    CommandLineOptions replayed = ReplayOf(content, files, 7);
    // The replay records its own pointer under another name. Comparing that with run.txt shows
    // that the input the game saw was the same, not just the frames that came out.
    replayed.RecordFile = files / "again.txt";
    std::ostringstream errors;
    ASSERT_EQ(Application::Run(replayed, errors), ExitCode::Ok) << errors.str();

    const std::string digest = ReadFile(files / "recorded.digest");
    // The line count expected below is made up of the header, five taps of a press and a release
    // each, and the end line: 1 + 5 * 2 + 1 = 12.
    const std::string recording = ReadFile(files / "run.txt");
    // Two runs that both stopped early could also have equal digests. The lower bound makes sure
    // there is a long run to compare.
    EXPECT_GT(LineCount(digest), 600) << "two levels, both taken through the NEXT button";
    // The header, a tap to start each level, one on the close button of each level's
    // interstitial, one on NEXT between the levels, the end.
    EXPECT_EQ(LineCount(recording), 12) << recording;
    // Compared through FirstDifference so that a failure prints the first frame that went wrong
    // instead of two whole digests.
    EXPECT_EQ(FirstDifference(digest, ReadFile(files / "replayed.digest")), "");
    EXPECT_EQ(FirstDifference(recording, ReadFile(files / "again.txt")), "");
    // The two runs save into different folders, and the files must be equal byte for byte.
    EXPECT_EQ(ReadFile(files / "data" / Application::PrefsFileName),
              ReadFile(content.Data() / Application::PrefsFileName))
        << "the same coins and progression saved";
}

// The report's levels are written down by a watcher that does not play, so the file played
// again reports what the bot played: the run's steering drags included.
TEST(Replay, ABotRunPlayedFromItsRecordingGivesTheSameReport) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    // Changes the content copy that both runs read, and does so before either of them starts.
    content.MakeTheFirstLevelARun();
    testsupport::TempFolder files("replay");
    CommandLineOptions recorded = RecordedBotRun(content, files, 3);
    recorded.Report = (files / "recorded.json").string();
    ASSERT_EQ(Application::Run(recorded), ExitCode::Ok);

    CommandLineOptions replayed = ReplayOf(content, files, 3);
    replayed.Report = (files / "replayed.json").string();
    std::ostringstream errors;
    ASSERT_EQ(Application::Run(replayed, errors), ExitCode::Ok) << errors.str();

    // The two-level run of the test above records 12 lines with taps alone, so more than 20 shows
    // that moves were recorded as well.
    EXPECT_GT(LineCount(ReadFile(files / "run.txt")), 20) << "the bot steered the run";
    EXPECT_EQ(
        FirstDifference(ReadFile(files / "recorded.digest"), ReadFile(files / "replayed.digest")),
        "");
    // Wall time depends on how fast the machine is and differs between equal runs. It is the one
    // field removed, so everything else in the report has to match.
    const auto without_wall_time = [](const std::filesystem::path& file) {
        nlohmann::json report = nlohmann::json::parse(ReadFile(file));
        report.erase("wall_seconds");
        return report;
    };
    const nlohmann::json report = without_wall_time(files / "recorded.json");
    // The next line indexes this array through a const value, where nlohmann::json does not allow
    // a missing element, so a wrong size has to stop the test here.
    ASSERT_EQ(report["levels"].size(), 2u);
    // Guards against two reports that agree only because nothing happened in the level.
    EXPECT_GT(report["levels"][0]["suitcases_collected"].get<int>(), 0);
    EXPECT_EQ(without_wall_time(files / "replayed.json"), report);
}

TEST(Replay, AHandWrittenDragReachesTheGamesPointer) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    testsupport::TempFolder files("replay");
    // The example of docs/input-files.md.
    const std::string drag =
        "carryon-input 1 390x844\n"
        "# press at frame 60, drag to the right over 20 frames, lift\n"
        "60 press 195 600\n"
        "65 move 220 600\n"
        "70 move 245 600\n"
        "75 move 270 600\n"
        "80 release 295 600\n";
    testsupport::WriteFile(files / "drag.txt", drag);
    CommandLineOptions options;
    options.Headless = true;
    options.ContentDir = content.Content();
    options.DataDir = content.Data();
    options.InputFile = files / "drag.txt";
    options.RecordFile = files / "seen.txt";
    // Ends the run, as the hand-written file has no end line. The recording made from it does get
    // one, at frame 90.
    options.Frames = 90;
    std::ostringstream errors;
    ASSERT_EQ(Application::Run(options, errors), ExitCode::Ok) << errors.str();
    // What the frames latched, recorded again: the drag as written, on the file's screen size.
    EXPECT_EQ(ReadFile(files / "seen.txt"),
              "carryon-input 1 390x844\n60 press 195 600\n65 move 220 600\n70 move 245 600\n"
              "75 move 270 600\n80 release 295 600\n90 end\n");
}

TEST(Replay, AFileThatCannotBePlayedStopsTheRunBeforeItStarts) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    testsupport::TempFolder files("replay");
    // Only the last line is wrong: the header and the press before it are valid. The run must
    // still not start, so the file has to be checked as a whole before the game begins.
    testsupport::WriteFile(files / "bad.txt",
                           "carryon-input 1 540x960\n60 press 100 100\n61 press 1 1\n");
    struct Case {
        const char* name;
        std::filesystem::path input;
        std::string says;
    };
    const Case cases[] = {
        {"a malformed line", files / "bad.txt",
         "carryon: " + (files / "bad.txt").string() +
             ":3: a press at frame 61 while the pointer is down: a release must come first\n"},
        {"a missing file", files / "none.txt",
         "carryon: cannot read the input file " + (files / "none.txt").string() +
             ": No such file or directory\n"},
    };
    // The cases share one content copy, so the check on the preferences file also relies on no
    // earlier case having started the game.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandLineOptions options;
        options.Headless = true;
        options.ContentDir = content.Content();
        options.DataDir = content.Data();
        options.InputFile = c.input;
        std::ostringstream errors;
        EXPECT_EQ(Application::Run(options, errors), ExitCode::BadUsage);
        // Compares everything written to the stream, so no other message may appear beside the one
        // about the input file.
        EXPECT_EQ(errors.str(), c.says);
        EXPECT_FALSE(std::filesystem::exists(content.Data() / Application::PrefsFileName))
            << "the game did not start";
    }
}

TEST(Replay, ARecordingThatCannotBeWrittenFailsTheStartUpNamingTheFile) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    CommandLineOptions options = content.BotOptions(1);
    // The parent folder does not exist and is not created for the recording, so the file cannot be
    // opened.
    options.RecordFile = content.Data() / "no-such-folder" / "run.txt";
    std::ostringstream errors;
    // An output that cannot be written is a Failure, while an input file that cannot be played
    // gives BadUsage.
    EXPECT_EQ(Application::Run(options, errors), ExitCode::Failure);
    EXPECT_EQ(errors.str(), "start-up failed: cannot write the pointer recording " +
                                options.RecordFile.string() + ": No such file or directory\n");
}

}  // namespace
