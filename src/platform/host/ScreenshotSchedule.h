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
    // Whether a frame that ends at `unscaled_seconds` after a step of `delta_seconds` will be
    // due, without taking the shot: a headless run draws only the frames it keeps.
    bool WillBeDue(double unscaled_seconds, double delta_seconds) const {
        return unscaled_seconds + 0.5 * delta_seconds >= next_seconds_;
    }
    static std::filesystem::path ShotFile(const std::filesystem::path& folder, std::int64_t frame);

private:
    double every_seconds_;
    double next_seconds_ = 0.0;
};

}  // namespace platform
