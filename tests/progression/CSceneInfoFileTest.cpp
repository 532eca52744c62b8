// The scene-info file: export, import, their one-shot requests and the names they accept; and
// the scene manager built from a real start-up scene.
#include "progression/CSceneInfoFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/ContentReport.h"
#include "platform/scene/content/JsonFieldReader.h"
#include "platform/scene/content/Scenes.h"
#include "progression/CProductSpecificSceneManager.h"
#include "progression/ProgressionTestSupport.h"

namespace {

using progressiontest::Entry;
using progressiontest::FoldersScope;
using progressiontest::LogCapture;
using progressiontest::PrefsScope;
using progressiontest::ReadFile;
using progressiontest::RecordingSceneManager;
using progressiontest::SceneSetup;
using progressiontest::WriteFile;
using Names = std::vector<std::string>;

// Assertions index SceneConfigEntries by position: Startup 0, L1 1, L2 2, L3 3, Boss 4, so a new
// entry belongs at the end. L2 carries a readable name so that a copied name would show, and Boss
// has a limit of 1 so that an imported 2 makes a difference.
SceneSetup FourScenes() {
    return {{Entry("Startup"), Entry("L1"), Entry("L2", ESceneType::Regular, INT_MAX, "Two"),
             Entry("L3"), Entry("Boss", ESceneType::Special, 1)}};
}

// Adds real folders to the launch fixture. They stay between the launches of one test, which is
// how the export of one run becomes the import of the next.
class SceneInfoFile : public progressiontest::LaunchTest {
protected:
    // Members of this class are destroyed before the inherited world, so without the reset the
    // folders would be gone while the manager in the world still lived.
    ~SceneInfoFile() override { world.reset(); }  // the world goes before its folders

    std::filesystem::path FilePath() const { return folders.Data() / "AppData" / "sceneinfo.xml"; }

    FoldersScope folders;
};

// The request is static and made before a manager exists; the manager launched next serves it and
// ends with its flag cleared. The second launch makes no request, so it must not write the file
// again.
TEST_F(SceneInfoFile, ExportRequestedOnceWritesTheConfiguredListIntoTheDataFolder) {
    LogCapture log;
    CSceneManagerBase::RequestSceneInfoExportOnce();
    RecordingSceneManager& manager = Launch(FourScenes());
    ASSERT_TRUE(std::filesystem::exists(FilePath()));
    EXPECT_TRUE(log.Contains("SaveSceneInfoToFile Write Attempt: " + FilePath().string()));
    EXPECT_FALSE(manager.EnableSaveSceneInfoToFile) << "the request is used up";

    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(ReadFile(FilePath()).c_str()));
    Names scenes;
    for (const pugi::xml_node entry :
         document.child("CSceneInfoData").child("SceneConfigEntries").children()) {
        // Joins element name, scene name and kind, as in CSceneConfigEntry:L1:Regular, so one
        // comparison covers the number of entries, their order and the spelling of the kind. A
        // missing child gives an empty string and would show as a gap after the colon.
        scenes.push_back(std::string(entry.name()) + ":" + entry.child_value("SceneName") + ":" +
                         entry.child_value("SceneType"));
    }
    EXPECT_EQ(scenes, (Names{"CSceneConfigEntry:Startup:Regular", "CSceneConfigEntry:L1:Regular",
                             "CSceneConfigEntry:L2:Regular", "CSceneConfigEntry:L3:Regular",
                             "CSceneConfigEntry:Boss:Special"}))
        << "configured order, special scenes where they were configured";

    // The first run's file has to go, or the check after the second launch would find it and say
    // nothing about what that launch did.
    std::filesystem::remove(FilePath());
    Launch(FourScenes());
    EXPECT_FALSE(std::filesystem::exists(FilePath())) << "only for one run";
}

