#include "platform/host/ScreenshotSchedule.h"

#include <cstdio>

#include "platform/scene/World.h"

namespace platform {

bool ScreenshotSchedule::Due(const World& world) {
    const Clock& clock = world.Time();
    return TakeIfDue(clock.UnscaledTimeSinceStart(), clock.UnscaledDeltaTime());
}

bool ScreenshotSchedule::TakeIfDue(double unscaled_seconds, double delta_seconds) {
    // Half a frame of slack, so that float time does not push a due shot a frame late.
    const double now = unscaled_seconds + 0.5 * delta_seconds;
    if (now < next_seconds_) return false;
    while (next_seconds_ <= now) next_seconds_ += every_seconds_;
    return true;
}

std::filesystem::path ScreenshotSchedule::ShotFile(const std::filesystem::path& folder,
                                                   std::int64_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06lld.png", static_cast<long long>(frame));
    return folder / name;
}

}  // namespace platform
