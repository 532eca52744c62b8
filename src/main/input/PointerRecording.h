#pragma once
// A run's pointer as a small text file: what --record writes and --input plays
// (docs/input-files.md). A header line names the format, its version and the screen size, then
// one line per event, in frame order:
//
//   carryon-input 1 540x960
//   60 press 195 600
//   61 move 200 600
//   80 release 300 600
//   900 end
//
// Positions are pixels of the recorded screen from its top-left corner, x to the right and y
// down, as a screenshot shows them. The end line, written when a recorded run stops, says after
// which frame it stopped; a file cut short or written by hand may leave it out.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/CommandLine.h"
#include "platform/core/Math.h"

enum class PointerEventKind { Press, Move, Release };

struct PointerEvent {
    std::int64_t Frame = 0;  // the frame that sees it; the first frame is 1
    PointerEventKind Kind = PointerEventKind::Press;
    // Pixels of the recorded screen from its top-left corner. Doubles, so that an engine
    // position written and read again comes back to the same float.
    double X = 0.0;
    double Y = 0.0;
    bool operator==(const PointerEvent&) const = default;
};

class PointerRecording {
public:
    static constexpr std::string_view FormatName = "carryon-input";
    static constexpr int Version = 1;

    FrameSize Screen;
    std::vector<PointerEvent> Events;  // in frame order, as the file has them
    // The frame the recorded run stopped after; empty without an end line.
    std::optional<std::int64_t> EndFrame;

    // Reads a whole file's text. False with `error` as "<file_name>:<line>: <problem>".
    static bool Parse(std::string_view text, const std::string& file_name,
                      PointerRecording& recording, std::string& error);
    static bool Read(const std::filesystem::path& file, PointerRecording& recording,
                     std::string& error);

    // The lines of a file, each with its line break.
    static std::string HeaderLine(FrameSize screen);
    static std::string EventLine(const PointerEvent& event);
    static std::string EndLine(std::int64_t frame);

    // An event's place on a screen of `width` x `height` engine pixels (origin bottom-left, y
    // up), scaled from the recorded screen when the two differ.
    platform::Vec2 ToScreen(const PointerEvent& event, int width, int height) const;
    // An engine position on a `width` x `height` screen as an event of this recording, in the
    // fewest digits that still come back to `position` on that screen.
    PointerEvent FromScreen(std::int64_t frame, PointerEventKind kind, platform::Vec2 position,
                            int width, int height) const;

private:
    float XOnScreen(double x, int width) const;
    float YOnScreen(double y, int height) const;
    // The shortest decimal near `exact` that `on_screen` still turns into `seen`.
    static double ShortestFor(double exact, float seen,
                              const std::function<float(double)>& on_screen);
};
