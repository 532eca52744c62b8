/*
 * Turns the program's arguments into a set of options or into a problem to show, and writes the
 * usage and help texts. A static table of rules drives it: a rule holds an option's name, its
 * wording for messages and help, and a function that checks a value and stores it in one field.
 * Parsing finds the rule for an argument, lets it store the value, and tests the options against
 * each other after the last argument is read. Parsing prints nothing; its result goes to Report,
 * which prints what is needed and tells the caller whether to run or exit.
 */
#include "main/CommandLine.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "main/TextNumbers.h"
#include "platform/host/ExitCode.h"

namespace {

using Options = CommandLineOptions;

// Columns of the help text. Wrap does not split words, so a word wider than the room left after
// the indent still runs past this.
constexpr std::size_t HelpWidth = 80;

// Reads an option's value text into the options; false when the text is not such a value.
using SetValue = std::function<bool(std::string_view text, Options& options)>;

// One row of the option table. The views own no text: they point at string literals in Rules(),
// which last as long as the program. A name or help text built at run time would need storage that
// outlives the table.
struct OptionRule {
    std::string_view Name;
    std::string_view ValueName;  // empty for a flag
    std::string_view Wants;      // what a good value is, for the error message
    std::string_view Help;
    // Must return false for a bad value, because Parse builds its error message from that answer
    // together with Name and Wants.
    SetValue Set;  // a flag's is called with no text

