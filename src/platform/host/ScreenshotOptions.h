#pragma once
// Headless frames drawn offscreen and saved as numbered PNG files.
#include <filesystem>

namespace platform {

struct ScreenshotOptions {
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    std::filesystem::path Folder;
    // Game time between two shots; the first is taken after the first frame.
    double EverySeconds = 1.0;
    int Width = DefaultWidth;
    int Height = DefaultHeight;
};

}  // namespace platform
