/*
 * Writes scene records to XML files and reads them back, then checks the record, the loaded flag
 * and the log together. Relative names are resolved in the data folder, while packaged reads and
 * the XML utility's loads use the content folder. A file that is merely absent gives no record and
 * no error on a plain read; a damaged file or a refused name also logs an error. The singleton
 * test goes through the same kind of files but keeps its instance outside the fixture, so it has
 * to reset it itself.
 */
#include "progression/CNonvolatileAccessor.h"

#include <gtest/gtest.h>

#include <string>

#include "progression/CSceneInfoData.h"
#include "progression/CSingleton.h"
#include "progression/CXmlUtil.h"
#include "progression/ProgressionTestSupport.h"

namespace {

using progressiontest::Entry;
using progressiontest::FoldersScope;
using progressiontest::LogCapture;
using progressiontest::ReadFile;
using progressiontest::WriteFile;

CSceneInfoData TwoScenes() {
    CSceneInfoData data;
    data.SceneConfigEntries = {Entry("Level01", ESceneType::Regular, 3, "First"),
                               Entry("Boss", ESceneType::Special)};
    data.SceneConfigEntries[0].CurrentShowupCount = 2;
    data.SceneConfigEntries[0].AttemptCount = 4;
    // The position is set to a value of its own so that the writing test can prove it stays out of
    // the file.
    data.SceneConfigEntries[0].SetSceneInd(9);
    return data;
}

// The framework makes a new fixture for each test, so folders, captured log and accessor are not
// carried from one test to the next.
class NonvolatileAccessor : public testing::Test {
protected:
    FoldersScope folders;
    LogCapture log;
    CNonvolatileAccessor<CSceneInfoData> accessor;
};

TEST_F(NonvolatileAccessor, WritesTheRecordAsElementsInDeclarationOrderAndReadsItBack) {
    ASSERT_TRUE(accessor.Write(TwoScenes(), "scenes.xml"));
    const std::string text = ReadFile(folders.Data() / "scenes.xml");
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "CSceneInfoData");
    // In pugixml a missing child gives an empty node on which further calls are harmless, so a
    // wrong layout shows up as a failed comparison below and not as a crash.
    const pugi::xml_node first = root.child("SceneConfigEntries").child("CSceneConfigEntry");
    std::vector<std::string> names;
    for (const pugi::xml_node field : first.children()) names.emplace_back(field.name());
    EXPECT_EQ(names, (std::vector<std::string>{"SceneName", "SceneType", "MaxShowupCount",
                                               "CurrentShowupCount", "HumanReadableName",
                                               "AttemptCount"}));
    EXPECT_STREQ(first.next_sibling("CSceneConfigEntry").child_value("SceneType"), "Special");
    // The search text leaves out the opening bracket, so it matches a start tag as well as an end
    // tag.
    EXPECT_EQ(text.find("SceneInd>"), std::string::npos) << "the private position is not written";

    // The flag starts out opposite to the expected result here and in the failure tests, so a
    // reader that never sets it is caught.
    bool is_loaded = false;
    const std::optional<CSceneInfoData> read = accessor.Read("scenes.xml", is_loaded);
    EXPECT_TRUE(is_loaded);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->SceneConfigEntries.size(), 2u);
    const CSceneConfigEntry& level = read->SceneConfigEntries[0];
    EXPECT_EQ(level.SceneName, "Level01");
    EXPECT_EQ(level.MaxShowupCount, 3);
    EXPECT_EQ(level.CurrentShowupCount, 2);
    EXPECT_EQ(level.HumanReadableName, "First");
    EXPECT_EQ(level.AttemptCount, 4);
    EXPECT_EQ(read->SceneConfigEntries[1].SceneType, ESceneType::Special);
    // This entry was built without a maximum, so the default of INT_MAX has to survive being
    // written and read.
    EXPECT_EQ(read->SceneConfigEntries[1].MaxShowupCount, INT_MAX);
    EXPECT_TRUE(log.Contains("Read Attempt: " + (folders.Data() / "scenes.xml").string()));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(NonvolatileAccessor, MissingElementsKeepTheDefaultsOfANewRecord) {
    // Only the name is present. Fields without an element must keep what a new record holds and
    // not become zero.
    WriteFile(folders.Data() / "short.xml",
              "<CSceneInfoData><SceneConfigEntries><CSceneConfigEntry><SceneName>A</SceneName>"
              "</CSceneConfigEntry></SceneConfigEntries></CSceneInfoData>");
    bool is_loaded = false;
    const std::optional<CSceneInfoData> read = accessor.Read("short.xml", is_loaded);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->SceneConfigEntries.size(), 1u);
    EXPECT_EQ(read->SceneConfigEntries[0].SceneType, ESceneType::Regular);
    EXPECT_EQ(read->SceneConfigEntries[0].MaxShowupCount, INT_MAX);
}

