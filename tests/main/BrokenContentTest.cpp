// Broken content as a player and as a content writer meet it: a scene that cannot be loaded is
// reported and the progression goes on with the next one; `--check-content` finds it first.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "main/Application.h"
#include "main/ContentCheck.h"
#include "platform/host/ExitCode.h"
#include "scenarios/GameSession.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using scenario::ContentCopy;

namespace {

struct Breakage {
    const char* name;
    std::string scene_text;  // what the broken scene file holds
};

// The ways a level scene gets broken by hand: a file that does not parse, a template that does
// not exist, a field of the wrong type.
std::vector<Breakage> Breakages() {
    // The order matters, because tests below pick entries by index: 0 does not parse, 1 names
    // NoSuchTemplate and 2 has the text "soon" in WinAfterSec. They then look for those names in
    // the messages, so a new kind of breakage belongs at the end.
    return {
        {"bad JSON", R"({ "name": "LevelX", "objects": [ { "template": )"},
        {"unknown template", R"({ "name": "LevelX", "objects": [ { "template": "LevelScene" },
             { "template": "NoSuchTemplate" } ] })"},
        {"field of the wrong type",
         R"({ "name": "LevelX", "objects": [ { "template": "LevelScene" },
             { "template": "StandInLevel", "name": "Level 1",
               "components": { "CStandInLevelProcessor": { "WinAfterSec": "soon" } } } ] })"},
    };
}

// The bot plays `levels` levels; the report is parsed into `report`, what the run says on
// failure goes to `errors`.
int PlayWithBot(const ContentCopy& content, int levels, nlohmann::json& report,
                std::ostream& errors) {
    CommandLineOptions options = content.BotOptions(levels);
    options.Report = (content.Data() / "report.json").string();
    const int exit_code = Application::Run(options, errors);
    // The report is read after a failed run too. Parsing an empty text would throw, so it becomes
    // a null value instead and the exit code still reaches the caller.
    const std::string text = testsupport::ReadFile(*options.Report);
    report = text.empty() ? nlohmann::json{} : nlohmann::json::parse(text);
    return exit_code;
}

std::vector<std::string> Played(const nlohmann::json& report, const char* field) {
    std::vector<std::string> values;
    // The field has to hold a string, as "scene" and "level_text" do; for another type the
    // conversion throws. Comparing the finished list with the expected one checks the number, the
    // order and the names of the levels at once.
    for (const auto& level : report["levels"]) values.push_back(level[field]);
    return values;
}

