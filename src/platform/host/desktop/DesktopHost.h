#pragma once
// Plays the world in a window: real time, one world frame per displayed frame (paced to the
// screen's target frame rate), the window's mouse and keys as engine input, the framebuffer
// (in pixels, so sharp on HiDPI screens) as the screen, drawn by the scene renderer. Runs until the
// window closes (or for a given number of frames) and reports the first exception that escapes a
// frame.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/HostedApp.h"
#include "platform/host/ScreenshotOptions.h"

namespace platform {

class ScreenshotSchedule;
class World;

struct DesktopHostOptions {
    // Until the window closes when empty.
    std::optional<int> Frames{};
    std::uint64_t Seed = 1;
    // Portrait, as on the phones the game is made for.
    int Width = 540;
    int Height = 960;
    std::string Title = "Carry-On";
    // False: the window's mouse does not reach the game (a file plays the pointer); keys still do.
    bool WindowPointer = true;
    // Save the window's frames as PNG files now and then; empty: none.
    std::optional<ScreenshotOptions> Screenshots{};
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
    int ShotsWritten() const { return shots_written_; }

private:
    bool MoreFrames() const;
    // Saves the frame just drawn when a shot is due; false with failure_ set when it cannot.
    bool ShootIfDue(World& world, ScreenshotSchedule& schedule);

    DesktopHostOptions options_;
    std::ostream& errors_;
    bool no_display_ = false;
    int frames_run_ = 0;
    int shots_written_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::string failure_;
};

}  // namespace platform