TEST_F(NonvolatileAccessor, MissingFileIsNoneWithoutAnError) {
    bool is_loaded = true;
    // Absence is an ordinary result, as on a first start: the attempt is logged, but no error is.
    EXPECT_FALSE(accessor.Read("absent.xml", is_loaded));
    EXPECT_FALSE(is_loaded);
    EXPECT_FALSE(accessor.IsExistRelative("absent.xml"));
    EXPECT_TRUE(log.Contains("Read Attempt: "));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(NonvolatileAccessor, FileThatHoldsNoRecordIsNoneAndAnErrorNamingFileAndProblem) {
    struct Case {
        const char* name;
        const char* text;
        const char* problem;
    };
    // Each problem is a fragment the error has to contain. For the bad number it is the path to
    // the element, where list items are counted from 1, so the first entry is [1].
    const Case cases[] = {
        {"empty file", "", "holds no record"},
        {"broken XML", "<CSceneInfoData><SceneConfigEntries>", "not valid XML"},
        {"another record", "<SomethingElse/>", "root element should be CSceneInfoData"},
        {"bad number",
         "<CSceneInfoData><SceneConfigEntries><CSceneConfigEntry><MaxShowupCount>many"
         "</MaxShowupCount></CSceneConfigEntry></SceneConfigEntries></CSceneInfoData>",
         "/CSceneInfoData/SceneConfigEntries/CSceneConfigEntry[1]/MaxShowupCount"},
        {"unknown scene type",
         "<CSceneInfoData><SceneConfigEntries><CSceneConfigEntry><SceneType>Secret"
         "</SceneType></CSceneConfigEntry></SceneConfigEntries></CSceneInfoData>",
         "unknown name \"Secret\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is cleared for each case because exactly one error is expected from each read.
        log.Clear();
        const auto path = folders.Data() / "bad.xml";
        WriteFile(path, c.text);
        bool is_loaded = true;
        EXPECT_FALSE(accessor.ReadAbsoulte(path.string(), is_loaded));
        EXPECT_FALSE(is_loaded);
        // This has to stop the test on failure, since the lines below index the first error.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(path.string()), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(c.problem), std::string::npos) << log.Errors()[0];
    }
}

TEST_F(NonvolatileAccessor, NamesThatLeaveTheFolderAreRefused) {
    // The names are one that climbs out of the folder, one that is absolute and one that is empty.
    // Reading, writing and asking for existence must each refuse them with an error of their own,
    // which makes three per name.
    for (const char* name : {"../outside.xml", "/etc/passwd", ""}) {
        SCOPED_TRACE(name);
        log.Clear();
        bool is_loaded = true;
        EXPECT_FALSE(accessor.Read(name, is_loaded));
        EXPECT_FALSE(is_loaded);
        EXPECT_FALSE(accessor.Write(TwoScenes(), name));
        EXPECT_FALSE(accessor.IsExistRelative(name));
        EXPECT_EQ(log.Errors().size(), 3u);
    }
    // A false result alone would not prove that nothing was written, so the place the first name
    // points to is checked too.
    EXPECT_FALSE(std::filesystem::exists(folders.Data().parent_path() / "outside.xml"));
}

TEST_F(NonvolatileAccessor, StreamingAssetReadsThePersistentFolderAndTheOtherReadsContent) {
    CSceneInfoData in_data;
    in_data.SceneConfigEntries = {Entry("FromData")};
    CSceneInfoData in_content;
    in_content.SceneConfigEntries = {Entry("FromContent")};
    // Both folders get a file of the same name that differs only in its scene name, which then
    // tells which folder a read went to.
    ASSERT_TRUE(accessor.WriteAbsolute(in_data, (folders.Data() / "s.xml").string()));
    ASSERT_TRUE(accessor.WriteAbsolute(in_content, (folders.Content() / "s.xml").string()));

    bool is_loaded = false;
    auto streamed = accessor.ReadAbsoulteFromStreamingAsset("s.xml", is_loaded);
    ASSERT_TRUE(streamed);
    EXPECT_EQ(streamed->SceneConfigEntries[0].SceneName, "FromData");

    log.Clear();
    auto packaged = accessor.ReadOnAndroid("s.xml", is_loaded);
    ASSERT_TRUE(packaged);
    EXPECT_TRUE(is_loaded);
    EXPECT_EQ(packaged->SceneConfigEntries[0].SceneName, "FromContent");
    const std::string content_file = (folders.Content() / "s.xml").string();
    // The whole log is compared, so the wording and order of the steps count, and one extra line
    // fails the test.
    EXPECT_EQ(log.Lines,
              (std::vector<std::string>{
                  "Read Attempt On Android: " + content_file, "XYZW Next step is load stream",
                  "XYZW Stream Data is Ok", "XYZW Deserialiazing Stream...",
                  "XYZW Deserialized Stream success", "XYZW Deserialized Stream is ok"}));

    log.Clear();
    // The flag is still true from the successful read before, so this also shows that a failed one
    // resets it.
    EXPECT_FALSE(accessor.ReadOnAndroid("none.xml", is_loaded));
    EXPECT_FALSE(is_loaded);
    const std::string missing = (folders.Content() / "none.xml").string();
    EXPECT_EQ(log.Lines, (std::vector<std::string>{
                             "Read Attempt On Android: " + missing,
                             "Read Attempt On Android Failed, File not exist: " + missing,
                             "XYZW Read Attempt HTTP or Network Error"}));
}

TEST_F(NonvolatileAccessor, NoDataFolderChosenIsAnErrorNotTheRootFolder) {
    platform::DataFolders none;
    // The current folders are now a pointer to a local object, so it must be set back before the
    // test returns. The checks in between are EXPECTs, which do not leave early on a failure.
    platform::DataFolders::SetCurrent(&none);
    bool is_loaded = true;
    EXPECT_FALSE(accessor.Write(TwoScenes(), "x.xml"));
    EXPECT_FALSE(accessor.Read("x.xml", is_loaded));
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("no data folder"), std::string::npos) << log.Errors()[0];
    platform::DataFolders::SetCurrent(nullptr);
}

TEST_F(NonvolatileAccessor, SingletonIsMadeOnceOrReadFromItsFile) {
    using Saved = CSingleton<CSceneInfoData>;
    // The instance is static and outlives a test, so it is dropped here and again at the end;
    // otherwise the result would depend on the order of tests.
    Saved::ResetInstance();
    EXPECT_FALSE(Saved::GetSavedInstance("missing.xml")) << "nothing saved, nothing made";
    // Saving does not create an instance. As the failed lookup above made none, there is nothing
    // to write.
    EXPECT_FALSE(Saved::Save("x.xml"));

    Saved::GetInstance().SceneConfigEntries = {Entry("Kept")};
    EXPECT_EQ(&Saved::GetInstance(), &Saved::GetInstance());
    ASSERT_TRUE(Saved::Save("single.xml"));

    // With the instance gone, the name Kept can come only from the file.
    Saved::ResetInstance();
    CSceneInfoData* read = Saved::GetSavedInstance("single.xml");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->SceneConfigEntries[0].SceneName, "Kept");
    // The change is made in memory only. The next call must return the same object and not load
    // the file over it.
    read->SceneConfigEntries.clear();
    EXPECT_EQ(Saved::GetSavedInstance("single.xml"), read) << "an existing one is kept";
    Saved::ResetInstance();
}

