#include "main/autoplay/RunReport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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
    // The reader is there first, so the report (far smaller than a pipe's buffer) goes in
    // without blocking; a pipe replaced by a file would leave the reader with nothing.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string error;
    EXPECT_TRUE(OneLevel().Write(pipe.string(), error)) << error;
    std::string got;
    char buffer[4096];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
        got.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(reader);
    EXPECT_EQ(got, OneLevel().ToJson());
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}