TEST_F(SceneInfoFile, ImportCopiesLimitsAndCountsOfKnownScenesOnly) {
    // The export of one run, edited by hand, imported by the next.
    Launch(FourScenes(), [](RecordingSceneManager& m) { m.EnableSaveSceneInfoToFile = true; });
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(FilePath().c_str()));
    pugi::xml_node list = document.child("CSceneInfoData").child("SceneConfigEntries");
    // find_node walks the whole subtree, so the element name is compared along with the SceneName
    // child. Without a match it returns a null node, on which child and text().set do nothing; a
    // misspelt scene would surface later as a failed expectation, not as a crash.
    const auto entry = [&list](const char* scene) {
        return list.find_node([scene](pugi::xml_node n) {
            return std::string(n.name()) == "CSceneConfigEntry" &&
                   std::string(n.child_value("SceneName")) == scene;
        });
    };
    // L2: used up from now on, and a new name shown; Boss: one more show-up allowed; Ghost:
    // a scene this build does not have.
    entry("L2").child("MaxShowupCount").text().set("0");
    entry("L2").child("HumanReadableName").text().set("Renamed");
    entry("Boss").child("MaxShowupCount").text().set("2");
    list.append_child("CSceneConfigEntry").append_child("SceneName").text().set("Ghost");
    ASSERT_TRUE(document.save_file(FilePath().c_str()));

    // Captured from here on, so lines of the exporting launch cannot satisfy the checks below.
    LogCapture log;
    CSceneManagerBase::RequestSceneInfoImportOnce();
    RecordingSceneManager& manager = Launch(FourScenes());
    EXPECT_TRUE(log.Contains("LoadSceneInfoFromFile Success: " + FilePath().string()));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                             "Scene  Loaded from file not found on CurrentList Ghost"));
    EXPECT_EQ(manager.SceneConfigEntries[2].MaxShowupCount, 0);
    EXPECT_EQ(manager.SceneConfigEntries[2].HumanReadableName, "Two") << "the name is not copied";
    EXPECT_EQ(manager.SceneConfigEntries[4].MaxShowupCount, 2);

    // The sorted list sees the imported values: L2 is skipped.
    EXPECT_EQ(manager.Loads, Names{"L1"});
    manager.LoadNextScene();
    EXPECT_EQ(manager.LastLoad(), "L3");
}

// A file that cannot be used must not be applied in part. The third case shows it: the text is
// well-formed and sets a limit of 0 for L1, but SceneType 7 is rejected, so the limit has to stay
// INT_MAX as well.
TEST_F(SceneInfoFile, ImportOfAMissingOrBrokenFileChangesNothing) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* error;
    };
    const Case cases[] = {
        {"missing", nullptr, "nothing imported"},
        {"broken", "<CSceneInfoData><SceneConfigEntries>", "not valid XML"},
        {"scene type out of range",
         "<CSceneInfoData><SceneConfigEntries><CSceneConfigEntry><SceneName>L1</SceneName>"
         "<SceneType>7</SceneType><MaxShowupCount>0</MaxShowupCount></CSceneConfigEntry>"
         "</SceneConfigEntries></CSceneInfoData>",
         "SceneType 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(FilePath());
        if (c.text) WriteFile(FilePath(), c.text);
        LogCapture log;
        RecordingSceneManager& manager = Launch(
            FourScenes(), [](RecordingSceneManager& m) { m.EnableLoadSceneInfoFromFile = true; });
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.error));
        EXPECT_EQ(manager.SceneConfigEntries[1].MaxShowupCount, INT_MAX);
        EXPECT_EQ(manager.SceneConfigEntries[1].SceneType, ESceneType::Regular);
        // A failed import uses up the flag too, so the manager is not left asking for the same bad
        // file.
        EXPECT_FALSE(manager.EnableLoadSceneInfoFromFile);
    }
}

