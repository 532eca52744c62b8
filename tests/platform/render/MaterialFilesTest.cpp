// Materials read from content/materials/ on first use, and the content errors they give.
#include "platform/render/MaterialFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/content/JsonFieldReader.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {

// The order of the members matters: the content library takes its path from the folder, so the
// folder is built first, and it is also destroyed last.
struct MaterialContent {
    testsupport::TempFolder folder{"materials"};
    ContentLibrary content{folder.Path() / "content"};
    MaterialLibrary library;

    MaterialContent() { MaterialFiles::Install(library, content); }
    // Tests call this after the library is installed, which works because a file is read only when
    // its material is first asked for.
    void Write(const std::string& name, const std::string& text) {
        testsupport::WriteFile(folder.Path() / "content" / "materials" / (name + ".json"), text);
    }
};

// The file gives no name of its own, so the one the material reports has to come from the file
// name.
TEST(MaterialFiles, AMaterialIsReadOnceFromItsFileUnderItsFileName) {
    MaterialContent c;
    c.Write("Reveal", R"({ "Color": [1, 0.5, 0.25, 1],
                           "Floats": [{ "Name": "_Dissolve", "Value": 1 }] })");
    const auto material = c.library.Find("Reveal");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Name(), "Reveal");
    EXPECT_EQ(material->Color(), Vec4(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(material->GetFloat("_Dissolve"), 1.0f);
    EXPECT_EQ(c.library.Find("Reveal"), material) << "every renderer shares the one instance";
}

TEST(MaterialFiles, ABrokenOrMissingFileGivesNoMaterialAndSaysWhy) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* problem;
    };
    const Case cases[] = {
        {"missing file", nullptr, "content/materials/Broken.json: no such file"},
        {"not an object", "[1, 2]", "expected an object of material fields"},
        {"a field of the wrong shape", R"({ "Color": "red" })",
         "content/materials/Broken.json: /Color"},
        {"a property without a name", R"({ "Floats": [{ "Value": 1 }] })",
         "content/materials/Broken.json: /Floats/0/Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaterialContent content;
        // For the null case nothing is written, so the lookup meets a file that does not exist.
        if (c.text) content.Write("Broken", c.text);
        testsupport::LogCapture log;
        std::string problem;
        EXPECT_EQ(content.library.Find("Broken", problem), nullptr);
        // Each failure starts with the same words naming the material, and the case's own text
        // says what was wrong.
        EXPECT_NE(problem.find("unknown material 'Broken': "), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        // The faulty file is replaced by an empty object, which has none of the faults in the
        // table. Getting null again shows that the second lookup did not read the file afresh.
        content.Write("Broken", R"({})");
        EXPECT_EQ(content.library.Find("Broken"), nullptr) << "a failure is remembered";
    }
}

TEST(MaterialFiles, ContentNamesFileMaterialsAndAnUnloadableOneIsAnErrorAtTheField) {
    MaterialContent c;
    // The name inside differs from the file name on purpose, to see which one wins and that the
    // mismatch is logged. No file is written for "Autumn".
    c.Write("Summer", R"({ "Name": "Sommer", "Color": [1, 1, 0.9, 1] })");
    const ContentJson fields = ContentJson::parse(R"({ "Materials": ["Summer", "Autumn"] })");
    ContentReport report;
    testsupport::LogCapture log;
    JsonFieldReader reader(fields, JsonLocation{"scene.json", "/components/CEnvironment"}, report);
    std::vector<std::shared_ptr<Material>> materials;
    c.library.ReadField(reader, "Materials", materials);

    // An entry that fails keeps its place as null, so later materials would not shift to another
    // index.
    ASSERT_EQ(materials.size(), 2u);
    ASSERT_NE(materials[0], nullptr);
    EXPECT_EQ(materials[0]->Name(), "Summer") << "the file name counts";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "called 'Sommer'"));
    EXPECT_EQ(materials[1], nullptr);
    ASSERT_EQ(report.Errors().size(), 1u);
    // The error joins the reader's location with the field name, and then gives the index of the
    // bad entry.
    EXPECT_NE(report.Errors()[0].find("scene.json: /components/CEnvironment/Materials"),
              std::string::npos)
        << report.Errors()[0];
    EXPECT_NE(report.Errors()[0].find("entry 1: unknown material 'Autumn': "),
              std::string::npos)
        << report.Errors()[0];
}

}  // namespace
