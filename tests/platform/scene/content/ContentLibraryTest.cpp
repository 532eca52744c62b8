/*
 * Checks how JSON documents are loaded, from a folder or from a table of embedded files. The
 * fixture writes text to a temporary content folder, loads it back and hands the error to the
 * test, keeping the document for closer checks. Broken input must be reported with its place in
 * the file, input within the limits must keep its values and key order, and switching the source
 * must change which document is found.
 */
#include "platform/scene/content/ContentLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "platform/scene/content/ContentJsonParser.h"
#include "platform/scene/content/EmbeddedFiles.h"

namespace platform::content_test {
namespace {

// Each test gets a fresh content folder and library. The document from the last LoadError call
// stays here, and is null if that load failed.
class ContentLibraryTest : public ::testing::Test {
protected:
    // Loads `text` as content/scenes/Doc.json; the error, empty when it loaded.
    std::string LoadError(const std::string& text) {
        // Write also clears the library, so the same name can be loaded again with new text.
        content.Write("scenes", "Doc", text);
        std::string error;
        document = content.library.Load("scenes", "Doc", error);
        // Checks both directions: a failed load must give an error, and a successful one must
        // leave it empty.
        EXPECT_EQ(document == nullptr, !error.empty());
        return error;
    }

    GeneratedContent content;
    std::shared_ptr<const ContentDocument> document;
};

// A depth of 2 gives "[[]]".
std::string NestedArrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST_F(ContentLibraryTest, EveryBrokenFileNamesLineAndJsonPath) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> expected;  // each must be in the error
    };
    // Path of the first array over the limit. With a limit of 2, "[[[]]]" would fail at "/0/0", so
    // the path has as many steps as the limit.
    const std::string deep_path = [] {
        std::string path;
        for (std::size_t i = 0; i < ContentJsonParser::MaxNesting; ++i) path += "/0";
        return path;
    }();
    // Expected texts are fragments: the line is fixed, but the column number is left out so that
    // it is not pinned.
    const Case cases[] = {
        {"number overflow",
         "{\n  \"objects\": [\n    { \"position\": [0, 1e999, 0] } ] }",
         {"content/scenes/Doc.json: line 3, column ",
          ": /objects/0/position/1: number overflow parsing '1e999'"}},
        {"negative overflow",
         R"({ "a": { "b": -1e400 } })",
         {"content/scenes/Doc.json: line 1, column ", ": /a/b: number overflow parsing '-1e400'"}},
        {"overflow at the top", "1e999", {"line 1, column ", "number overflow parsing '1e999'"}},
        {"syntax error",
         "{ \"a\": [1,\n  x] }",
         {"content/scenes/Doc.json: line 2, column ", ": /a/1: syntax error while parsing value"}},
        {"ill-formed UTF-8",
         "{ \"name\": \"caf\xC3\" }",
         {"content/scenes/Doc.json: line 1, column ", ": /name: ", "ill-formed UTF-8"}},
        {"key written twice",
         "{ \"objects\": [ { \"name\": \"A\",\n   \"name\": \"B\" } ] }",
         {"content/scenes/Doc.json: line 2, column ",
          ": /objects/0/name: key written twice in one object"}},
        {"one level too deep",
         NestedArrays(ContentJsonParser::MaxNesting + 1),
         {"content/scenes/Doc.json: line 1, column ",
          ": " + deep_path + ": nested deeper than " +
              std::to_string(ContentJsonParser::MaxNesting) + " arrays and objects"}},
        {"60,000 arrays deep", NestedArrays(60000), {deep_path + ": nested deeper than"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = LoadError(c.text);
        for (const std::string& part : c.expected) {
            EXPECT_NE(error.find(part), std::string::npos) << "missing: " << part << "\n" << error;
        }
        // The JSON library's own exception prefix must not leak into the message.
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
    }
}

TEST_F(ContentLibraryTest, ReadsWhatIsWithinTheLimitsAsWritten) {
    // Exactly at the limit still loads; the table of broken files covers one level more.
    EXPECT_EQ(LoadError(NestedArrays(ContentJsonParser::MaxNesting)), "");
    EXPECT_EQ(LoadError("// a comment\n{ \"a\": /* another */ [1, 2.5, \"x\", true, null] }"), "");
    EXPECT_EQ(document->Root, ContentJson::parse(R"({ "a": [1, 2.5, "x", true, null] })"));
    // Values near the edges of their types: 1e308 is just below the largest double, -1.5e-320 is
    // subnormal, and the integer is 2^64 - 1.
    EXPECT_EQ(LoadError(R"({ "a": 1e308, "b": -1.5e-320, "c": 18446744073709551615 })"), "");
    EXPECT_EQ(document->Root["a"].get<double>(), 1e308);

    // Many keys in one object stay in the order written, each with its own value.
    constexpr int Keys = 20000;
    std::string text = "{";
    // Keys run downwards, from k19999 to k0, so a container that sorted them would fail the order
    // check. The last one, i = 0, closes the object instead of adding a comma.
    for (int i = Keys - 1; i >= 0; --i) {
        text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + (i ? ", " : "}");
    }
    ASSERT_EQ(LoadError(text), "");
    ASSERT_EQ(document->Root.size(), static_cast<std::size_t>(Keys));
    int expected = Keys - 1;
    // The expected number steps down with the iterator, and serves as both key suffix and value.
    for (auto it = document->Root.begin(); it != document->Root.end(); ++it, --expected) {
        ASSERT_EQ(it.key(), "k" + std::to_string(expected));
        ASSERT_EQ(it.value(), expected);
    }
    EXPECT_EQ(document->Root.find("k123")->get<int>(), 123);
}

// The page's content is built into the program: documents come from the table, in folders or
// at the top, a missing one is named, and a document the table holds wins over the folder's.
TEST_F(ContentLibraryTest, EmbeddedFilesAreReadInsteadOfTheFolder) {
    // The third field is the length of the text in bytes, without the terminator: {"top": 1} has
    // 10.
    const EmbeddedFile table[] = {
        {"remote-config.json", "{\"top\": 1}", 10},
        {"templates/Crate.json", "{\"name\": \"Crate\"}", 17},
        {"templates/Doc.json", "{\"from\": \"table\"}", 17},
    };
    const EmbeddedFiles files(table);
    // The same folder and name as a table entry, with other content, so the value read tells which
    // source won.
    content.Write("templates", "Doc", R"({"from": "folder"})");
    content.library.UseEmbedded(&files);
    std::string error;

    auto crate = content.library.Load("templates", "Crate", error);
    ASSERT_NE(crate, nullptr) << error;
    EXPECT_EQ(crate->Root["name"], "Crate");
    EXPECT_EQ(crate->DisplayPath, "content/templates/Crate.json");
    // An empty folder name means the top level, so this finds "remote-config.json" in the table.
    auto top = content.library.Load("", "remote-config", error);
    ASSERT_NE(top, nullptr) << error;
    EXPECT_EQ(top->Root["top"], 1);
    auto doc = content.library.Load("templates", "Doc", error);
    ASSERT_NE(doc, nullptr) << error;
    EXPECT_EQ(doc->Root["from"], "table");

    EXPECT_EQ(content.library.Load("templates", "Barrel", error), nullptr);
    EXPECT_NE(error.find("templates/Barrel.json"), std::string::npos) << error;

    // No Write comes between these loads, so the switch alone must bring the folder's version
    // back.
    content.library.UseEmbedded(nullptr);
    doc = content.library.Load("templates", "Doc", error);
    ASSERT_NE(doc, nullptr) << error;
    EXPECT_EQ(doc->Root["from"], "folder") << "back to the folder, nothing cached from the table";
}

}  // namespace
}  // namespace platform::content_test