    // An empty ValueName is the sole mark of a flag. An option that takes a value needs a
    // non-empty one, or Parse would call Set without text and refuse "--name=value".
    bool IsFlag() const { return ValueName.empty(); }
};

// The lambda captures a pointer to a member, not to an object, so one table can fill whichever
// options Parse hands it. A flag can only switch its field on, so the field has to start as false.
OptionRule Flag(std::string_view name, std::string_view help, bool Options::*field) {
    return {name, {}, {}, help, [field](std::string_view, Options& options) {
                options.*field = true;
                return true;
            }};
}

// The field is optional so that "not given" stays distinct from any number; the defaults are
// chosen later by the code that uses the field.
OptionRule PositiveInt(std::string_view name, std::string_view value_name, std::string_view help,
                       std::optional<int> Options::*field) {
    return {name, value_name, "a positive whole number", help,
            [field](std::string_view text, Options& options) {
                // Read into a local first, so that a refused value such as 0 leaves the field
                // empty.
                int value = 0;
                if (!TextNumbers::Whole(text, value) || value <= 0) return false;
                options.*field = value;
                return true;
            }};
}

// For one frame's length, hence the upper bound. "At most 1" is plain text here and in the help of
// --frame-time, so a change to MaxFrameSeconds means changing both by hand.
OptionRule PositiveSeconds(std::string_view name, std::string_view value_name,
                           std::string_view help, std::optional<double> Options::*field) {
    return {name, value_name, "a number of seconds above 0 and at most 1", help,
            [field](std::string_view text, Options& options) {
                double value = 0.0;
                if (!TextNumbers::Real(text, value) || value <= 0.0) return false;
                if (value > CommandLine::MaxFrameSeconds) return false;
                options.*field = value;
                return true;
            }};
}

// Zero is a good value here, unlike in PositiveInt. The field is a plain number with a default, so
// giving the default explicitly looks the same as not giving the option.
OptionRule Whole64(std::string_view name, std::string_view value_name, std::string_view help,
                   std::uint64_t Options::*field) {
    return {name, value_name, "a whole number from 0 to 18446744073709551615", help,
            [field](std::string_view text, Options& options) {
                // Writing straight into the field is fine even if the read fails: Parse then
                // returns a new result from Bad and drops these options.
                return TextNumbers::Whole(text, options.*field);
            }};
}

// Text that may not be empty; `wants` says what it names, for the error message.
OptionRule Text(std::string_view name, std::string_view value_name, std::string_view wants,
                std::string_view help, std::optional<std::string> Options::*field) {
    return {name, value_name, wants, help, [field](std::string_view text, Options& options) {
                // Reached with empty text by "--scene=", or by an empty argument after the name.
                if (text.empty()) return false;
                // Copies the text, so the options stay valid after the argument views are gone.
                options.*field = std::string(text);
                return true;
            }};
}

// A lone "-" is stored as it stands. Parse accepts it as a separate argument too, since it refuses
// only a next argument that starts with two dashes.
OptionRule OutputFile(std::string_view name, std::string_view value_name, std::string_view help,
                      std::optional<std::string> Options::*field) {
    return Text(name, value_name, "a file name, or - for standard output", help, field);
}

// A path that may not be empty; an empty field means the option was not given.
OptionRule Path(std::string_view name, std::string_view value_name, std::string_view wants,
                std::string_view help, std::filesystem::path Options::*field) {
    return {name, value_name, wants, help, [field](std::string_view text, Options& options) {
                // An empty path has to be refused: the rest of the code tests the field with
                // empty(), so it would silently count as not given.
                if (text.empty()) return false;
                options.*field = std::filesystem::path(text);
                return true;
            }};
}

// Folder and File differ only in the words of the error message. Neither looks at the disk, so a
// path that does not exist passes here.
OptionRule Folder(std::string_view name, std::string_view value_name, std::string_view help,
                  std::filesystem::path Options::*field) {
    return Path(name, value_name, "a folder", help, field);
}

OptionRule File(std::string_view name, std::string_view value_name, std::string_view help,
                std::filesystem::path Options::*field) {
    return Path(name, value_name, "a file name", help, field);
}

// Like PositiveSeconds but without an upper bound, because this is a span of game time and not one
// frame: 30 is good here and refused for --frame-time.
OptionRule PositiveDuration(std::string_view name, std::string_view value_name,
                            std::string_view help, std::optional<double> Options::*field) {
    return {name, value_name, "a number of seconds above 0", help,
            [field](std::string_view text, Options& options) {
                double value = 0.0;
                if (!TextNumbers::Real(text, value) || value <= 0.0) return false;
                options.*field = value;
                return true;
            }};
}

OptionRule Size(std::string_view name, std::string_view value_name, std::string_view help,
                std::optional<FrameSize> Options::*field) {
    return {name, value_name, "a size WxH of whole numbers from 1 to 8192, such as 540x960", help,
            [field](std::string_view text, Options& options) {
                // ParseFrameSize may fill in the size and still fail: "540x0" sets 540 and 0 and
                // is then refused. The local keeps such a half-good size out of the options.
                FrameSize size;
                if (!CommandLine::ParseFrameSize(text, size)) return false;
                options.*field = size;
                return true;
            }};
}

// These numbers are spelled out inside string literals, so the build stops when a constant changes
// until its text is brought into line.
static_assert(CommandLine::MaxFrameSide == 8192, "the message of --size says 8192");
static_assert(CommandLine::DefaultHeadlessFrames == 600, "the help of --frames says 600");

// Every option, in the order the usage line and --help show them.
const std::vector<OptionRule>& Rules() {
    // Built on the first call and not changed afterwards. Parse depends on that: it keeps pointers
    // into this vector and turns them into indexes.
    static const std::vector<OptionRule> rules = {
        Flag("--headless", "run without a window, with a fixed frame time", &Options::Headless),
        PositiveInt("--frames", "N",
                    "stop after N frames (headless: 600, ten seconds, when not given; "
                    "in a window: run until it is closed)",
                    &Options::Frames),
        PositiveSeconds("--frame-time", "SECONDS",
                        "length of every frame when headless (default 1/60, at most 1)",
                        &Options::FrameSeconds),
        Whole64("--seed", "S",
                "seed of every random draw (default 1): the same seed replays the same run",
                &Options::Seed),
        Folder("--data-dir", "DIR",
               "where saved progress goes (default $XDG_DATA_HOME/carryon, else "
               "~/.local/share/carryon)",
               &Options::DataDir),
        Folder("--content-dir", "DIR",
               "where scenes and templates are read from (default: the content folder found "
               "beside the program)",
               &Options::ContentDir),
        Flag("--autoplay",
             "a built-in bot plays: it taps to start, steers the runner with a dragging finger "
             "and takes the next level on every result",
             &Options::Autoplay),
        Flag("--bot-rewarded",
             "with --autoplay: on a won level the bot takes the Win 3X offer (three times the "
             "coins for a rewarded video) instead of NEXT",
             &Options::BotRewarded),
        Flag("--bot-settings",
             "with --autoplay: on the first menu the bot opens the settings, flips sound, "
             "vibration and ads there and closes them",
             &Options::BotSettings),
        PositiveInt("--levels", "N", "with --autoplay: exit after N levels", &Options::Levels),
        OutputFile("--report", "FILE",
                   "with --autoplay or --input: write a JSON summary of the run's levels to "
                   "FILE (- for standard output)",
                   &Options::Report),
        File("--input", "FILE",
             "play the pointer from FILE (written by --record, or by hand: see "
             "docs/input-files.md) instead of the player, whose pointer is then ignored; without "
             "--frames the run stops where the recording stopped, and without --size it runs at "
             "the recorded screen size",
             &Options::InputFile),
        File("--record", "FILE",
             "write the pointer of the run (the player's, the bot's or --input's) to FILE as "
             "it goes, for --input to play again",
             &Options::RecordFile),
        File("--digest", "FILE",
             "write a digest of the world after every frame to FILE (the frame number and a "
             "hash, one line each), to compare two runs frame by frame",
             &Options::DigestFile),
        Text("--scene", "NAME", "a scene name",
             "start the scene NAME of content/scenes/index.json, listed as a level or not; "
             "next and restart play it again, and nothing the run changes is saved",
             &Options::Scene),
        Flag("--export-scene-info",
             "write the configured scene list to AppData/sceneinfo.xml "
             "in the data folder at start-up",
             &Options::ExportSceneInfo),
        Flag("--import-scene-info",
             "read the scene list settings from AppData/sceneinfo.xml "
             "in the data folder at start-up",
             &Options::ImportSceneInfo),
        Flag("--developer",
             "show the settings panel's developer buttons: reset progress, reset coins, add "
             "coins, delete every saved key",
             &Options::Developer),
        Flag("--check-content",
             "build every scene and template of the content folder, check the scene list, "
             "print each problem and exit (1 when there is any)",
             &Options::CheckContent),
        Folder("--screenshot", "DIR",
               "draw the frames and save them as numbered PNG files (frame-NNNNNN.png, the frame "
               "number) in DIR; headless runs draw offscreen, without a display",
               &Options::ScreenshotDir),
        PositiveDuration("--screenshot-every", "SECONDS",
                         "with --screenshot: game time between two shots (default 1); the first "
                         "is taken after the first frame",
                         &Options::ScreenshotEverySeconds),
        Flag("--show-fps",
             "show the frame rate in the bottom left corner of every level (left Command, left "
             "Shift and F switch it on and off)",
             &Options::ShowFps),
        Text("--ads", "JSON", "a JSON object of ads settings",
             "settings of the simulated ads network over the content's, such as "
             "'{\"FillRate\": 0.5, \"RewardedOutcome\": \"FailsToDisplay\"}' (see "
             "docs/ads.md)",
             &Options::Ads),
        Size("--size", "WxH",
             "frame size in pixels, of the window or of a headless run and its shots "
             "(default 540x960, portrait; headless without shots: 1080x1920)",
             &Options::Size),
        Flag("--gallery",
             "show every model of the content folder turning on a stand, a few at a time "
             "(headless with --screenshot: one pass, then exit)",
             &Options::Gallery),
        Flag("--ui-gallery",
             "show the UI kit's hints, touch visualiser, easing curves and widgets that no scene "
             "shows, page by page with a title (headless with --screenshot: one pass, then exit)",
             &Options::UiGallery),
        Flag("--help", "show this text and exit", &Options::Help),
    };
    return rules;
}

// Matches the whole name exactly, so a shortened "--frame" is unknown. The result points into the
// table, or is null when there is no such option.
const OptionRule* FindRule(std::string_view name) {
    for (const OptionRule& rule : Rules()) {
        if (rule.Name == name) return &rule;
    }
    return nullptr;
}

// Breaks `text` into lines of at most `width` columns. It starts at column `indent` (the caller
// wrote what comes before) and so does every line after the first.
std::string Wrap(std::string_view text, std::size_t indent, std::size_t width) {
    // Widths are counted in bytes, which equals columns as long as the help texts stay plain
    // ASCII.
    std::string out;
    std::size_t column = indent;
    bool line_has_word = false;
    while (!text.empty()) {
        // Takes one word off the front in each pass. Without a space left, find returns npos, the
        // word is the whole rest and the text becomes empty, which ends the loop.
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        // The 1 is the space before the word. With indent 0 and width 10, "write the file" reaches
        // column 5, then 5+1+3=9 fits, then 9+1+4=14 does not, so "file" starts a new line. Asking
        // for line_has_word first keeps an overlong word from leaving an empty line before it.
        if (line_has_word && column + 1 + word.size() > width) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
            line_has_word = false;
        }
        if (line_has_word) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        line_has_word = true;
    }
    return out;
}

