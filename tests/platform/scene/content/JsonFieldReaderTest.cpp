/*
 * Feeds small JSON literals through JsonFieldReader and checks both what lands in the caller's
 * variables and what lands in the ContentReport. The good path reads many shapes from one object
 * and expects an empty report. The table of bad shapes gives each row its own report and expects
 * exactly one error that carries the JSON path, with the caller's value left alone. The last test
 * covers DescribeJson, which turns a JSON value into short text.
 */
#include "platform/scene/content/JsonFieldReader.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Log.h"
#include "platform/scene/content/ReferenceQueue.h"

namespace platform {
namespace {

// Left is the start value in both enum reads, so a change to Right can only come from the reader.
enum class Side { Left, Right };

class JsonFieldReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink belongs to Log and not to the fixture, so it outlives a test unless TearDown
        // replaces it.
        Log::SetSink([](LogLevel, std::string_view) {});
    }
    void TearDown() override { Log::SetSink({}); }
    ContentReport report;
    // Shared by all rows of the error table, so a single count at the end shows whether any row
    // queued a reference.
    ReferenceQueue references;
};

TEST_F(JsonFieldReaderTest, ReadsEveryShape) {
    // WholeFloat is written as 4.0 but read into an int: a number counts as whole by its value,
    // not by how it is written.
    const ContentJson fields = ContentJson::parse(R"({
        "B": true, "I": -3, "WholeFloat": 4.0, "F": 2.5, "S": "x",
        "V2": [1, 2], "V3": [1, 2, 3], "V4": [1, 2, 3, 4], "Q": [0, 90, 0],
        "Fs": [1, 2.5], "Ss": ["a", "b"], "E": "Right", "Absent": null,
        "R": { "I": 7 }, "A": [ { "I": 1 }, { "I": 2 } ] })");
    JsonFieldReader reader(fields, {"t.json", ""}, report);
    // Each start value differs from the one in the JSON, so a read that does nothing fails its
    // check below. absent starts at 11 and not 0, so a null taken for zero would show too.
    bool b = false;
    int i = 0, whole = 0, absent = 11;
    float f = 0;
    std::string s;
    Vec2 v2{0};
    Vec3 v3{0};
    Vec4 v4{0};
    Quat q = IdentityQuat();
    std::vector<float> fs;
    std::vector<std::string> ss;
    Side side = Side::Left;
    int record_i = 0;
    std::vector<int> array_i;
    reader.Read("B", b);
    reader.Read("I", i);
    reader.Read("WholeFloat", whole);
    reader.Read("Absent", absent);
    reader.Read("F", f);
    reader.Read("S", s);
    reader.Read("V2", v2);
    reader.Read("V3", v3);
    reader.Read("V4", v4);
    reader.Read("Q", q);
    reader.Read("Fs", fs);
    reader.Read("Ss", ss);
    reader.ReadEnum("E", side, {{Side::Left, "Left"}, {Side::Right, "Right"}});
    reader.ReadRecord("R", [&](FieldReader& r) { r.Read("I", record_i); });
    reader.ReadArray("A", [&](FieldReader& r, std::size_t index) {
        int v = 0;
        r.Read("I", v);
        // Packs value, index and order into one number: the first element gives 1 * 10 + 0 = 10,
        // the second 2 * 10 + 1 = 21.
        array_i.push_back(v * 10 + static_cast<int>(index));
    });
    // Has to follow the reads, because it reports the keys that no read has asked for. The null
    // key must count as read as well, or the warnings would not be empty.
    reader.WarnUnread();

    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(report.Errors().empty()) << report.Errors().front();
    EXPECT_TRUE(report.Warnings().empty());
    EXPECT_TRUE(b);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(whole, 4);
    EXPECT_EQ(absent, 11);  // null reads as absent
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_EQ(s, "x");
    EXPECT_EQ(v2, Vec2(1, 2));
    EXPECT_EQ(v3, Vec3(1, 2, 3));
    EXPECT_EQ(v4, Vec4(1, 2, 3, 4));
    // The three numbers are Euler angles in degrees. They are compared with a tolerance because
    // the way through a quaternion and back rounds.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(EulerDegFromQuat(q), Vec3(0, 90, 0), 1e-3f)));
    EXPECT_EQ(fs, (std::vector<float>{1.0f, 2.5f}));
    EXPECT_EQ(ss, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(side, Side::Right);
    EXPECT_EQ(record_i, 7);
    EXPECT_EQ(array_i, (std::vector<int>{10, 21}));
}

