#pragma once
// Plays the world in a window: real time, one world frame per displayed frame, the window's
// mouse and keys as engine input, the framebuffer as the screen. Runs until the window closes
// (or for a given number of frames) and reports the first exception that escapes a frame.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/host/HostedApp.h"

namespace platform {

struct DesktopHostOptions {
    // Until the window closes when empty.
    std::optional<int> Frames{};
    std::uint64_t Seed = 1;
    // Portrait, as on the phones the game is made for.
    int Width = 540;
    int Height = 960;
    std::string Title = "Carry-On";
    // What each frame starts from until something draws over it.
    Vec3 ClearColour{0.53f, 0.78f, 0.96f};
};

class DesktopHost {
public:
    // Reports go to `errors` (standard error by default).
    explicit DesktopHost(DesktopHostOptions options);
    DesktopHost(DesktopHostOptions options, std::ostream& errors);

    // Opens the window, creates the world, starts `app`, runs frames and stops `app`. Returns
    // ExitCode::Ok, or ExitCode::Failure after writing one report line.
    int Run(HostedApp& app);

    // The last Run found no display to open a window on.
    bool NoDisplay() const { return no_display_; }
    int FramesRun() const { return frames_run_; }
    const std::string& Failure() const { return failure_; }

private:
    bool MoreFrames() const;

    DesktopHostOptions options_;
    std::ostream& errors_;
    bool no_display_ = false;
    int frames_run_ = 0;
    std::string failure_;
};

}  // namespace platform