// The quotes make an empty value visible in a message, as in: got "".
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Starts from a fresh result, so options read before the problem are dropped and the caller sees
// defaults.
CommandLineResult Bad(std::string problem) {
    CommandLineResult result;
    result.Result = CommandLineResult::Outcome::BadUsage;
    result.Problem = std::move(problem);
    return result;
}

// Compares whole arguments without knowing which are values, so "--scene --help" shows the help
// too. "--help=x" does not match and is refused later by Parse as a flag with a value.
bool AsksForHelp(std::span<const std::string_view> arguments) {
    for (std::string_view argument : arguments) {
        if (argument == "--help") return true;
    }
    return false;
}

// Options of a game run, or of the content check: the galleries play neither.
bool HasGameRunOptions(const Options& options) {
    // The two --bot options are left out on purpose of the list: with --autoplay they are covered
    // by it, and without it CheckCombination refuses them further down. Both gallery messages name
    // these options, so an addition here belongs in them as well.
    return options.Autoplay || options.Levels || options.Report || !options.InputFile.empty() ||
           !options.RecordFile.empty() || !options.DigestFile.empty() || options.Scene ||
           options.ExportSceneInfo || options.ImportSceneInfo || options.CheckContent;
}

// Options that are fine one by one but not together.
std::string CheckCombination(const Options& options) {
    // The tests run in order and the first that fails gives the message; an empty string means the
    // options fit together.
    if (options.CheckContent) {
        // Supplies the defaults to compare with for fields that are not optional. An explicit
        // "--seed 1" therefore passes, while "--seed 2" is refused.
        const Options alone{.ContentDir = options.ContentDir, .CheckContent = true};
        if (options.Headless != alone.Headless || options.Frames || options.FrameSeconds ||
            options.Seed != alone.Seed || !options.DataDir.empty() || options.Autoplay ||
            options.Levels || options.Report || !options.InputFile.empty() ||
            !options.RecordFile.empty() || !options.DigestFile.empty() || options.Scene ||
            options.ExportSceneInfo || options.ImportSceneInfo || !options.ScreenshotDir.empty() ||
            options.ScreenshotEverySeconds || options.Size) {
            return "--check-content runs alone, with --content-dir at most";
        }
    }
    // Comes before the two gallery tests below, so that giving both galleries is reported as such.
    // Those tests also catch --check-content, which HasGameRunOptions includes.
    if (options.Gallery && options.UiGallery) return "--gallery and --ui-gallery: give one of them";
    if (options.UiGallery && HasGameRunOptions(options)) {
        return "--ui-gallery shows the UI kit only: it takes no --autoplay, --levels, --report, "
               "--input, --record, --digest, --scene, --check-content or scene-info option";
    }
    if (options.Gallery && HasGameRunOptions(options)) {
        return "--gallery shows models only: it takes no --autoplay, --levels, --report, "
               "--input, --record, --digest, --scene, --check-content or scene-info option";
    }
    if (options.FrameSeconds && !options.Headless) {
        return "--frame-time works only with --headless (a window runs in real time)";
    }
    if (options.Levels && !options.Autoplay) return "--levels works only with --autoplay";
    if ((options.BotRewarded || options.BotSettings) && !options.Autoplay) {
        // With both bot flags given, the message names --bot-rewarded alone.
        return options.BotRewarded ? "--bot-rewarded works only with --autoplay"
                                   : "--bot-settings works only with --autoplay";
    }
    if (options.ScreenshotEverySeconds && options.ScreenshotDir.empty()) {
        return "--screenshot-every works only with --screenshot";
    }
    // Either source of pointer input will do. When --input and --autoplay are both given, this
    // test passes and the next one reports the clash.
    if (options.Report && !options.Autoplay && options.InputFile.empty()) {
        return "--report works only with --autoplay or --input";
    }
    if (!options.InputFile.empty() && options.Autoplay) {
        return "--input and --autoplay both play the pointer: give one of them";
    }
    if (options.Scene && (options.ExportSceneInfo || options.ImportSceneInfo)) {
        return "--scene plays one scene outside the progression: it takes no scene-info option";
    }
    return {};
}

}  // namespace

