/*
 * Turns pointer recordings from text into events and back, and positions from the recorded screen
 * to the one in use and back. Read loads a whole file and gives it to Parse, where a
 * RecordingParser checks the header and then each event against those before it, stopping at the
 * first problem. HeaderLine, EventLine and EndLine write the lines that the parser reads.
 * FromScreen and ToScreen undo each other, and FromScreen picks the shortest decimals that still
 * lead back to the same float.
 */
#include "main/input/PointerRecording.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

#include "main/TextNumbers.h"

namespace {

using Kind = PointerEventKind;

// These shapes serve only the messages. The checks are in ReadHeader and ReadEvent, so a change of
// format has to be made in both places.
constexpr std::string_view HeaderShape = "carryon-input 1 WIDTHxHEIGHT";
constexpr std::string_view EventShape = "FRAME press|move|release X Y, or FRAME end";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The shortest text that reads back as the same double.
std::string NumberText(double value) {
    // Room enough: the shortest form of a double takes at most 24 characters.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminator, so `end` marks where the text stops.
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

// Used for writing and, through KindNamed, for reading: a changed word would make files already
// recorded unreadable.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Press:
            return "press";
        case Kind::Move:
            return "move";
        case Kind::Release:
            return "release";
    }
    // Reached only by a value outside the enumeration.
    return "press";
}

// Splits at runs of spaces and tabs, so "12  press 3 4" gives four fields. The fields are views
// into `line` and are valid only as long as its text is.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        // The last field has no blank after it; min turns the "not found" value, the largest there
        // is, into the end of the line.
        const std::size_t stop = std::min(line.find_first_of(" \t", start), line.size());
        fields.push_back(line.substr(start, stop - start));
        at = stop;
    }
    return fields;
}

// Reads the text line by line; the first problem stops it.
class RecordingParser {
public:
    RecordingParser(const std::string& file_name, PointerRecording& recording)
        : file_name_(file_name), recording_(recording) {}

    bool Parse(std::string_view text, std::string& error) {
        // Clears what the caller's object held before. After a failure it keeps what was read up
        // to the problem.
        recording_ = {};
        while (!text.empty() && problem_.empty()) {
            const std::size_t newline = text.find('\n');
            // Without a newline this takes all that is left, so a last line that lacks one is read
            // too.
            ReadLine(text.substr(0, newline));
            text =
                newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        }
        // Also the case for a text of nothing but comments and blank lines, which never reaches
        // ReadHeader.
        if (problem_.empty() && !has_header_) {
            error = file_name_ + ": the file is empty; it must start with the header " +
                    Quoted(HeaderShape);
            return false;
        }
        // An end line is not required: a recording that breaks off after a whole event line still
        // reads.
        if (problem_.empty()) return true;
        error = file_name_ + ":" + std::to_string(line_) + ": " + problem_;
        return false;
    }

private:
    void ReadLine(std::string_view line) {
        // Counted before blank and comment lines are dropped, so that the number in a message is
        // the line's number in the file.
        ++line_;
        // A comment runs from # to the end of the line; a carriage return is a Windows line end.
        line = line.substr(0, line.find('#'));
        // Fields splits only at spaces and tabs, so a carriage return left here would stick to the
        // last field and "end" would not match.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.empty()) return;
        if (!has_header_) {
            ReadHeader(fields, line);
        } else if (end_line_ != 0) {
            problem_ = "nothing may follow the end line (line " + std::to_string(end_line_) + ")";
        } else {
            ReadEvent(fields);
        }
    }

    void ReadHeader(const std::vector<std::string_view>& fields, std::string_view line) {
        has_header_ = true;
        if (fields[0] != PointerRecording::FormatName) {
            problem_ = "the file must start with the header " + Quoted(HeaderShape) + ", not " +
                       Quoted(Trimmed(line));
            return;
        }
        int version = 0;
        if (fields.size() != 3 || !TextNumbers::Whole(fields[1], version)) {
            problem_ = "the header is " + Quoted(HeaderShape) + ", not " + Quoted(Trimmed(line));
            return;
        }
        // Tested before the screen size, so that a header of another version is reported for its
        // version and not for its size.
        if (version != PointerRecording::Version) {
            problem_ = "version " + std::string(fields[1]) +
                       " is not one this program reads (it reads version " +
                       std::to_string(PointerRecording::Version) + ")";
            return;
        }
        if (!CommandLine::ParseFrameSize(fields[2], recording_.Screen)) {
            problem_ = "the screen size " + Quoted(fields[2]) +
                       " is not WIDTHxHEIGHT of whole numbers from 1 to " +
                       std::to_string(CommandLine::MaxFrameSide);
        }
    }

