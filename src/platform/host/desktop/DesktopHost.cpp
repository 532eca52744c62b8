#include "platform/host/desktop/DesktopHost.h"

#include <GLES3/gl3.h>

#include <iostream>
#include <memory>

#include "platform/core/TimeSource.h"
#include "platform/host/ExitCode.h"
#include "platform/host/FrameGuard.h"
#include "platform/host/FramePacer.h"
#include "platform/host/desktop/GlfwWindow.h"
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

void ClearFrame(const Screen& screen, Vec3 colour) {
    glViewport(0, 0, screen.Width, screen.Height);
    glClearColor(colour.r, colour.g, colour.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

DesktopHost::DesktopHost(DesktopHostOptions options) : DesktopHost(std::move(options), std::cerr) {}

DesktopHost::DesktopHost(DesktopHostOptions options, std::ostream& errors)
    : options_(std::move(options)), errors_(errors) {}

bool DesktopHost::MoreFrames() const { return !options_.Frames || frames_run_ < *options_.Frames; }

int DesktopHost::Run(HostedApp& app) {
    no_display_ = false;
    frames_run_ = 0;
    failure_.clear();

    // The window outlives the world, so that whatever the world holds on the GPU goes while the
    // context is still current.
    GlfwWindow window;
    const GlfwWindow::OpenResult opened =
        window.Open({options_.Width, options_.Height, options_.Title}, failure_);
    if (opened != GlfwWindow::OpenResult::Ok) {
        no_display_ = opened == GlfwWindow::OpenResult::NoDisplay;
        errors_ << failure_ << '\n' << std::flush;
        return ExitCode::Failure;
    }

    WorldConfig config;
    config.Time = std::make_unique<RealTimeSource>();
    config.Seed = options_.Seed;
    World world(std::move(config));
    UpdateScreen(world.GetScreen(), window.Scale());
    window.SetInput(&world.GetInput());

    FramePacer pacer;
    bool ok = StartGuarded(app, world, failure_);
    while (ok && MoreFrames() && !world.QuitRequested()) {
        window.PollEvents();
        if (window.ShouldClose()) break;
        UpdateScreen(world.GetScreen(), window.Scale());
        ClearFrame(world.GetScreen(), options_.ClearColour);
        ok = RunGuarded([&] { world.Frame(); }, [&] { return FrameWhere(frames_run_ + 1); },
                        failure_);
        if (!ok) break;
        ++frames_run_;
        window.SwapBuffers();
        pacer.EndFrame(world.GetScreen().TargetFrameRate);
    }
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