// Run maps to Ok too, but Report returns before asking for the code in that case.
int CommandLineResult::ExitCode() const {
    return Result == Outcome::BadUsage ? platform::ExitCode::BadUsage : platform::ExitCode::Ok;
}

// Stops at the first problem in argument order. The views need to last only for this call, since
// the rules and messages copy what they keep.
CommandLineResult CommandLine::Parse(std::span<const std::string_view> arguments) {
    // --help wins over anything else on the line, so it always helps.
    if (AsksForHelp(arguments)) {
        CommandLineResult result;
        result.Result = CommandLineResult::Outcome::ShowHelp;
        result.Options.Help = true;
        return result;
    }

    CommandLineResult result;
    // One mark per rule, in table order. The fields cannot show a repeat, because a second "--seed
    // 1" changes nothing in them.
    std::vector<bool> seen(Rules().size(), false);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Values are consumed together with their option further down, so whatever arrives here
        // must be an option name. "-h" is reported as an unknown option and "play" as an
        // unexpected argument.
        if (!argument.starts_with("--")) {
            if (argument.starts_with("-")) return Bad("unknown option " + Quoted(argument));
            return Bad("unexpected argument " + Quoted(argument) + " (options start with --)");
        }
        // Both "--frames 60" and "--frames=60".
        const std::size_t equals = argument.find('=');
        // Without "=", equals is npos and the name is the whole argument. Just the first "="
        // splits, so "--data-dir=a=b" gives the value "a=b".
        const std::string_view name = argument.substr(0, equals);
        const OptionRule* rule = FindRule(name);
        if (!rule) return Bad("unknown option " + Quoted(name));
        // The rule lies inside the table's contiguous storage, so the distance from its start is
        // the index into seen.
        const std::size_t index = static_cast<std::size_t>(rule - Rules().data());
        if (seen[index]) return Bad(std::string(name) + " is given twice");
        seen[index] = true;

        if (rule->IsFlag()) {
            // Catches "--headless=" as well, where the value after the sign is empty.
            if (equals != std::string_view::npos) {
                return Bad(std::string(name) + " takes no value, got " +
                           Quoted(argument.substr(equals + 1)));
            }
            // The answer is ignored because the setter made by Flag returns true in any case.
            rule->Set({}, result.Options);
            continue;
        }
        // Stays unset when no value is there at all, which differs from an empty one: "--scene" at
        // the end of the line reports "got nothing", while "--scene=" reports an empty pair of
        // quotes.
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
            // Moves past the value so that the loop does not read it as an option. A next argument
            // starting with "--" is left alone, so such a value has to be written with "=". A
            // single dash is taken: "--frames -5" gets as far as the rule, which refuses the
            // number.
            value = arguments[++i];
        }
        const std::string wants = std::string(name) + " needs " + std::string(rule->Wants);
        if (!value) return Bad(wants + ", got nothing");
        if (!rule->Set(*value, result.Options)) return Bad(wants + ", got " + Quoted(*value));
    }
    // Has to wait until the loop is done, so that the order of the options does not matter:
    // "--levels 3 --autoplay" is as good as the reverse.
    if (std::string problem = CheckCombination(result.Options); !problem.empty()) {
        return Bad(std::move(problem));
    }
    return result;
}

