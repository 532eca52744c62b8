/*
 * Checks the text format of pointer recordings from both sides: text parsed into events, the exact
 * error for malformed input, a file read from disk, and lines written out that parse back to the
 * same events. The Parsed helper turns text into a recording and marks the calling test as failed
 * when Parse refuses it. The closing test covers the mapping between positions in the file,
 * measured from the top left, and the engine's positions, whose y grows upwards.
 */
#include "main/input/PointerRecording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

using Kind = PointerEventKind;

// Uses EXPECT_TRUE because GoogleTest's ASSERT macros work only in functions that return void.
// After a failed parse the caller therefore goes on with whatever Parse left in the recording.
PointerRecording Parsed(const std::string& text) {
    PointerRecording recording;
    std::string error;
    EXPECT_TRUE(PointerRecording::Parse(text, "drag.txt", recording, error)) << error;
    return recording;
}

TEST(PointerRecording, ReadsAHandWrittenDragWithCommentsAndWindowsLineEnds) {
    // The text mixes line ends with and without a carriage return, a tab between fields, leading
    // spaces, an empty line, a whole-line comment and one after an event. None of these may change
    // the events read.
    const PointerRecording recording = Parsed(
        "# a drag to the right\n"
        "carryon-input 1 390x844\r\n"
        "\n"
        "60 press 195 600   # finger down\n"
        "61\tmove 200.5 600\n"
        "61 move 205 600\n"
        "80 release 300 600\r\n"
        "  120 end\n");
    EXPECT_EQ(recording.Screen, (FrameSize{390, 844}));
    // Two moves share frame 61 and must come out in file order: equal frames are allowed, only
    // going back is refused.
    const std::vector<PointerEvent> expected = {{60, Kind::Press, 195, 600},
                                                {61, Kind::Move, 200.5, 600},
                                                {61, Kind::Move, 205, 600},
                                                {80, Kind::Release, 300, 600}};
    EXPECT_EQ(recording.Events, expected);
    // The end line sets EndFrame and adds no event, so five lines with a frame give four events.
    EXPECT_EQ(recording.EndFrame, 120);

    // A header alone is a valid recording with no events.
    EXPECT_EQ(Parsed("carryon-input 1 390x844\n").Events.size(), 0u);
    // A y of 844 equals the screen height, so the bottom edge still counts as on the screen. The
    // press has no release after it, and that is accepted too.
    EXPECT_EQ(Parsed("carryon-input 1 390x844\n60 press 0 844\n").EndFrame, std::nullopt)
        << "a file cut short, or written by hand, needs no end line";
}

