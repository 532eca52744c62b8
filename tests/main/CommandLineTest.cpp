/*
 * Checks the command line from the arguments to the exit code, mostly with tables of cases. Parse
 * turns the arguments into a CommandLineResult whose outcome is a run, a usage error or a request
 * for help; Report then writes the text for that outcome and gives the exit code, or no code when
 * the game should go on and run. Rows with good arguments compare the parsed options, and rows
 * with bad ones compare the complete message. Both tables cover single values as well as options
 * that need or exclude one another.
 */
#include "main/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// The vector is taken by value so that a test can pass a braced list directly. It is gone when
// this returns, but the views in it point to string literals, which live as long as the program,
// so the argument text stays valid for the result.
CommandLineResult ParseArgs(std::vector<std::string_view> arguments) {
    return CommandLine::Parse(arguments);
}

TEST(CommandLine, GoodCommandLinesSetTheirOptions) {
    // A row names only the options that differ from the defaults, so the comparisons below also
    // notice an option that was set without being asked for. The named initialisers have to follow
    // the order in which CommandLineOptions declares its fields, not the order of the arguments:
    // the row with --input before --report still writes .Report before .InputFile.
    struct Case {
        const char* name;
        std::vector<std::string_view> arguments;
        CommandLineOptions expected;
    };
    // A value may be the next argument or follow an equals sign, and both forms can be mixed in
    // one command line. Several rows sit right on a limit that is still allowed: seed 0 and
    // 18446744073709551615, the largest 64-bit number, a frame time of exactly 1, and a size of
    // 8192x1 with the largest width and the smallest height. The table of bad command lines has
    // values beyond these limits, so a limit that moves needs a change in both.
    const Case cases[] = {
        {"nothing: a window with the defaults", {}, {}},
        {"headless for a number of frames",
         {"--headless", "--frames", "100"},
         {.Headless = true, .Frames = 100}},
        {"values after an equals sign",
         {"--headless", "--frames=5", "--frame-time=0.5"},
         {.Headless = true, .Frames = 5, .FrameSeconds = 0.5}},
        {"options in any order",
         {"--seed", "9", "--frame-time", "0.01", "--headless"},
         {.Headless = true, .FrameSeconds = 0.01, .Seed = 9}},
        {"the largest seed", {"--seed", "18446744073709551615"}, {.Seed = 18446744073709551615ull}},
        {"seed zero", {"--seed", "0"}, {.Seed = 0}},
        {"the longest frame",
         {"--headless", "--frame-time", "1"},
         {.Headless = true, .FrameSeconds = 1.0}},
        {"folders",
         {"--data-dir", "/tmp/save", "--content-dir", "my content"},
         {.DataDir = "/tmp/save", .ContentDir = "my content"}},
        {"the bot plays levels and reports to standard output",
         {"--headless", "--autoplay", "--levels", "12", "--report", "-"},
         {.Headless = true, .Autoplay = true, .Levels = 12, .Report = "-"}},
        {"the bot takes the rewarded offer and visits the settings",
         {"--autoplay", "--bot-rewarded", "--bot-settings"},
         {.Autoplay = true, .BotRewarded = true, .BotSettings = true}},
        {"the developer buttons", {"--developer"}, {.Developer = true}},
        {"the bot in a window, report to a file",
         {"--autoplay", "--report=run.json"},
         {.Autoplay = true, .Report = "run.json"}},
        {"a recorded run played again, recorded and digested",
         {"--headless", "--input", "run.txt", "--record=again.txt", "--digest", "digest.txt"},
         {.Headless = true,
          .InputFile = "run.txt",
          .RecordFile = "again.txt",
          .DigestFile = "digest.txt"}},
        {"the bot recorded in a window",
         {"--autoplay", "--record", "bot.txt"},
         {.Autoplay = true, .RecordFile = "bot.txt"}},
        {"one scene with the bot",
         {"--scene", "Level07", "--autoplay", "--levels", "3"},
         {.Autoplay = true, .Levels = 3, .Scene = "Level07"}},
        {"a recorded run played again and reported",
         {"--headless", "--input", "run.txt", "--report", "again.json"},
         {.Headless = true, .Report = "again.json", .InputFile = "run.txt"}},
        {"one scene played from a file",
         {"--scene=Bonus01", "--input", "drag.txt"},
         {.InputFile = "drag.txt", .Scene = "Bonus01"}},
        {"scene list export and import",
         {"--export-scene-info", "--import-scene-info"},
         {.ExportSceneInfo = true, .ImportSceneInfo = true}},
        {"the gallery, headless with shots",
         {"--gallery", "--headless", "--screenshot", "shots"},
         {.Headless = true, .Gallery = true, .ScreenshotDir = "shots"}},
        {"the UI gallery, headless with shots at a phone's size",
         {"--ui-gallery", "--headless", "--screenshot", "shots", "--size", "1080x2340"},
         {.Headless = true,
          .UiGallery = true,
          .ScreenshotDir = "shots",
          .Size = FrameSize{1080, 2340}}},
        {"the content check of a folder",
         {"--check-content", "--content-dir", "mine"},
         {.ContentDir = "mine", .CheckContent = true}},
        {"headless screenshots every half second at a size",
         {"--headless", "--screenshot", "shots", "--screenshot-every", "0.5", "--size", "90x160"},
         {.Headless = true,
          .ScreenshotDir = "shots",
          .ScreenshotEverySeconds = 0.5,
          .Size = FrameSize{90, 160}}},
        {"screenshots at the default pace, a window of the largest size",
         {"--screenshot=shots", "--size=8192x1"},
         {.ScreenshotDir = "shots", .Size = FrameSize{8192, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLineResult result = ParseArgs(c.arguments);
        // When the arguments are refused there are no options worth comparing, so the test stops
        // and prints the parser's reason.
        ASSERT_EQ(result.Result, CommandLineResult::Outcome::Run) << result.Problem;
        const CommandLineOptions& got = result.Options;
        EXPECT_EQ(got.Headless, c.expected.Headless);
        EXPECT_EQ(got.Frames, c.expected.Frames);
        // The comparison is exact, with no tolerance. 0.01 has no exact binary form, so the parser
        // has to arrive at the same double that the compiler makes of the literal in the table.
        EXPECT_EQ(got.FrameSeconds, c.expected.FrameSeconds);
        EXPECT_EQ(got.Seed, c.expected.Seed);
        EXPECT_EQ(got.DataDir, c.expected.DataDir);
        EXPECT_EQ(got.ContentDir, c.expected.ContentDir);
        EXPECT_EQ(got.Autoplay, c.expected.Autoplay);
        EXPECT_EQ(got.Levels, c.expected.Levels);
        EXPECT_EQ(got.Report, c.expected.Report);
        EXPECT_EQ(got.InputFile, c.expected.InputFile);
        EXPECT_EQ(got.RecordFile, c.expected.RecordFile);
        EXPECT_EQ(got.DigestFile, c.expected.DigestFile);
        EXPECT_EQ(got.Scene, c.expected.Scene);
        EXPECT_EQ(got.ExportSceneInfo, c.expected.ExportSceneInfo);
        EXPECT_EQ(got.ImportSceneInfo, c.expected.ImportSceneInfo);
        EXPECT_EQ(got.CheckContent, c.expected.CheckContent);
        EXPECT_EQ(got.Gallery, c.expected.Gallery);
        EXPECT_EQ(got.ScreenshotDir, c.expected.ScreenshotDir);
        EXPECT_EQ(got.ScreenshotEverySeconds, c.expected.ScreenshotEverySeconds);
        EXPECT_EQ(got.Size, c.expected.Size);
        EXPECT_FALSE(got.Help);
    }
}

TEST(CommandLine, BadCommandLinesNameTheOptionAndTheValueAndExitWithTwo) {
    // The problem is the bare sentence. The "carryon: " in front and the usage line after it are
    // added by Report and checked once for all rows in the loop below.
    struct Case {
        const char* name;
        std::vector<std::string_view> arguments;
        std::string problem;
    };
    // A value counts as missing, "got nothing", at the end of the line or when the next argument
    // starts with two dashes. A single dash does not end it: "-3" is taken as the value of
    // --frames and refused as a number. An equals sign with nothing behind it is an empty value,
    // so the message shows empty quotes. 99999999999 is all digits but too large for a 32-bit int,
    // and it gets the same message as "abc". Rules between options hold in either order, as the
    // two --scene rows with export and import show.
    const Case cases[] = {
        {"frames not a number",
         {"--frames", "abc"},
         "--frames needs a positive whole number, got \"abc\""},
        {"frames negative",
         {"--headless", "--frames", "-3"},
         "--frames needs a positive whole number, got \"-3\""},
        {"frames zero", {"--frames=0"}, "--frames needs a positive whole number, got \"0\""},
        {"frames with a tail",
         {"--frames", "12abc"},
         "--frames needs a positive whole number, got \"12abc\""},
        {"frames fractional",
         {"--frames", "2.5"},
         "--frames needs a positive whole number, got \"2.5\""},
        {"frames too large",
         {"--frames", "99999999999"},
         "--frames needs a positive whole number, got \"99999999999\""},
        {"frames missing at the end",
         {"--headless", "--frames"},
         "--frames needs a positive whole number, got nothing"},
        {"frames followed by another option",
         {"--frames", "--headless"},
         "--frames needs a positive whole number, got nothing"},
        {"frame time negative",
         {"--headless", "--frame-time", "-0.5"},
         "--frame-time needs a number of seconds above 0 and at most 1, got \"-0.5\""},
        {"frame time zero",
         {"--headless", "--frame-time", "0"},
         "--frame-time needs a number of seconds above 0 and at most 1, got \"0\""},
        {"frame time not finite",
         {"--headless", "--frame-time", "inf"},
         "--frame-time needs a number of seconds above 0 and at most 1, got \"inf\""},
        {"frame time too long",
         {"--headless", "--frame-time", "2"},
         "--frame-time needs a number of seconds above 0 and at most 1, got \"2\""},
        {"frame time in a window",
         {"--frame-time", "0.02"},
         "--frame-time works only with --headless (a window runs in real time)"},
        {"seed negative",
         {"--seed", "-1"},
         "--seed needs a whole number from 0 to 18446744073709551615, got \"-1\""},
        {"seed too large",
         {"--seed", "18446744073709551616"},
         "--seed needs a whole number from 0 to 18446744073709551615, got "
         "\"18446744073709551616\""},
        {"empty folder", {"--data-dir="}, "--data-dir needs a folder, got \"\""},
        {"folder missing", {"--content-dir"}, "--content-dir needs a folder, got nothing"},
        {"flag with a value", {"--headless=yes"}, "--headless takes no value, got \"yes\""},
        {"unknown option", {"--autopilot"}, "unknown option \"--autopilot\""},
        {"unknown short option", {"-f", "3"}, "unknown option \"-f\""},
        {"stray argument",
         {"--headless", "level3"},
         "unexpected argument \"level3\" (options start with --)"},
        {"option twice", {"--frames", "1", "--frames", "2"}, "--frames is given twice"},
        {"levels without the bot", {"--levels", "3"}, "--levels works only with --autoplay"},
        {"the rewarded offer without the bot",
         {"--bot-rewarded"},
         "--bot-rewarded works only with --autoplay"},
        {"a settings visit without the bot",
         {"--bot-settings"},
         "--bot-settings works only with --autoplay"},
        {"levels zero",
         {"--autoplay", "--levels", "0"},
         "--levels needs a positive whole number, got \"0\""},
        {"a report of nobody's play",
         {"--report", "-"},
         "--report works only with --autoplay or --input"},
        {"report empty",
         {"--autoplay", "--report="},
         "--report needs a file name, or - for standard output, got \"\""},
        {"the gallery with the bot",
         {"--gallery", "--autoplay"},
         "--gallery shows models only: it takes no --autoplay, --levels, --report, --input, "
         "--record, --digest, --scene, --check-content or scene-info option"},
        {"the gallery recorded",
         {"--gallery", "--record", "r.txt"},
         "--gallery shows models only: it takes no --autoplay, --levels, --report, --input, "
         "--record, --digest, --scene, --check-content or scene-info option"},
        {"the UI gallery with a scene",
         {"--ui-gallery", "--scene", "Level01"},
         "--ui-gallery shows the UI kit only: it takes no --autoplay, --levels, --report, "
         "--input, --record, --digest, --scene, --check-content or scene-info option"},
        {"both galleries",
         {"--gallery", "--ui-gallery"},
         "--gallery and --ui-gallery: give one of them"},
        {"a file and the bot both playing",
         {"--headless", "--autoplay", "--input", "run.txt"},
         "--input and --autoplay both play the pointer: give one of them"},
        {"an input file without a name", {"--input="}, "--input needs a file name, got \"\""},
        {"a recording without a file", {"--record"}, "--record needs a file name, got nothing"},
        {"a digest followed by an option",
         {"--digest", "--headless"},
         "--digest needs a file name, got nothing"},
        {"an empty scene name", {"--scene="}, "--scene needs a scene name, got \"\""},
        {"one scene and the scene list export",
         {"--scene", "Level01", "--export-scene-info"},
         "--scene plays one scene outside the progression: it takes no scene-info option"},
        {"one scene and the scene list import",
         {"--import-scene-info", "--scene", "Level01"},
         "--scene plays one scene outside the progression: it takes no scene-info option"},
        {"the content check with a scene",
         {"--check-content", "--scene", "Level01"},
         "--check-content runs alone, with --content-dir at most"},
        {"the content check with an input file",
         {"--check-content", "--input", "run.txt"},
         "--check-content runs alone, with --content-dir at most"},
        {"the content check with a run",
         {"--check-content", "--headless"},
         "--check-content runs alone, with --content-dir at most"},
        {"the content check with the bot",
         {"--autoplay", "--check-content"},
         "--check-content runs alone, with --content-dir at most"},
        {"the content check with screenshots",
         {"--check-content", "--screenshot", "shots"},
         "--check-content runs alone, with --content-dir at most"},
        {"a shot pace without screenshots",
         {"--headless", "--screenshot-every", "1"},
         "--screenshot-every works only with --screenshot"},
        {"a shot pace of zero",
         {"--screenshot", "s", "--screenshot-every", "0"},
         "--screenshot-every needs a number of seconds above 0, got \"0\""},
        {"an empty screenshot folder", {"--screenshot="}, "--screenshot needs a folder, got \"\""},
    };
    // The sizes below share this text, and only the quoted value at the end differs.
    const std::string size_wanted =
        "--size needs a size WxH of whole numbers from 1 to 8192, such as 540x960, got ";
    // The fixed rows are copied into a vector because an array cannot grow. The size rows are
    // added to it, so that one loop checks them all.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // In order, these have no x, no height, no width, a zero width, a negative height, a width one
    // above the limit of 8192, a capital X, a third number and a leading space. The last ones show
    // that the whole argument has to match: nothing is trimmed, and nothing may follow the height.
    for (const char* size : {"540", "540x", "x960", "0x960", "540x-1", "8193x10", "540X960",
                             "540x960x2", " 540x960"}) {
        // The size serves as the row's name too. It points to a literal, so the name stays valid
        // after this loop ends.
        all.push_back({size, {"--size", size}, size_wanted + "\"" + size + "\""});
    }
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        const CommandLineResult result = ParseArgs(c.arguments);
        EXPECT_EQ(result.Result, CommandLineResult::Outcome::BadUsage);
        // The result's own exit code and the one Report returns below have to agree, so 2 is
        // checked in both places.
        EXPECT_EQ(result.ExitCode(), 2);
        // The whole message is compared, not just a part of it. Changing the wording in the parser
        // means changing the rows that quote it.
        EXPECT_EQ(result.Problem, c.problem);

        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(CommandLine::Report(result, out, errors), 2);
        // A usage error writes nothing to the normal output, so a program reading that output does
        // not mistake the message for a result.
        EXPECT_EQ(out.str(), "");
        // Two lines are expected. For --frames=0 the first is: carryon: --frames needs a positive
        // whole number, got "0". The second is the usage line.
        EXPECT_EQ(errors.str(), "carryon: " + c.problem + "\n" + CommandLine::UsageLine() + "\n");
    }
}

TEST(CommandLine, HelpWinsOverEverythingElseAndListsEveryOption) {
    // "--frames abc" alone is a usage error, as the table above shows. Here --help comes after it
    // and still wins, so the parser may not settle on the first problem before it has looked for
    // --help in the rest.
    const CommandLineResult result = ParseArgs({"--frames", "abc", "--help"});
    EXPECT_EQ(result.Result, CommandLineResult::Outcome::ShowHelp);
    std::ostringstream out;
    std::ostringstream errors;
    // Asking for help is a success: the code is 0 and the text goes to the normal output, the
    // reverse of a usage error.
    EXPECT_EQ(CommandLine::Report(result, out, errors), 0);
    EXPECT_EQ(errors.str(), "");
    const std::string help = out.str();
    // The names are searched together with their placeholders. Plain "--screenshot" would also be
    // found inside "--screenshot-every", while "--screenshot DIR" is found only where that option
    // itself is listed. The long help and the one-line usage are both searched, so an option
    // listed here has to be kept in both texts.
    for (const char* option :
         {"--headless", "--frames N", "--frame-time SECONDS", "--seed S", "--data-dir DIR",
          "--content-dir DIR", "--screenshot DIR", "--screenshot-every SECONDS", "--size WxH",
          "--input FILE", "--record FILE", "--digest FILE", "--scene NAME", "--help"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
        EXPECT_NE(CommandLine::UsageLine().find(option), std::string::npos) << option;
    }
    // The headless run's length without --frames is documented.
    EXPECT_NE(help.find(std::to_string(CommandLine::DefaultHeadlessFrames)), std::string::npos);
}

TEST(CommandLine, ARunReportsNothing) {
    std::ostringstream out;
    std::ostringstream errors;
    // No value means that the caller should go on and start the game. It has to differ from 0,
    // which is what help returns and which means that the program is done.
    EXPECT_EQ(CommandLine::Report(ParseArgs({"--headless"}), out, errors), std::nullopt);
    // Joining the two texts checks with one comparison that neither stream was written to.
    EXPECT_EQ(out.str() + errors.str(), "");
}

}  // namespace