bool LogNames(const testsupport::LogCapture& log, const std::string& part) {
    // Only messages logged as errors are searched, so a problem mentioned merely as a warning or
    // an info line does not count as reported.
    for (const std::string& error : log.Errors()) {
        if (error.find(part) != std::string::npos) return true;
    }
    return false;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(BrokenScenes, ABrokenFirstOrLaterSceneIsReportedAndTheNextOneIsPlayed) {
    for (const Breakage& broken : Breakages()) {
        SCOPED_TRACE(broken.name);
        testsupport::LogCapture log;
        ContentCopy content;
        // Level01 is the very first scene, so its failure hits a game that has not loaded a level
        // yet. Level03 fails later, between two levels that do load.
        content.Write("scenes/Level01.json", broken.scene_text);
        content.Write("scenes/Level03.json", broken.scene_text);
        nlohmann::json report;
        std::ostringstream errors;
        ASSERT_EQ(PlayWithBot(content, 3, report, errors), platform::ExitCode::Ok) << errors.str();
        // Three levels are asked for and two scenes are broken. Level01 gives way to Level02 and
        // Level03 to Level04, then Level05 follows: a broken scene does not use up one of the
        // bot's levels.
        EXPECT_EQ(Played(report, "scene"), (Names{"Level02", "Level04", "Level05"}));
        // The level numbers count what the player played.
        EXPECT_EQ(Played(report, "level_text"), (Names{"LV. 1", "LV. 2", "LV. 3"}));
        // Level03 fails after levels have loaded, when the info lines are already off.
        EXPECT_TRUE(LogNames(log, "Level01.json"));
        EXPECT_TRUE(LogNames(log, "Level03.json"));
        EXPECT_TRUE(LogNames(log, "scene 'Level03' cannot be played"));
    }
}

TEST(BrokenScenes, ASceneListEntryWithoutASceneIsReportedAndSkipped) {
    testsupport::LogCapture log;
    ContentCopy content;
    content.SetSceneList({R"({"SceneName": "Level01"})", R"({"SceneName": "Level99"})",
                          R"({"SceneName": "Level02"})"},
                         false);
    nlohmann::json report;
    std::ostringstream errors;
    ASSERT_EQ(PlayWithBot(content, 2, report, errors), platform::ExitCode::Ok) << errors.str();
    // The second of the three entries has no scene file. The bot still plays two levels, and
    // Level02 is shown as "LV. 2", not "LV. 3".
    EXPECT_EQ(Played(report, "scene"), (Names{"Level01", "Level02"}));
    EXPECT_EQ(Played(report, "level_text"), (Names{"LV. 1", "LV. 2"}));
    // Entries are counted from 1 in the message: Level99 is the second entry, so it appears as
    // [2].
    EXPECT_TRUE(LogNames(log, "SceneConfigEntries[2] names scene 'Level99'"));
}

TEST(BrokenScenes, WhenNoSceneOfTheListLoadsTheRunEndsAsAFailureWithEveryReason) {
    struct Case {
        const char* name;
        std::vector<std::string> list;
        bool break_both;
        std::vector<std::string> named;  // in the last error line
    };
    // In the first case the two scenes fail for different reasons, and one name is expected from
    // each: the file of the one that does not parse and the template missing for the other. A last
    // error line that gave only the latest reason would fail.
    const Case cases[] = {
        {"every scene broken",
         {R"({"SceneName": "Level01"})", R"({"SceneName": "Level02"})"},
         true,
         {"Level01.json", "NoSuchTemplate"}},
        {"every entry names no scene",
         {R"({"SceneName": "Level98"})", R"({"SceneName": "Level99"})"},
         false,
         {"Level98", "Level99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        ContentCopy content;
        content.SetSceneList(c.list, false);
        if (c.break_both) {
            content.Write("scenes/Level01.json", Breakages()[0].scene_text);
            content.Write("scenes/Level02.json", Breakages()[1].scene_text);
        }
        nlohmann::json report;
        std::ostringstream errors;
        EXPECT_EQ(PlayWithBot(content, 2, report, errors), platform::ExitCode::Failure);
        EXPECT_TRUE(errors.str().starts_with("no scene of the scene list can be loaded: "))
            << errors.str();
        // When no report text was written, report is null and its "levels" counts as empty as
        // well.
        EXPECT_TRUE(report["levels"].empty());
        // This stops the test when nothing matching was logged, because back() on an empty list is
        // undefined.
        ASSERT_TRUE(LogNames(log, "no scene of the scene list can be loaded"));
        const std::string& last = log.Errors().back();
        for (const std::string& part : c.named) {
            EXPECT_NE(last.find(part), std::string::npos) << part << " in " << last;
        }
    }
}

TEST(ContentCheckCommand, TheGamesContentHasNoProblem) {
    CommandLineOptions options;
    options.CheckContent = true;
    options.ContentDir = std::filesystem::path(CARRYON_SOURCE_DIR) / "content";
    std::ostringstream out, errors;
    EXPECT_EQ(ContentCheck::Run(options, out, errors), 0) << errors.str();
    EXPECT_EQ(errors.str(), "");
    // The space before the 0 matters: "10 problems" contains "0 problems" but not " 0 problems".
    EXPECT_NE(out.str().find(" 0 problems"), std::string::npos) << out.str();
}

TEST(ContentCheckCommand, EachKindOfProblemIsNamedAndFailsTheCheck) {
    struct Case {
        const char* name;
        const char* file;
        std::string text;
        std::vector<std::string> named;
    };
    // Each row changes one file and lists the parts the error text must contain. The Spare files
    // are used by no scene, so the check has to go through the template and model folders
    // themselves and not just follow the scenes. 1e999 is beyond the range of a double.
    // "Crate/Lid" means the part Lid of the model Crate, and two messages are expected for it: why
    // the mesh cannot be made, and which template names it.
    const std::vector<Case> cases = {
        {"a broken level scene",
         "scenes/Level03.json",
         Breakages()[2].scene_text,
         {"Level03.json", "WinAfterSec"}},
        {"an index that lists a scene without a file",
         "scenes/index.json",
         R"({ "scenes": ["Startup", "Level01", "Level11"] })",
         {"index.json lists scene 'Level11'"}},
        {"a scene list that names a scene not in the index",
         "scenes/index.json",
         R"({ "scenes": ["Startup", "Level01"] })",
         {"names scene 'Level02', which is not in the scene index"}},
        {"a template no scene uses",
         "templates/Spare.json",
         R"({ "name": "Spare", "components": { "NoSuchComponent": {} } })",
         {"Spare.json", "NoSuchComponent"}},
        {"a number out of range",
         "scenes/Level05.json",
         R"({ "name": "Level05", "objects": [ { "name": "Far", "position": [0, 1e999, 0] } ] })",
         {"Level05.json"}},
        {"a model no scene uses",
         "models/Spare.json",
         R"({ "name": "Spare", "parts": [ { "primitive": "blob" } ] })",
         {"content/models/Spare.json: /parts/0/primitive: unknown primitive 'blob'"}},
        {"a renderer that names a mesh no model makes",
         "templates/Spare.json",
         R"({ "name": "Spare", "components": { "MeshRenderer": { "Mesh": "Crate/Lid" } } })",
         {"mesh 'Crate/Lid': content/models/Crate.json: no part named 'Lid'",
          "template Spare: the MeshRenderer on 'Spare' names mesh 'Crate/Lid'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentCopy content;
        // A path that exists is replaced, as with Level03.json, while templates/Spare.json is a
        // new file. Each case starts from a fresh copy, so problems do not pile up from row to
        // row.
        content.Write(c.file, c.text);
        CommandLineOptions options;
        options.CheckContent = true;
        options.ContentDir = content.Content();
        std::ostringstream out, errors;
        EXPECT_EQ(ContentCheck::Run(options, out, errors), 1);
        for (const std::string& part : c.named) {
            // Further problems in the output do not fail the row. One wrong file may well cause
            // more than one, as when a shortened index leaves names in the scene list without a
            // match.
            EXPECT_NE(errors.str().find(part), std::string::npos) << part << " in\n"
                                                                  << errors.str();
        }
        EXPECT_EQ(out.str().find(" 0 problems"), std::string::npos) << out.str();
    }
}