// Writes into size before the range check, so a caller must not use it after a false. The
// separator is a small x: "540x960" splits at index 3 into 540 and 960, and "540X960" is refused.
bool CommandLine::ParseFrameSize(std::string_view text, FrameSize& size) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    if (!TextNumbers::Whole(text.substr(0, cross), size.Width)) return false;
    if (!TextNumbers::Whole(text.substr(cross + 1), size.Height)) return false;
    // Applied to both sides after reading, so "8193x100" is refused although both numbers can be
    // read.
    const auto fits = [](int side) { return side >= 1 && side <= MaxFrameSide; };
    return fits(size.Width) && fits(size.Height);
}

// Starts at 1 to skip the program name. With no further arguments the list is empty, and the
// result is a run with the default options.
CommandLineResult CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return Parse(arguments);
}

// Gives one unwrapped line without a line break at the end; the callers add their own.
std::string CommandLine::UsageLine() {
    std::string line = "usage: " + std::string(ProgramName);
    for (const OptionRule& rule : Rules()) {
        line += " [" + std::string(rule.Name);
        if (!rule.IsFlag()) line += " " + std::string(rule.ValueName);
        line += "]";
    }
    return line;
}

std::string CommandLine::HelpText() {
    std::string text =
        "Carry-On: push a stack of suitcases along the track and onto the plane.\n\n";
    text += UsageLine() + "\n\n";
    // A first pass over the table finds the widest name and value, since the help column cannot be
    // placed before that is known.
    std::size_t width = 0;
    std::vector<std::string> heads;
    for (const OptionRule& rule : Rules()) {
        heads.push_back(std::string(rule.Name) +
                        (rule.IsFlag() ? "" : " " + std::string(rule.ValueName)));
        width = std::max(width, heads.back().size());
    }
    // Two spaces of margin, the widest head and a gap of two. The widest is "--screenshot-every
    // SECONDS" with 26 characters, so the help starts at column 30 and has 50 of the 80 columns.
    const std::size_t help_column = 2 + width + 2;
    for (std::size_t i = 0; i < Rules().size(); ++i) {
        // Pads the head up to help_column: "--frames N" has 10 characters and gets 26-10+2=18
        // spaces, and 2+10+18 is 30. Wrap counts from that column without checking it, so this sum
        // and help_column must agree.
        text += "  " + heads[i] + std::string(width - heads[i].size() + 2, ' ');
        text += Wrap(Rules()[i].Help, help_column, HelpWidth) + "\n";
    }
    // The numbers in this text are written by hand, while the process exits with the constants of
    // platform::ExitCode; a change to those means changing this too.
    text += "\n" +
            Wrap(
                "Exit status: 0 when the run ends well; 1 when start-up fails, a frame fails or "
                "there is no display for a window; 2 when the command line is wrong.",
                0, HelpWidth) +
            "\n";
    return text;
}

std::optional<int> CommandLine::Report(const CommandLineResult& result, std::ostream& out,
                                       std::ostream& errors) {
    // Run leaves at once with nothing printed. The other two outcomes print and then share the
    // return below, which takes the code from the result.
    switch (result.Result) {
        case CommandLineResult::Outcome::Run:
            return std::nullopt;
        case CommandLineResult::Outcome::ShowHelp:
            out << HelpText();
            break;
        case CommandLineResult::Outcome::BadUsage:
            // Shows the usage line and not the full help, which keeps the problem itself in sight.
            errors << ProgramName << ": " << result.Problem << '\n' << UsageLine() << '\n';
            break;
    }
    return result.ExitCode();
}