TEST_F(NonvolatileAccessor, XmlUtilLoadsContentAndRewritesOnlyExistingFiles) {
    WriteFile(folders.Content() / "config.xml", "<Config><Speed>3</Speed></Config>");
    pugi::xml_document document = CXmlUtil::LoadXml("config.xml");
    EXPECT_STREQ(document.child("Config").child_value("Speed"), "3");
    EXPECT_TRUE(log.Contains("config.xml loaded"));

    WriteFile(folders.Content() / "broken.xml", "<Config><Speed>");
    log.Clear();
    pugi::xml_document broken = CXmlUtil::LoadXml("broken.xml");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Error loading broken.xml:\n"));
    // The loaded message appears even after a parse error, so it does not mean success; a caller
    // has to look at the error or at the document, which comes back without a root element.
    EXPECT_TRUE(log.Contains("broken.xml loaded"));
    EXPECT_FALSE(broken.document_element());

    log.Clear();
    CXmlUtil::LoadXml("absent.xml");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Error loading absent.xml"));

    // The document from the content folder is changed in memory and then used for both writes
    // below.
    document.child("Config").child("Speed").text().set("5");
    const auto existing = folders.Data() / "existing.xml";
    // The target has to exist before WriteXml will replace its contents. For the absent file it
    // returns false and creates nothing.
    WriteFile(existing, "<old/>");
    EXPECT_TRUE(CXmlUtil::WriteXml(existing.string(), document));
    EXPECT_NE(ReadFile(existing).find("<Speed>5</Speed>"), std::string::npos);
    const auto absent = folders.Data() / "new.xml";
    EXPECT_FALSE(CXmlUtil::WriteXml(absent.string(), document));
    EXPECT_FALSE(std::filesystem::exists(absent));
}

}  // namespace