// Each case spoils one name and asks for an export, which must end in one error naming the field
// and in no file. For a/../../b.xml the first step enters a, the second returns and the third
// leaves the folder, so a look at the first part alone would miss it.
TEST_F(SceneInfoFile, NamesFromContentMustBePlainRelativeNames) {
    struct Case {
        const char* name;
        std::function<void(CSceneManagerBase&)> set;
        const char* field;
    };
    const Case cases[] = {
        {"folder climbs out", [](CSceneManagerBase& m) { m.DataFolderNameInAssets = "../up"; },
         "DataFolderNameInAssets"},
        {"absolute file name",
         [](CSceneManagerBase& m) { m.DefaultSceneInfoSaveFileName = "/tmp/carryon-x.xml"; },
         "DefaultSceneInfoSaveFileName"},
        {"file name climbs out",
         [](CSceneManagerBase& m) { m.DefaultSceneInfoSaveFileName = "a/../../b.xml"; },
         "DefaultSceneInfoSaveFileName"},
        {"empty file name", [](CSceneManagerBase& m) { m.DefaultSceneInfoSaveFileName = ""; },
         "DefaultSceneInfoSaveFileName"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Launch(FourScenes(), [&](RecordingSceneManager& m) {
            c.set(m);
            m.EnableSaveSceneInfoToFile = true;
        });
        // An ASSERT, because the next line reads Errors()[0], which needs at least one element.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(c.field), std::string::npos) << log.Errors()[0];
        EXPECT_TRUE(std::filesystem::is_empty(folders.Data()));
    }
    // In std::filesystem, joining a folder with an absolute name yields the absolute name alone. A
    // wrongly accepted name would put the file here, where the check on the data folder cannot see
    // it.
    EXPECT_FALSE(std::filesystem::exists("/tmp/carryon-x.xml"));
}

TEST_F(SceneInfoFile, NoDataFolderIsAnErrorAndNothingIsWritten) {
    platform::DataFolders none;
    // Takes the place of the folders the fixture set up. The object is a local, so the pointer is
    // taken back before the function ends; the check in between is an EXPECT, which does not
    // return early and skip that.
    platform::DataFolders::SetCurrent(&none);
    LogCapture log;
    Launch(FourScenes(), [](RecordingSceneManager& m) { m.EnableSaveSceneInfoToFile = true; });
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no data folder chosen"));
    platform::DataFolders::SetCurrent(nullptr);
    // Not in the folder a data folder would have been, nor beside the program or at the root.
    EXPECT_FALSE(log.Contains("Write Attempt"));
    EXPECT_TRUE(std::filesystem::is_empty(folders.Data()));
    // An empty folder joined as a path gives AppData/sceneinfo.xml, relative to the working
    // directory; joined as text with a slash it gives /AppData/sceneinfo.xml. These two checks
    // cover both results.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path("AppData") / "sceneinfo.xml"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path("/AppData") / "sceneinfo.xml"));
}

// Calls Import directly, without a manager or world, to see the matching rule alone: two entries
// are named L1 and the file has one. Readable name and attempt count differ between file and list,
// so copying them would be noticed.
TEST(SceneInfoImport, CopiesNameLimitShowupsAndKindIntoTheFirstEntryOfThatName) {
    FoldersScope folders;
    const std::filesystem::path file = folders.Data() / "AppData" / "sceneinfo.xml";
    WriteFile(file,
              "<CSceneInfoData><SceneConfigEntries><CSceneConfigEntry>"
              "<SceneName>L1</SceneName><SceneType>Bonus</SceneType>"
              "<MaxShowupCount>3</MaxShowupCount><CurrentShowupCount>2</CurrentShowupCount>"
              "<HumanReadableName>Read</HumanReadableName><AttemptCount>9</AttemptCount>"
              "</CSceneConfigEntry></SceneConfigEntries></CSceneInfoData>");
    std::vector<CSceneConfigEntry> entries = {
        Entry("Startup"), Entry("L1", ESceneType::Regular, INT_MAX, "Mine"), Entry("L1")};
    entries[1].AttemptCount = 1;
    CSceneInfoFile::Import(entries, file.string());

    const CSceneConfigEntry& first = entries[1];
    EXPECT_EQ(first.SceneType, ESceneType::Bonus);
    EXPECT_EQ(first.MaxShowupCount, 3);
    EXPECT_EQ(first.CurrentShowupCount, 2);
    EXPECT_EQ(first.HumanReadableName, "Mine") << "not copied";
    EXPECT_EQ(first.AttemptCount, 1) << "not copied";
    EXPECT_EQ(entries[2].MaxShowupCount, INT_MAX) << "only the first of that name";
    EXPECT_EQ(entries[0].MaxShowupCount, INT_MAX);
}

TEST(SceneManagerContent, ReadsEveryFieldItsContentNames) {
    // Entry 0 has just a name, so the other fields of an entry must be optional: leaving them out
    // may cause neither an error nor a warning in the report.
    const platform::ContentJson fields = platform::ContentJson::parse(R"({
        "SceneConfigEntries": [
            {"SceneName": "Startup"},
            {"SceneName": "Level01", "MaxShowupCount": 2, "CurrentShowupCount": 1,
             "AttemptCount": 3},
            {"SceneName": "Bonus01", "SceneType": "Bonus", "HumanReadableName": "BONUS LEVEL"},
            {"SceneName": "Boss", "SceneType": "Special"}],
        "IsRandomSceneLoadAfterLevelLoop": true,
        "EnableSaveSceneInfoToFile": true, "EnableLoadSceneInfoFromFile": true,
        "DefaultSceneInfoSaveFileName": "out.xml", "DefaultSceneInfoLoadFileName": "in.xml",
        "ResolutionScaleIsActive": true, "ResolutionScale": 75,
        "AppVersion": "2.1.0", "DataFolderNameInAssets": "Info"})");
    platform::ContentReport report;
    platform::JsonFieldReader reader(fields, {"Startup.json", "/components/Scene"}, report);
    CProductSpecificSceneManager manager;
    manager.ReadFields(reader);
    // Has to run after ReadFields. It reports keys that were not read, so a content key ReadFields
    // forgets becomes a warning and fails the check below.
    reader.WarnUnread();
    EXPECT_TRUE(report.Errors().empty());
    // The streamed front() is evaluated when the check fails, and then there is a warning to show;
    // on success it is not reached.
    EXPECT_TRUE(report.Warnings().empty()) << report.Warnings().front();
    ASSERT_EQ(manager.SceneConfigEntries.size(), 4u);
    EXPECT_EQ(manager.SceneConfigEntries[1].MaxShowupCount, 2);
    EXPECT_EQ(manager.SceneConfigEntries[1].CurrentShowupCount, 1);
    EXPECT_EQ(manager.SceneConfigEntries[1].AttemptCount, 3);
    EXPECT_EQ(manager.SceneConfigEntries[2].SceneType, ESceneType::Bonus);
    EXPECT_EQ(manager.SceneConfigEntries[2].HumanReadableName, "BONUS LEVEL");
    EXPECT_EQ(manager.SceneConfigEntries[3].SceneType, ESceneType::Special);
    EXPECT_TRUE(manager.IsRandomSceneLoadAfterLevelLoop);
    EXPECT_TRUE(manager.EnableSaveSceneInfoToFile && manager.EnableLoadSceneInfoFromFile);
    EXPECT_EQ(manager.DefaultSceneInfoSaveFileName, "out.xml");
    EXPECT_EQ(manager.DefaultSceneInfoLoadFileName, "in.xml");
    EXPECT_TRUE(manager.ResolutionScaleIsActive);
    EXPECT_EQ(manager.ResolutionScale, 75.0f);
    EXPECT_EQ(manager.AppVersion, "2.1.0");
    EXPECT_EQ(manager.DataFolderNameInAssets, "Info");
}

