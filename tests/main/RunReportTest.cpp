#include "main/autoplay/RunReport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <future>

#include "support/TempFolder.h"

using testsupport::ReadFile;
using testsupport::TempFolder;

namespace {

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
    testsupport::WriteFile(file, "old");
    ASSERT_TRUE(report.Write(file.string(), error)) << error;
    EXPECT_EQ(ReadFile(file), report.ToJson());

    const auto target = folder / "target.json";
    const auto link = folder / "link.json";
    testsupport::WriteFile(target, "old");
    std::filesystem::create_symlink(target, link);
    ASSERT_TRUE(report.Write(link.string(), error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(target), report.ToJson());
}

TEST(RunReport, APipesReaderGetsTheReportAndThePipeStays) {
    TempFolder folder("report");
    const auto pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reader opens the other end; the write blocks until it does.
    auto read = std::async(std::launch::async, [&pipe] { return ReadFile(pipe); });
    std::string error;
    ASSERT_TRUE(OneLevel().Write(pipe.string(), error)) << error;
    EXPECT_EQ(read.get(), OneLevel().ToJson());
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}
