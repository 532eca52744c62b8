#pragma once
// When the next screenshot is due, in game time (the world's unscaled time), and what its file
// is called: frame-NNNNNN.png after the frame number, so that the files sort.
#include <cstdint>
#include <filesystem>

namespace platform {

class World;

class ScreenshotSchedule {
public:
    explicit ScreenshotSchedule(double every_seconds) : every_seconds_(every_seconds) {}
    // True once per interval, at the end of the first frame that reaches it.
    bool Due(const World& world);
    // The same decision for a frame that will end at `unscaled_seconds` after a step of
    // `delta_seconds`, taken before the frame runs: a headless run draws only the frames it
    // keeps, so the decision made before the frame is the one the shot must follow.
    bool TakeIfDue(double unscaled_seconds, double delta_seconds);
    static std::filesystem::path ShotFile(const std::filesystem::path& folder, std::int64_t frame);

private:
    double every_seconds_;
    double next_seconds_ = 0.0;
};

}  // namespace platform