TEST_F(JsonFieldReaderTest, WrongShapeIsAnErrorWithPathAndLeavesTheValue) {
    struct Case {
        const char* name;
        const char* json;
        std::function<bool(FieldReader&)> read;  // true when the value stayed as it was
        // Looked for as part of the error, so a row may leave out the end of the message, as the
        // rotation row does.
        const char* expected;
    };
    // Makes the read function for rows that read an int. No row holds 42, so finding it afterwards
    // means nothing was written. The lambda keeps the bare pointer, which is fine for the string
    // literals passed here.
    auto int_field = [](const char* key) {
        return [key](FieldReader& r) {
            int v = 42;
            r.Read(key, v);
            return v == 42;
        };
    };
    // Paths follow JSON Pointer, where a slash inside a key is written ~1. The key a/b therefore
    // shows as /a~1b and cannot be mistaken for b inside a.
    const Case cases[] = {
        {"bool from number", R"({"B": 1})",
         [](FieldReader& r) {
             bool v = false;
             r.Read("B", v);
             return !v;
         },
         "t.json: /B: expected true or false, got 1"},
        {"int from fraction", R"({"I": 2.5})", int_field("I"),
         "t.json: /I: expected a whole number, got 2.5"},
        {"int from text", R"({"I": "fast"})", int_field("I"),
         "t.json: /I: expected a number, got \"fast\""},
        {"key with a slash", R"({"a/b": true})", int_field("a/b"),
         "t.json: /a~1b: expected a number, got true"},
        {"vector of the wrong length", R"({"V": [1, 2]})",
         [](FieldReader& r) {
             Vec3 v{7};
             r.Read("V", v);
             return v == Vec3(7);
         },
         "t.json: /V: expected an array of 3 numbers, got [1,2]"},
        {"rotation with text", R"({"Q": [0, "a", 0]})",
         [](FieldReader& r) {
             Quat q = IdentityQuat();
             r.Read("Q", q);
             return q == IdentityQuat();
         },
         "t.json: /Q: expected an array of 3 numbers"},
        {"float beyond the range of float", R"({"F": 1e39})",
         [](FieldReader& r) {
             // 1e39 fits a double but lies above the largest float, about 3.4e38, so the range has
             // to be checked before the value is narrowed.
             float v = 3;
             r.Read("F", v);
             return v == 3;
         },
         "t.json: /F: expected a number in the range of float, got 1e+39"},
        {"position beyond the range of float", R"({"V": [0, -1e300, 0]})",
         [](FieldReader& r) {
             // The first number of the array, 0, fits a float. A reader that stored components one
             // by one would have changed x from 7 to 0 before it met the bad one.
             Vec3 v{7};
             r.Read("V", v);
             return v == Vec3(7);
         },
         "t.json: /V: expected an array of 3 numbers in the range of float"},
        {"float list beyond the range of float", R"({"Fs": [1, 1e39]})",
         [](FieldReader& r) {
             std::vector<float> v{5};
             r.Read("Fs", v);
             return v == std::vector<float>{5};
         },
         "t.json: /Fs: expected an array of numbers in the range of float"},
        {"string list with a number", R"({"Ss": ["a", 1]})",
         [](FieldReader& r) {
             std::vector<std::string> v{"keep"};
             r.Read("Ss", v);
             return v == std::vector<std::string>{"keep"};
         },
         "t.json: /Ss: expected an array of strings"},
        {"record from an array", R"({"R": [1]})",
         [](FieldReader& r) {
             bool called = false;
             r.ReadRecord("R", [&](FieldReader&) { called = true; });
             return !called;
         },
         "t.json: /R: expected an object, got [1]"},
        {"array element that is no record", R"({"A": [{"I": 1}, 3]})",
         [](FieldReader& r) {
             std::size_t calls = 0;
             // The good element before the bad one still reaches the callback, hence one call. The
             // error path ends in the index of the bad element, /A/1.
             r.ReadArray("A", [&](FieldReader&, std::size_t) { ++calls; });
             return calls == 1;
         },
         "t.json: /A/1: expected an object, got 3"},
        {"enum name unknown", R"({"E": "Up"})",
         [](FieldReader& r) {
             Side side = Side::Left;
             r.ReadEnum("E", side, {{Side::Left, "Left"}, {Side::Right, "Right"}});
             return side == Side::Left;
         },
         "t.json: /E: unknown value 'Up'"},
        {"reference that is no path", R"({"T": "Level"})",
         [](FieldReader& r) {
             // The text is refused while it is being read, so nothing may be left in the queue to
             // resolve later.
             Ref<SceneObject> target;
             r.Read("T", target);
             return !target;
         },
         "t.json: /T: reference \"Level\": a reference is a path that starts with '/', './' "
         "or '../'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh report for each row keeps the count of one error meaningful.
        ContentReport row_report;
        const ContentJson fields = ContentJson::parse(c.json);
        JsonFieldReader reader(fields, {"t.json", ""}, row_report, &references);
        EXPECT_TRUE(c.read(reader));
        // Stops the test on a wrong count, since the next check indexes the list.
        ASSERT_EQ(row_report.Errors().size(), 1u);
        EXPECT_NE(row_report.Errors()[0].find(c.expected), std::string::npos)
            << row_report.Errors()[0];
    }
    EXPECT_EQ(references.Count(), 0u);
}

// The 60,000 arrays nest inside each other: [[[...]]].
ContentJson DeeplyNestedArrays(std::size_t depth) {
    ContentJson root = ContentJson::array();
    ContentJson* inner = &root;
    // The root is the first level, so the loop starts at 1: a depth of 3 pushes two arrays and
    // gives [[[]]]. Each step moves into the array just added and leaves the outer ones untouched,
    // so the pointer stays valid.
    for (std::size_t i = 1; i < depth; ++i) {
        inner->push_back(ContentJson::array());
        inner = &inner->back();
    }
    return root;
}

TEST(DescribeJson, WritesCompactTextCutAfterFortyCharactersWithoutWalkingTheRest) {
    ContentJson wide = ContentJson::array();
    for (int i = 0; i < 100000; ++i) wide.push_back(i);
    // The limit of forty includes the three dots. The long string is one quote, 36 letters and the
    // dots; the deep arrays are 37 brackets and the dots. In the wide row "[" takes 1 character,
    // "0," to "9," take 20, "10," to "14," take 15 and the cut "1" takes 1, which again makes 37.
    const struct {
        const char* name;
        ContentJson value;
        std::string expected;
    } cases[] = {
        {"string", "fast", "\"fast\""},
        {"escapes", "a\"b\n", R"("a\"b\n")"},
        {"number", 1e39, "1e+39"},
        {"literals", ContentJson::parse("[true, false, null]"), "[true,false,null]"},
        {"nested", ContentJson::parse(R"({"a": [1, {"b/c": 2.5}], "d": {}, "e": []})"),
         R"({"a":[1,{"b/c":2.5}],"d":{},"e":[]})"},
        {"wide", wide, "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,1..."},
        {"long string", std::string(100, 'x'), "\"" + std::string(36, 'x') + "..."},
        {"60,000 arrays deep", DeeplyNestedArrays(60000), std::string(37, '[') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DescribeJson(c.value), c.expected);
    }
}

}  // namespace
}  // namespace platform
