// Headless runs that take screenshots: drawn offscreen, saved as numbered PNGs of the asked
// size at the asked game-time pace.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
// The library's own code, which GCC's optimiser warns about on some inlining choices.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/ExitCode.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {

class EmptyApp : public HostedApp {
public:
    int ScreenWidthAtStart = 0;
    int ScreenHeightAtStart = 0;
    bool Start(World& world, std::string&) override {
        ScreenWidthAtStart = world.GetScreen().Width;
        ScreenHeightAtStart = world.GetScreen().Height;
        return true;
    }
};

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(HeadlessScreenshots, AreNumberedByFrameAtTheGameTimePaceAndOfTheAskedSize) {
    testsupport::TempFolder folder("shots");
    HeadlessHostOptions options;
    options.Frames = 50;
    options.FrameSeconds = 0.05;  // 2.5 s of game time
    options.Screenshots = ScreenshotOptions{folder.Path() / "new", 1.0, 30, 50};
    std::ostringstream errors;
    HeadlessHost host(options, errors);
    EmptyApp app;
    ASSERT_EQ(host.Run(app), ExitCode::Ok) << errors.str();

    // The world's screen is the frame from the start, so layouts see the right size.
    EXPECT_EQ(app.ScreenWidthAtStart, 30);
    EXPECT_EQ(app.ScreenHeightAtStart, 50);
    // After the first frame, then every 20 frames of 0.05 s.
    const std::vector<std::string> expected = {"frame-000001.png", "frame-000020.png",
                                               "frame-000040.png"};
    EXPECT_EQ(FilesIn(folder.Path() / "new"), expected);
    EXPECT_EQ(host.ShotsWritten(), 3);
    EXPECT_EQ(host.FramesDrawn(), 3) << "only the frames that are saved are drawn";
    int width = 0, height = 0, channels = 0;
    const std::string first = (folder.Path() / "new" / expected[0]).string();
    ASSERT_TRUE(stbi_info(first.c_str(), &width, &height, &channels));
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 50);
}

// An interval that falls on half frames (0.625 s is 37.5 frames of 1/60 s) once shot a frame it
// had not drawn, saving the last drawn picture again.
TEST(HeadlessScreenshots, EveryShotIsOfAFrameThatWasDrawn) {
    for (const double every : {0.625, 0.25, 1.0 / 3.0}) {
        SCOPED_TRACE(every);
        testsupport::TempFolder folder("shots");
        HeadlessHostOptions options;
        options.Frames = 400;
        options.FrameSeconds = 1.0 / 60.0;
        options.Screenshots = ScreenshotOptions{folder.Path(), every, 8, 8};
        std::ostringstream errors;
        HeadlessHost host(options, errors);
        EmptyApp app;
        ASSERT_EQ(host.Run(app), ExitCode::Ok) << errors.str();
        EXPECT_GT(host.ShotsWritten(), 5);
        EXPECT_EQ(host.FramesDrawn(), host.ShotsWritten());
    }
}

TEST(HeadlessScreenshots, AFolderThatCannotBeMadeFailsTheRunBeforeAnyFrame) {
    testsupport::TempFolder folder("shots");
    testsupport::WriteFile(folder.Path() / "file", "not a folder");
    HeadlessHostOptions options;
    options.Frames = 5;
    options.Screenshots = ScreenshotOptions{folder.Path() / "file" / "shots"};
    std::ostringstream errors;
    HeadlessHost host(options, errors);
    EmptyApp app;
    EXPECT_EQ(host.Run(app), ExitCode::Failure);
    EXPECT_EQ(host.FramesRun(), 0);
    EXPECT_NE(errors.str().find("cannot make the screenshot folder"), std::string::npos)
        << errors.str();
}

}  // namespace
