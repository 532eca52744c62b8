/*
 * Writes run reports to a regular file, through a symbolic link and into a named pipe, and reads
 * back what arrived at the other end. These tests take their expected text from ToJson, so they
 * check only the delivery; the last test parses that JSON and checks its keys and values.
 */
#include "main/autoplay/RunReport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TempFolder.h"

using testsupport::ReadFile;
using testsupport::TempFolder;

namespace {

// The level keeps its default values, and two calls give equal reports. The pipe test relies on
// this when it writes one report and compares the text with that of another.
RunReport OneLevel() {
    RunReport report;
    report.Seed = 9;
    report.Levels.push_back({});
    return report;
}

}  // namespace

TEST(RunReport, ARegularFileIsReplacedAndALinkIsWrittenThroughNotReplaced) {
    TempFolder folder("report");
    const RunReport report = OneLevel();
    std::string error;

    const auto file = folder / "run.json";
    // The old text would still be there if Write appended to the file or left it alone.
    testsupport::WriteFile(file, "old");
    ASSERT_TRUE(report.Write(file.string(), error)) << error;
    EXPECT_EQ(ReadFile(file), report.ToJson());

    const auto target = folder / "target.json";
    const auto link = folder / "link.json";
    testsupport::WriteFile(target, "old");
    std::filesystem::create_symlink(target, link);
    ASSERT_TRUE(report.Write(link.string(), error)) << error;
    // Putting a new file in the link's place would fail twice: the path would no longer be a link,
    // and the target would still read "old".
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(target), report.ToJson());
}

TEST(RunReport, APipesReaderGetsTheReportAndThePipeStays) {
    TempFolder folder("report");
    const auto pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reader is there first, so the report (far smaller than a pipe's buffer) goes in
    // without blocking; a pipe replaced by a file would leave the reader with nothing.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string error;
    EXPECT_TRUE(OneLevel().Write(pipe.string(), error)) << error;
    std::string got;
    char buffer[4096];
    // Once the writer has closed its end and the buffer is drained, read returns 0 and the loop
    // ends. The reader is non-blocking, so a writer that still held the pipe open would give -1
    // here and not a hang.
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
        got.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(reader);
    EXPECT_EQ(got, OneLevel().ToJson());
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

// Readers that know only the first fields keep working: later ones come after them.
TEST(RunReport, ALevelEntryHoldsWhatThePlayCameToAfterTheFirstFields) {
    RunReport report = OneLevel();
    LevelRecord& level = report.Levels.front();
    level.Scene = "Run";
    level.Result = "Win";
    // The six numbers all differ, so two fields swapped on their way into the JSON would show up
    // below.
    level.Run = {.SuitcasesCollected = 12, .ItemsPacked = 9, .ObstacleHits = 2};
    level.End = {.ConveyorDrops = 3, .TowerSuitcases = 7, .Multiplier = 2.5f};
    // The ordered type keeps the keys as they stand in the text. The plain json type sorts them by
    // name, which would hide a changed order.
    const nlohmann::ordered_json entry =
        nlohmann::ordered_json::parse(report.ToJson())["levels"][0];
    std::vector<std::string> keys;
    for (const auto& item : entry.items()) keys.push_back(item.key());
    const std::vector<std::string> expected = {
        "scene",          "level_text",          "result",
        "coins_level",    "total_coins_after",   "game_seconds",
        "frames",         "suitcases_collected", "items_packed",
        "conveyor_drops", "obstacle_hits",       "tower_suitcases",
        "multiplier"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(entry["suitcases_collected"], 12);
    EXPECT_EQ(entry["items_packed"], 9);
    EXPECT_EQ(entry["conveyor_drops"], 3);
    EXPECT_EQ(entry["obstacle_hits"], 2);
    EXPECT_EQ(entry["tower_suitcases"], 7);
    EXPECT_EQ(entry["multiplier"], 2.5);
    EXPECT_EQ(nlohmann::json::parse(OneLevel().ToJson())["levels"][0]["multiplier"], 1.0)
        << "no level end: no multiplier";
}