    void ReadEvent(const std::vector<std::string_view>& fields) {
        std::int64_t frame = 0;
        if (!TextNumbers::Whole(fields[0], frame) || frame < 1) {
            problem_ = "the frame " + Quoted(fields[0]) + " is not a whole number from 1";
            return;
        }
        // Equal frames are allowed, since one frame can hold several events, such as a release and
        // a new press.
        if (frame < last_frame_) {
            problem_ = "frame " + std::to_string(frame) + " comes after frame " +
                       std::to_string(last_frame_) + ": frames may not go back";
            return;
        }
        if (fields.size() < 2) {
            problem_ = "a line is " + std::string(EventShape) + "; this one has no kind";
            return;
        }
        // Set before the end line is handled, so the end frame obeys the same order: after an
        // event at frame 120, "120 end" passes and "119 end" does not.
        last_frame_ = frame;
        if (fields[1] == "end") {
            if (fields.size() != 2) problem_ = "an end line is FRAME end, with nothing after it";
            recording_.EndFrame = frame;
            // Lines count from 1, so a zero here means that no end line has been read.
            end_line_ = line_;
            return;
        }
        std::optional<Kind> kind = KindNamed(fields[1]);
        if (!kind) {
            problem_ =
                "unknown kind " + Quoted(fields[1]) + ": a line is " + std::string(EventShape);
            return;
        }
        if (fields.size() != 4) {
            problem_ = "a " + std::string(fields[1]) + " line is FRAME " + std::string(fields[1]) +
                       " X Y; this one has " + std::to_string(fields.size()) + " fields";
            return;
        }
        PointerEvent event{frame, *kind, 0.0, 0.0};
        if (!ReadCoordinate("x", fields[2], event.X) || !ReadCoordinate("y", fields[3], event.Y)) {
            return;
        }
        // FollowsPointer changes down_, so it runs last, when nothing else can reject the event.
        if (!OnScreen(event) || !FollowsPointer(event)) return;
        recording_.Events.push_back(event);
    }

    static std::optional<Kind> KindNamed(std::string_view name) {
        for (Kind kind : {Kind::Press, Kind::Move, Kind::Release}) {
            if (name == KindName(kind)) return kind;
        }
        return std::nullopt;
    }

    bool ReadCoordinate(const char* axis, std::string_view text, double& value) {
        if (TextNumbers::Real(text, value)) return true;
        problem_ = std::string(axis) + " " + Quoted(text) + " is not a number";
        return false;
    }

    bool OnScreen(const PointerEvent& event) {
        const FrameSize& screen = recording_.Screen;
        // Both edges count as on the screen, which matches the recorder's clamp from 0 to the full
        // width and height. A NaN would fail these comparisons and be refused.
        if (event.X >= 0.0 && event.X <= screen.Width && event.Y >= 0.0 &&
            event.Y <= screen.Height) {
            return true;
        }
        problem_ = "the position (" + NumberText(event.X) + ", " + NumberText(event.Y) +
                   ") is outside the " + std::to_string(screen.Width) + "x" +
                   std::to_string(screen.Height) + " screen of the header";
        return false;
    }

    // A press needs the pointer up, a move or a release needs it down.
    bool FollowsPointer(const PointerEvent& event) {
        // Starting with the pointer up, a press passes and sets down_, moves leave it set and a
        // release clears it. A second press before the release is refused.
        const bool wants_down = event.Kind != Kind::Press;
        if (down_ == wants_down) {
            down_ = event.Kind != Kind::Release;
            return true;
        }
        problem_ = std::string("a ") + KindName(event.Kind) + " at frame " +
                   std::to_string(event.Frame) +
                   (wants_down ? " while the pointer is up: a press must come first"
                               : " while the pointer is down: a release must come first");
        return false;
    }

    static std::string_view Trimmed(std::string_view text) {
        const std::size_t start = text.find_first_not_of(" \t");
        if (start == std::string_view::npos) return {};
        return text.substr(start, text.find_last_not_of(" \t") - start + 1);
    }