TEST(PointerRecording, MalformedFilesNameTheLineAndTheProblem) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    const std::string header = "carryon-input 1 540x960\n";
    const Case cases[] = {
        {"an empty file", "",
         "run.txt: the file is empty; it must start with the header "
         "\"carryon-input 1 WIDTHxHEIGHT\""},
        {"only comments", "# nothing\n\n",
         "run.txt: the file is empty; it must start with the header "
         "\"carryon-input 1 WIDTHxHEIGHT\""},
        {"no header", "60 press 1 2\n",
         "run.txt:1: the file must start with the header \"carryon-input 1 WIDTHxHEIGHT\", "
         "not \"60 press 1 2\""},
        {"a header without a size", "carryon-input 1\n",
         "run.txt:1: the header is \"carryon-input 1 WIDTHxHEIGHT\", not \"carryon-input 1\""},
        {"a later version", "carryon-input 2 540x960\n",
         "run.txt:1: version 2 is not one this program reads (it reads version 1)"},
        {"a bad screen size", "carryon-input 1 540x0\n",
         "run.txt:1: the screen size \"540x0\" is not WIDTHxHEIGHT of whole numbers from 1 to "
         "8192"},
        {"an unknown kind", header + "60 tap 1 2\n",
         "run.txt:2: unknown kind \"tap\": a line is FRAME press|move|release X Y, or FRAME "
         "end"},
        {"a frame that is no number", header + "6O press 1 2\n",
         "run.txt:2: the frame \"6O\" is not a whole number from 1"},
        {"frame zero", header + "0 press 1 2\n",
         "run.txt:2: the frame \"0\" is not a whole number from 1"},
        {"a negative frame", header + "-5 press 1 2\n",
         "run.txt:2: the frame \"-5\" is not a whole number from 1"},
        {"a line with a frame only", header + "60\n",
         "run.txt:2: a line is FRAME press|move|release X Y, or FRAME end; this one has no kind"},
        {"a press without y", header + "60 press 1\n",
         "run.txt:2: a press line is FRAME press X Y; this one has 3 fields"},
        {"an x that is no number", header + "60 press 1,5 2\n",
         "run.txt:2: x \"1,5\" is not a number"},
        {"a y that is not finite", header + "60 press 1 nan\n",
         "run.txt:2: y \"nan\" is not a number"},
        {"a position right of the screen", header + "60 press 540.5 10\n",
         "run.txt:2: the position (540.5, 10) is outside the 540x960 screen of the header"},
        {"a position above the screen", header + "60 press 10 -1\n",
         "run.txt:2: the position (10, -1) is outside the 540x960 screen of the header"},
        {"frames out of order", header + "60 press 1 2\n# lift\n59 release 1 2\n",
         "run.txt:4: frame 59 comes after frame 60: frames may not go back"},
        {"a move with the pointer up", header + "60 move 1 2\n",
         "run.txt:2: a move at frame 60 while the pointer is up: a press must come first"},
        {"a release with the pointer up", header + "60 press 1 2\n61 release 1 2\n62 release 1 2\n",
         "run.txt:4: a release at frame 62 while the pointer is up: a press must come first"},
        {"a second press", header + "60 press 1 2\n70 press 3 4\n",
         "run.txt:3: a press at frame 70 while the pointer is down: a release must come first"},
        {"an end before the last event", header + "60 press 1 2\n50 end\n",
         "run.txt:3: frame 50 comes after frame 60: frames may not go back"},
        {"an end with more", header + "60 end now\n",
         "run.txt:2: an end line is FRAME end, with nothing after it"},
        {"a line after the end", header + "60 end\n61 press 1 2\n",
         "run.txt:3: nothing may follow the end line (line 2)"},
        {"a second header", header + "carryon-input 1 540x960\n",
         "run.txt:2: the frame \"carryon-input\" is not a whole number from 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both outputs are new for each case, so a message left by an earlier one cannot make a
        // later one pass.
        PointerRecording recording;
        std::string error;
        EXPECT_FALSE(PointerRecording::Parse(c.text, "run.txt", recording, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(PointerRecording, ReadsAFileAndNamesOneItCannotRead) {
    testsupport::TempFolder folder("pointer-recording");
    testsupport::WriteFile(folder / "run.txt", "carryon-input 1 540x960\n5 press 1 2\n");
    PointerRecording recording;
    std::string error;
    // Stops the test on failure, since the next check looks into the recording this call fills.
    ASSERT_TRUE(PointerRecording::Read(folder / "run.txt", recording, error)) << error;
    EXPECT_EQ(recording.Events.size(), 1u);

    // Reuses the outputs of the successful read: the message must be set afresh by the failing
    // call. Its last part is the system's own text for a file that does not exist.
    EXPECT_FALSE(PointerRecording::Read(folder / "missing.txt", recording, error));
    EXPECT_EQ(error, "cannot read the input file " + (folder / "missing.txt").string() +
                         ": No such file or directory");
}

TEST(PointerRecording, LinesWrittenReadBackAsTheSameEvents) {
    // The press and the release sit on the borders of the screen, which are still inside it. 0.1
    // and 479.99999 have no exact binary form, so they come back equal only if EventLine writes
    // enough digits.
    const PointerRecording written{
        {540, 960},
        {{3, Kind::Press, 0, 960}, {4, Kind::Move, 0.1, 479.99999}, {9, Kind::Release, 540, 0}},
        12};
    // Header first, then the events in frame order, then the end line: Parse refuses any other
    // order.
    std::string text = PointerRecording::HeaderLine(written.Screen);
    for (const PointerEvent& event : written.Events) text += PointerRecording::EventLine(event);
    text += PointerRecording::EndLine(12);
    EXPECT_EQ(text,
              "carryon-input 1 540x960\n3 press 0 960\n4 move 0.1 479.99999\n9 release 540 0\n"
              "12 end\n");
    const PointerRecording read = Parsed(text);
    EXPECT_EQ(read.Events, written.Events);
    EXPECT_EQ(read.EndFrame, 12);
}

TEST(PointerRecording, PositionsMapToTheScreenFromTheTopLeftAndScaleWithIt) {
    // Has no events and no end frame: the mapping tested here needs only the screen size.
    const PointerRecording recording{{540, 960}, {}, {}};
    struct Case {
        const char* name;
        PointerEvent event;
        int width;
        int height;
        platform::Vec2 expected;
    };
    // File y runs down and engine y runs up, so y is flipped and then scaled. For (100, 200) on
    // 1080x1920 the scale is 2: x is 100 * 2 = 200 and y is (960 - 200) * 2 = 1520.
    const Case cases[] = {
        {"the top-left corner is the engine's top", {1, Kind::Press, 0, 0}, 540, 960, {0, 960}},
        {"the bottom-right corner", {1, Kind::Press, 540, 960}, 540, 960, {540, 0}},
        {"a point on a screen twice the size", {1, Kind::Press, 100, 200}, 1080, 1920, {200, 1520}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recording.ToScreen(c.event, c.width, c.height), c.expected);
    }

    // Written from one screen and read on the same: exactly the floats the game saw.
    for (const platform::Vec2 seen :
         {platform::Vec2{123.456f, 0.001f}, platform::Vec2{539.99f, 959.5f},
          platform::Vec2{1.0f / 3.0f, 2.0f / 3.0f}}) {
        // Near 960 neighbouring floats are about 0.00006 apart, so flipping 0.001f in single
        // precision would not give it back exactly. The event and its text have to carry more
        // precision than that.
        const PointerEvent event = recording.FromScreen(7, Kind::Move, seen, 540, 960);
        // A move with the pointer up is refused, so a press goes in before it. It may share frame
        // 7, and the move under test is then the last event.
        const PointerRecording again = Parsed(PointerRecording::HeaderLine({540, 960}) +
                                              "7 press 1 1\n" + PointerRecording::EventLine(event));
        EXPECT_EQ(again.ToScreen(again.Events.back(), 540, 960), seen);
    }
}

}  // namespace
