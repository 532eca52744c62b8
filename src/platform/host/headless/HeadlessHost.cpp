/*
 * Runs the application for a set number of fixed-step frames without a window, drawing offscreen
 * only when screenshots are asked for. Rendering starts before the application and stops before it
 * too. Failures end up in failure_, where the first one stays, and its being empty decides the
 * exit code.
 */
#include "platform/host/headless/HeadlessHost.h"

#include <iostream>
#include <memory>

#include "platform/core/TimeSource.h"
#include "platform/host/ExitCode.h"
#include "platform/host/FrameGuard.h"
#include "platform/host/headless/OffscreenRendering.h"
#include "platform/scene/World.h"

namespace platform {

HeadlessHost::HeadlessHost(HeadlessHostOptions options) : HeadlessHost(options, std::cerr) {}

// Keeps a reference to `errors`, so the stream must outlive the host.
HeadlessHost::HeadlessHost(HeadlessHostOptions options, std::ostream& errors)
    : options_(options), errors_(errors) {}

int HeadlessHost::Run(HostedApp& app) {
    frames_run_ = 0;
    shots_written_ = 0;
    frames_drawn_ = 0;
    failure_.clear();

    // Declared before the world, so it is destroyed after it.
    std::unique_ptr<OffscreenRendering> rendering;
    if (options_.Screenshots)
        rendering = std::make_unique<OffscreenRendering>(*options_.Screenshots);

    WorldConfig config;
    config.Time = std::make_unique<FixedStepSource>(options_.FrameSeconds);
    config.Seed = options_.Seed;
    World world(std::move(config));
    // Unless both sizes are positive, the world keeps its own screen size.
    if (options_.ScreenWidth > 0 && options_.ScreenHeight > 0) {
        world.GetScreen().Width = options_.ScreenWidth;
        world.GetScreen().Height = options_.ScreenHeight;
    }

    // Each step runs only if the one before succeeded, so the application is not started when
    // rendering could not be.
    bool ok = !rendering || rendering->Start(world, failure_);
    ok = ok && StartGuarded(app, world, failure_);
    if (ok && rendering) rendering->SetUiSource(app.UiSource());
    while (ok && frames_run_ < options_.Frames && !world.QuitRequested()) {
        if (rendering) rendering->BeforeFrame(world, options_.FrameSeconds);
        // frames_run_ counts finished frames, hence the + 1: a throw after 11 of them is reported
        // as "frame 12".
        ok = RunGuarded([&] { world.Frame(); }, [&] { return FrameWhere(frames_run_ + 1); },
                        failure_);
        if (ok) ++frames_run_;
        if (ok && rendering) ok = rendering->AfterFrame(world, failure_);
    }
    if (rendering) {
        rendering->Stop(world);
        shots_written_ = rendering->ShotsWritten();
        frames_drawn_ = rendering->FramesDrawn();
    }
    // A game that cannot go on ends the run as a failure, with its reason.
    if (failure_.empty()) failure_ = world.QuitFailure();
    // The first failure is the one worth reading; a later one at shut-down is a consequence.
    std::string stop_failure;
    // Runs even when Start refused, threw or was skipped, so an application's Stop must cope with
    // a start that did not finish.
    if (!StopGuarded(app, world, stop_failure) && failure_.empty()) failure_ = stop_failure;

    if (failure_.empty()) return ExitCode::Ok;
    errors_ << failure_ << '\n' << std::flush;
    return ExitCode::Failure;
}

}  // namespace platform
