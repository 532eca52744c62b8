#pragma once
// The executable's command line: what it asks for, or the first thing wrong with it. Options
// are one table in CommandLine.cpp; the usage line and --help are written from it, so a new
// option is one line there and one field here.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/host/headless/HeadlessHost.h"

struct FrameSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const FrameSize&) const = default;
};

struct CommandLineOptions {
    bool Headless = false;
    // Empty: the host's default (a fixed count when headless, until closed in a window).
    std::optional<int> Frames{};
    // Headless only; empty: 1/60 s.
    std::optional<double> FrameSeconds{};
    std::uint64_t Seed = 1;
    // Empty: the default data folder.
    std::filesystem::path DataDir{};
    // Empty: found beside the executable (or in the source tree of a developer build).
    std::filesystem::path ContentDir{};
    // The built-in bot plays: it taps to start, steers by dragging and takes the next level on
    // every result.
    bool Autoplay = false;
    // With --autoplay: on a won level the bot takes the "Win 3X" offer instead of NEXT.
    bool BotRewarded = false;
    // With --autoplay: on the first menu the bot opens the settings, flips sound, vibration and
    // ads, and closes them.
    bool BotSettings = false;
    // The settings panel shows its developer buttons (reset progress and coins, add coins,
    // delete every key) in every scene.
    bool Developer = false;
    // With --autoplay: the run ends after this many levels. Empty: it plays until --frames.
    std::optional<int> Levels{};
    // With --autoplay or --input: where the JSON summary goes; "-" is standard output.
    // Empty: none.
    std::optional<std::string> Report{};
    // Play the pointer from this file instead of the player (or the bot). Empty: none.
    std::filesystem::path InputFile{};
    // Write the run's pointer to this file as it goes. Empty: none.
    std::filesystem::path RecordFile{};
    // Write a digest of the world after every frame to this file. Empty: none.
    std::filesystem::path DigestFile{};
    // Start this scene instead of the progression's, and play it again on next and restart;
    // nothing the run changes is saved. Empty: the normal game.
    std::optional<std::string> Scene{};
    // Write the configured scene list to the data folder, or read it from there, once at start.
    bool ExportSceneInfo = false;
    bool ImportSceneInfo = false;
    // Build every scene and template of the content folder, print each problem and exit.
    bool CheckContent = false;
    // Show every model of the content folder on turning stands instead of playing.
    bool Gallery = false;
    // Show the UI kit's hints, touch visualiser, easing curves and widgets, page by page.
    bool UiGallery = false;
    // Draw the frames and save every --screenshot-every seconds of game time as PNG files here.
    // Empty: no screenshots (and, headless, no GL at all).
    std::filesystem::path ScreenshotDir{};
    std::optional<double> ScreenshotEverySeconds{};
    // Show the frame-rate counter of every level scene.
    bool ShowFps = false;
    // Settings of the simulated ads network over the content's, as a JSON object. Empty: none.
    std::optional<std::string> Ads{};
    // The frame (and window) size; empty: 540 x 960.
    std::optional<FrameSize> Size{};
    bool Help = false;
};

struct CommandLineResult {
    enum class Outcome { Run, ShowHelp, BadUsage };

    Outcome Result = Outcome::Run;
    CommandLineOptions Options;
    // For BadUsage: what is wrong, naming the option and the value.
    std::string Problem;

    // What the process exits with when it does not run: 0 after help, 2 for bad usage.
    int ExitCode() const;
};

class CommandLine {
public:
    static constexpr std::string_view ProgramName = "carryon";
    // The frames a headless run lasts without --frames: ten seconds at the default frame time.
    static constexpr int DefaultHeadlessFrames = platform::HeadlessHostOptions::DefaultFrames;
    // Longer frames would drop physics steps (at most eight of 0.02 s run per frame).
    static constexpr double MaxFrameSeconds = 1.0;
    // Past what a GL driver is asked to hold in one frame.
    static constexpr int MaxFrameSide = 8192;

    // `arguments` leaves out the program name.
    static CommandLineResult Parse(std::span<const std::string_view> arguments);
    static CommandLineResult Parse(int argc, const char* const* argv);

    // "540x960": two whole numbers from 1 to MaxFrameSide.
    static bool ParseFrameSize(std::string_view text, FrameSize& size);

    // "usage: carryon [--headless] [--frames N] ..."
    static std::string UsageLine();
    static std::string HelpText();

    // Help goes to `out`; a problem goes to `errors` as "carryon: <problem>" and the usage line.
    // Returns the exit code, or nothing when the program should run.
    static std::optional<int> Report(const CommandLineResult& result, std::ostream& out,
                                     std::ostream& errors);
};