// The start-up scene as content: the manager loads the first level scene through the engine's
// scene system at the end of its first frame, and only its own object stays.
TEST(SceneManagerContent, StartupSceneLoadsTheFirstLevelAndTheManagerSurvives) {
    PrefsScope prefs;
    FoldersScope folders;
    const auto scenes_dir = folders.Content() / "scenes";
    // The order in the index gives the build indices: Startup 0, Level01 1, Level02 2.
    // LoadSpecificScene(1) further down relies on it.
    WriteFile(scenes_dir / "index.json", R"({"scenes": ["Startup", "Level01", "Level02"]})");
    WriteFile(scenes_dir / "Startup.json", R"({"name": "Startup", "objects": [
        {"name": "Scratch"},
        {"name": "SceneManager", "components": {"CProductSpecificSceneManager": {
            "SceneConfigEntries": [{"SceneName": "Startup"}, {"SceneName": "Level01"},
                                   {"SceneName": "Level02"}]}}}]})");
    WriteFile(scenes_dir / "Level01.json", R"({"name": "Level01", "objects": [{"name": "One"}]})");
    WriteFile(scenes_dir / "Level02.json", R"({"name": "Level02", "objects": [{"name": "Two"}]})");

    platform::World world;
    platform::ContentLibrary library(folders.Content());
    platform::ComponentRegistry registry;
    // Must come before the scene is loaded: the component in Startup.json is found by this text,
    // which has to equal the JSON key.
    registry.Register<CProductSpecificSceneManager>("CProductSpecificSceneManager");
    platform::Scenes scenes(world, library, registry);
    platform::ContentReport report;
    ASSERT_TRUE(scenes.Catalog().LoadIndex(library, report));
    ASSERT_TRUE(scenes.LoadSceneByName("Startup").Ok());

    world.Frame();
    EXPECT_EQ(scenes.ActiveSceneName(), "Level01");
    EXPECT_NE(world.Find("One"), nullptr);
    EXPECT_EQ(world.Find("Scratch"), nullptr);
    ASSERT_NE(world.Find("SceneManager"), nullptr);
    CSceneManagerBase* manager = CSceneManagerBase::Instance.Get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetSceneLevelCounts().size(), 3u) << "one per scene of the build";

    manager->LoadNextScene();
    world.Frame();
    EXPECT_EQ(scenes.ActiveSceneName(), "Level02");
    manager->LoadSpecificScene(1);
    world.Frame();
    EXPECT_EQ(scenes.ActiveSceneName(), "Level01");
    EXPECT_EQ(CSceneManagerBase::Instance.Get(), manager);
}

}  // namespace