    // Kept as a reference, so a parser must not outlive the call that made it.
    const std::string& file_name_;
    PointerRecording& recording_;
    std::string problem_;
    int line_ = 0;
    int end_line_ = 0;
    bool has_header_ = false;
    bool down_ = false;
    std::int64_t last_frame_ = 0;
};

}  // namespace

bool PointerRecording::Parse(std::string_view text, const std::string& file_name,
                             PointerRecording& recording, std::string& error) {
    return RecordingParser(file_name, recording).Parse(text, error);
}

bool PointerRecording::Read(const std::filesystem::path& file, PointerRecording& recording,
                            std::string& error) {
    const auto close = [](std::FILE* f) { std::fclose(f); };
    // Opened in binary mode, so carriage returns reach the parser, which removes them itself. The
    // deleter closes the file on every return below.
    std::unique_ptr<std::FILE, decltype(close)> in(std::fopen(file.c_str(), "rb"), close);
    if (!in) {
        error = "cannot read the input file " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) text.append(buffer, got);
    // fread gives 0 both at the end of the file and on an error; only ferror tells them apart.
    if (std::ferror(in.get())) {
        error = "cannot read the input file " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    return Parse(text, file.string(), recording, error);
}

std::string PointerRecording::HeaderLine(FrameSize screen) {
    return std::string(FormatName) + " " + std::to_string(Version) + " " +
           std::to_string(screen.Width) + "x" + std::to_string(screen.Height) + "\n";
}

std::string PointerRecording::EventLine(const PointerEvent& event) {
    return std::to_string(event.Frame) + " " + KindName(event.Kind) + " " + NumberText(event.X) +
           " " + NumberText(event.Y) + "\n";
}

std::string PointerRecording::EndLine(std::int64_t frame) {
    return std::to_string(frame) + " end\n";
}

// Screen must be at least 1 wide, as this divides by it; the recorder raises its own size to that.
// An x of 100 recorded at width 400 becomes 200 on a screen 800 wide.
float PointerRecording::XOnScreen(double x, int width) const {
    // In doubles, so that the same screen gives back exactly the float that was written.
    return static_cast<float>(x * width / Screen.Width);
}

float PointerRecording::YOnScreen(double y, int height) const {
    // The file measures y from the opposite edge to the game, hence the subtraction. A y of 100
    // recorded at height 600 becomes (600 - 100) * 1200 / 600 = 1000 on a screen 1200 high.
    return static_cast<float>((Screen.Height - y) * height / Screen.Height);
}

platform::Vec2 PointerRecording::ToScreen(const PointerEvent& event, int width, int height) const {
    return {XOnScreen(event.X, width), YOnScreen(event.Y, height)};
}

PointerEvent PointerRecording::FromScreen(std::int64_t frame, PointerEventKind kind,
                                          platform::Vec2 position, int width, int height) const {
    // The reverse of XOnScreen and YOnScreen: 200 of 800 goes back to 100 of 400. Width and height
    // must not be 0, which is why the recorder puts in the recorded size for a window without one.
    const double x = static_cast<double>(position.x) * Screen.Width / width;
    const double y = Screen.Height - static_cast<double>(position.y) * Screen.Height / height;
    // Each candidate is tried through the same conversion that ToScreen uses, so a match here is a
    // match in playback on a screen of this size.
    return {frame, kind, ShortestFor(x, position.x, [&](double d) { return XOnScreen(d, width); }),
            ShortestFor(y, position.y, [&](double d) { return YOnScreen(d, height); })};
}

double PointerRecording::ShortestFor(double exact, float seen,
                                     const std::function<float(double)>& on_screen) {
    // A file written from a window is read by people too: 114.2, not 114.19999694824219.
    for (int digits = 1; digits < 17; ++digits) {
        char text[40];
        // The general format may write an exponent, such as 1e+02 for one digit of 114.2;
        // from_chars reads that back as well.
        const auto written =
            std::to_chars(text, text + sizeof text, exact, std::chars_format::general, digits);
        double value = 0.0;
        const auto read = std::from_chars(text, written.ptr, value);
        if (written.ec == std::errc() && read.ec == std::errc() && on_screen(value) == seen) {
            return value;
        }
    }
    // No shorter number gave the float seen, so the full value is kept, and NumberText writes it
    // without loss.
    return exact;
}
