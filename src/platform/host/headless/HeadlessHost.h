#pragma once
// Runs the world without a window: a fixed frame time, a given number of frames, and the first
// exception that escapes a frame reported and turned into a failing exit code. With screenshots
// asked for, frames are also drawn offscreen and saved.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/host/HostedApp.h"
#include "platform/host/ScreenshotOptions.h"

namespace platform {

struct HeadlessHostOptions {
    // Ten seconds of play at the default frame time.
    static constexpr int DefaultFrames = 600;

    int Frames = DefaultFrames;
    double FrameSeconds = 1.0 / 60.0;
    std::uint64_t Seed = 1;
    // The world's screen in pixels; 0 x 0 keeps the world's own. Screenshots give it their size.
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    // Draw every frame offscreen and save shots. Empty: no GL at all, as fast as it gets.
    std::optional<ScreenshotOptions> Screenshots{};
};

class HeadlessHost {
public:
    // Reports go to `errors` (standard error by default).
    explicit HeadlessHost(HeadlessHostOptions options);
    HeadlessHost(HeadlessHostOptions options, std::ostream& errors);

    // Creates the world, starts `app`, runs the frames and stops `app`. Returns ExitCode::Ok, or
    // ExitCode::Failure after writing one report line (start-up failed or a frame threw).
    int Run(HostedApp& app);

    // Frames that ran to their end in the last Run.
    int FramesRun() const { return frames_run_; }
    // The report line of the last Run; empty when it succeeded.
    const std::string& Failure() const { return failure_; }
    // Screenshots the last Run wrote.
    int ShotsWritten() const { return shots_written_; }
    // Frames the last Run drew: only those it saved.
    std::int64_t FramesDrawn() const { return frames_drawn_; }

private:
    HeadlessHostOptions options_;
    std::ostream& errors_;
    int frames_run_ = 0;
    int shots_written_ = 0;
    std::int64_t frames_drawn_ = 0;
    std::string failure_;
};

}  // namespace platform
