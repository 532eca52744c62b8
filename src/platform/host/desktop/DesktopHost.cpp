#include "platform/host/desktop/DesktopHost.h"

#include <iostream>
#include <memory>
#include <system_error>

#include "platform/core/TimeSource.h"
#include "platform/host/ExitCode.h"
#include "platform/host/FrameGuard.h"
#include "platform/host/FramePacer.h"
#include "platform/host/PngFile.h"
#include "platform/host/ScreenshotSchedule.h"
#include "platform/host/desktop/GlfwWindow.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/gl/GlRenderTarget.h"
#include "platform/scene/World.h"

namespace platform {

namespace {

// A minimised window has no framebuffer; the screen keeps its last real size so that nothing
// divides by a zero width.
void UpdateScreen(Screen& screen, const PixelScale& scale) {
    if (scale.FramebufferWidth <= 0 || scale.FramebufferHeight <= 0) return;
    screen.Width = scale.FramebufferWidth;
    screen.Height = scale.FramebufferHeight;
}

bool MakeFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (!failed) return true;
    error = "cannot make the screenshot folder " + folder.string() + ": " + failed.message();
    return false;
}

}  // namespace

DesktopHost::DesktopHost(DesktopHostOptions options) : DesktopHost(std::move(options), std::cerr) {}

DesktopHost::DesktopHost(DesktopHostOptions options, std::ostream& errors)
    : options_(std::move(options)), errors_(errors) {}

bool DesktopHost::MoreFrames() const { return !options_.Frames || frames_run_ < *options_.Frames; }

bool DesktopHost::ShootIfDue(World& world, ScreenshotSchedule& schedule) {
    if (!options_.Screenshots || !schedule.Due(world)) return true;
    const Screen& screen = world.GetScreen();
    GlRenderTarget::ReadWindowPixels(screen.Width, screen.Height, pixels_);
    const auto file =
        ScreenshotSchedule::ShotFile(options_.Screenshots->Folder, world.Time().FrameCount());
    if (!PngFile::Write(file, screen.Width, screen.Height, pixels_, failure_)) return false;
    ++shots_written_;
    return true;
}

int DesktopHost::Run(HostedApp& app) {
    no_display_ = false;
    frames_run_ = 0;
    shots_written_ = 0;
    failure_.clear();
    if (options_.Screenshots && !MakeFolder(options_.Screenshots->Folder, failure_)) {
        errors_ << failure_ << '\n' << std::flush;
        return ExitCode::Failure;
    }

    // The window outlives the world and the renderer, so that whatever they hold on the GPU
    // goes while the context is still current.
    GlfwWindow window;
    const GlfwWindow::OpenResult opened =
        window.Open({options_.Width, options_.Height, options_.Title}, failure_);
    if (opened != GlfwWindow::OpenResult::Ok) {
        no_display_ = opened == GlfwWindow::OpenResult::NoDisplay;
        errors_ << failure_ << '\n' << std::flush;
        return ExitCode::Failure;
    }
    SceneRenderer renderer;

    WorldConfig config;
    config.Time = std::make_unique<RealTimeSource>();
    config.Seed = options_.Seed;
    World world(std::move(config));
    UpdateScreen(world.GetScreen(), window.Scale());
    window.SetInput(&world.GetInput());
    window.SetPointerInput(options_.WindowPointer);
    world.AddSystem(renderer);

    FramePacer pacer;
    ScreenshotSchedule schedule(options_.Screenshots ? options_.Screenshots->EverySeconds : 1.0);
    bool ok = StartGuarded(app, world, failure_);
    if (ok) renderer.SetUiSource(app.UiSource());
    while (ok && MoreFrames() && !world.QuitRequested()) {
        window.PollEvents();
        // Closing the window is the player quitting: the same way out as the game's own quit.
        if (window.ShouldClose()) world.RequestQuit();
        if (world.QuitRequested()) break;
        UpdateScreen(world.GetScreen(), window.Scale());
        ok = RunGuarded([&] { world.Frame(); }, [&] { return FrameWhere(frames_run_ + 1); },
                        failure_);
        if (!ok) break;
        ++frames_run_;
        ok = ShootIfDue(world, schedule);
        window.SwapBuffers();
        pacer.EndFrame(world.GetScreen().TargetFrameRate);
    }
    world.RemoveSystem(renderer);
    window.SetInput(nullptr);
    // A game that cannot go on ends the run as a failure, with its reason.
    if (failure_.empty()) failure_ = world.QuitFailure();
    // The first failure is the one worth reading; a later one at shut-down is a consequence.
    std::string stop_failure;
    if (!StopGuarded(app, world, stop_failure) && failure_.empty()) failure_ = stop_failure;

    if (failure_.empty()) return ExitCode::Ok;
    errors_ << failure_ << '\n' << std::flush;
    return ExitCode::Failure;
}

}  // namespace platform
