// The hosts a native run plays in: headless or a window. The browser build has its own host and
// leaves this file out.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <iostream>
#include <optional>

#include "main/Application.h"
#include "main/SceneOption.h"
#include "main/input/InstrumentedApp.h"
#include "platform/host/ExitCode.h"
#include "platform/host/desktop/DesktopHost.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/sdk/analytics/SdkCallLog.h"

namespace {

std::optional<platform::ScreenshotOptions> ScreenshotsOf(const CommandLineOptions& options) {
    if (options.ScreenshotDir.empty()) return std::nullopt;
    platform::ScreenshotOptions shots;
    shots.Folder = options.ScreenshotDir;
    shots.EverySeconds = options.ScreenshotEverySeconds.value_or(shots.EverySeconds);
    if (options.Size) {
        shots.Width = options.Size->Width;
        shots.Height = options.Size->Height;
    }
    return shots;
}

// What the run needs besides the app, read before it starts: a file to play that cannot be read
// and a scene that does not exist are command-line errors. The recording's screen size and
// length stand in for --size and --frames when those are not given. Returns the exit code when
// the run cannot start.
std::optional<int> PrepareRun(CommandLineOptions& options, RunInstruments& instruments,
                              std::ostream& errors) {
    std::string problem;
    if (!SceneOption::Check(options, problem)) {
        errors << CommandLine::ProgramName << ": " << problem << "\n";
        return platform::ExitCode::BadUsage;
    }
    if (!options.InputFile.empty()) {
        PointerRecording recording;
        if (!PointerRecording::Read(options.InputFile, recording, problem)) {
            errors << CommandLine::ProgramName << ": " << problem << "\n";
            return platform::ExitCode::BadUsage;
        }
        if (!options.Size) options.Size = recording.Screen;
        if (!options.Frames && recording.EndFrame) {
            options.Frames = static_cast<int>(std::min<std::int64_t>(*recording.EndFrame, INT_MAX));
        }
        instruments.Playback = std::move(recording);
    }
    instruments.RecordFile = options.RecordFile;
    instruments.DigestFile = options.DigestFile;
    return std::nullopt;
}

}  // namespace

int Application::Run(const CommandLineOptions& options) { return Run(options, std::cerr); }

int Application::Run(const CommandLineOptions& given, std::ostream& errors) {
    CommandLineOptions options = given;
    RunInstruments instruments;
    if (const std::optional<int> refused = PrepareRun(options, instruments, errors)) {
        return *refused;
    }
    Application app(options,
                    platform::TextSink([&errors](std::string_view text) { errors << text; }));
    InstrumentedApp instrumented(app, std::move(instruments));
    int headless_frames = options.Frames.value_or(CommandLine::DefaultHeadlessFrames);
    if (options.Headless && options.Autoplay && options.Levels && !options.Frames) {
        // The bot ends the run itself; the frame budget only catches a stuck level.
        const double frame_seconds = options.FrameSeconds.value_or(1.0 / 60.0);
        const double budget = *options.Levels * AutoplaySecondsPerLevel / frame_seconds;
        headless_frames = static_cast<int>(std::min(budget, 2.0e9));
    }
    if (!options.Headless) app.OpenAudioDevice();  // a headless run stays quiet and opens none
    // A native run leaves its analytics calls in the data folder (the page keeps them in memory).
    platform::SdkCallLog::SetWritesFiles(true);
    return app.Outcome(RunHosted(instrumented, options, errors, headless_frames));
}

int Application::RunHosted(platform::HostedApp& app, const CommandLineOptions& options,
                           std::ostream& errors, int headless_frames) {
    if (options.Headless) {
        platform::HeadlessHostOptions headless;
        headless.FrameSeconds = options.FrameSeconds.value_or(headless.FrameSeconds);
        headless.Frames = headless_frames;
        headless.Seed = options.Seed;
        headless.Screenshots = ScreenshotsOf(options);
        if (options.Size) {
            headless.ScreenWidth = options.Size->Width;
            headless.ScreenHeight = options.Size->Height;
        }
        return platform::HeadlessHost(headless, errors).Run(app);
    }
    platform::DesktopHostOptions desktop;
    desktop.Frames = options.Frames;
    desktop.Seed = options.Seed;
    desktop.Screenshots = ScreenshotsOf(options);
    desktop.WindowPointer = options.InputFile.empty();
    if (options.Size) {
        desktop.Width = options.Size->Width;
        desktop.Height = options.Size->Height;
    }
    platform::DesktopHost host(desktop, errors);
    const int exit_code = host.Run(app);
    if (host.NoDisplay()) {
        errors << CommandLine::ProgramName
               << ": there is no display to open a window on; run without one instead:\n  "
               << CommandLine::ProgramName << " --headless --frames "
               << CommandLine::DefaultHeadlessFrames << "\n";
    }
    return exit_code;
}
