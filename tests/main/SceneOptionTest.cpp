// --scene: one scene started with the app shell around it, outside the saved progression.
#include "main/SceneOption.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/shell/CAppBase.h"
#include "main/Application.h"
#include "platform/host/ExitCode.h"
#include "scenarios/GameSession.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using platform::ExitCode;
using testsupport::ReadFile;

// Plays one bot run that must succeed and returns its parsed report. The report path is set on a
// copy of the options, so callers can leave it out. Runs with the same data folder share one
// report file, which is why each is parsed before the next run starts.
nlohmann::json BotRun(CommandLineOptions options) {
    options.Report = (options.DataDir / "report.json").string();
    std::ostringstream errors;
    EXPECT_EQ(Application::Run(options, errors), ExitCode::Ok) << errors.str();
    return nlohmann::json::parse(ReadFile(*options.Report));
}

TEST(SceneOption, TheBotPlaysTheSceneAgainAndAgainAndTheSavedGameStaysAsItWas) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    // Two levels of the normal game come first, so that there is a saved game with progress and
    // coins to compare with.
    BotRun(content.BotOptions(2));
    const std::string saved = ReadFile(content.Data() / Application::PrefsFileName);

    CommandLineOptions pinned = content.BotOptions(3);
    // The saved game would go on with Level03, so a run that ignored the option could not pass for
    // this one.
    pinned.Scene = "Level05";
    const nlohmann::json report = BotRun(pinned);
    ASSERT_EQ(report["levels"].size(), 3u);
    for (const nlohmann::json& level : report["levels"]) {
        EXPECT_EQ(level["scene"], "Level05");
        EXPECT_EQ(level["level_text"], "LV. 5");
    }
    // The normal run at the end also has 30 coins after its first level. Both therefore start from
    // the same saved total, and nothing earned in the three levels here is carried over.
    EXPECT_EQ(report["levels"][0]["total_coins_after"], 30) << "it starts with the saved coins";
    EXPECT_EQ(ReadFile(content.Data() / Application::PrefsFileName), saved);

    const nlohmann::json after = BotRun(content.BotOptions(1));
    EXPECT_EQ(after["levels"][0]["scene"], "Level03") << "the normal game goes on where it was";
    EXPECT_EQ(after["levels"][0]["total_coins_after"], 30);
}

TEST(SceneOption, ASceneOutOfTheLevelListIsPlayedAsALevel) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    std::string index = ReadFile(content.Content() / "scenes/index.json");
    // The search gives the position of the opening quote, and "Level10" with both its quotes is 9
    // characters long, so the new entry lands right behind it in the list.
    index.insert(index.find("\"Level10\"") + 9, ", \"Sandbox\"");
    content.Write("scenes/index.json", index);
    content.Write("scenes/Sandbox.json", R"({ "name": "Sandbox", "objects": [
        { "template": "LevelScene" }, { "template": "StandInLevel", "name": "Level 1" } ] })");
    CommandLineOptions options = content.BotOptions(2);
    options.Scene = "Sandbox";
    const nlohmann::json report = BotRun(options);
    ASSERT_EQ(report["levels"].size(), 2u);
    // The second entry is the telling one: after the first level the run has to come back to a
    // scene that the level list does not hold.
    EXPECT_EQ(report["levels"][1]["scene"], "Sandbox");
    EXPECT_EQ(report["levels"][1]["result"], "Win");
}

TEST(SceneOption, RestartAndNextBothPlayTheSceneAgain) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    scenario::GameSession game(content, {.Scene = "Level02"});
    ASSERT_EQ(game.StartError(), "");
    // Both choices run in one session, so "next" is pressed in the scene that "restart" brought
    // back. Each pass has to leave the game in a fresh scene for the following one.
    for (const char* choice : {"restart", "next"}) {
        SCOPED_TRACE(choice);
        ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
        EXPECT_EQ(game.ActiveScene(), "Level02");
        game.Tap();
        ASSERT_TRUE(game.RunUntilState(EAppState::Wait)) << "the result screen";
        // By handle: the new scene's app may well be built where the old one was.
        const platform::HandleId played = CAppBase::Instance.Id();
        if (std::string(choice) == "restart") {
            CAppBase::Instance->OnRestartClicked();
        } else {
            CAppBase::Instance->OnNextLevelClicked();
        }
        // Frames in which no app is registered count as not there yet; only an app with another
        // handle ends the wait. Without the first check the old app's departure alone would be
        // enough.
        ASSERT_TRUE(game.RunUntil(
            [played] { return CAppBase::Instance && CAppBase::Instance.Id() != played; }));
        EXPECT_EQ(game.ActiveScene(), "Level02");
    }
}

TEST(SceneOption, ASceneThatCannotBeLoadedEndsTheRunWithItsReason) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    // The index still lists Level02, so the name passes the command line check and the fault shows
    // only when the scene is loaded. That is why the run ends with Failure and not with BadUsage.
    content.Write("scenes/Level02.json",
                  R"({ "name": "Level02", "objects": [ { "template": "Nope" } ] })");
    CommandLineOptions options = content.BotOptions(1);
    options.Scene = "Level02";
    std::ostringstream errors;
    EXPECT_EQ(Application::Run(options, errors), ExitCode::Failure);
    EXPECT_TRUE(errors.str().starts_with("the scene 'Level02' cannot be loaded: ")) << errors.str();
}

TEST(SceneOption, ANameOutsideTheIndexIsACommandLineErrorThatListsTheScenes) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    const std::string index = (content.Content() / "scenes" / "index.json").string();
    // The list names the scenes in a fixed order, with Bonus01 between Level05 and Level06 and the
    // start-up scene left out. It is spelled out here, so a scene added to the content has to be
    // added here too.
    const std::string known = "; the scenes to start are listed in " + index +
                              ": Level01, Level02, Level03, Level04, Level05, Bonus01, Level06, "
                              "Level07, Level08, Level09, Level10, Run";
    struct Case {
        const char* scene;
        std::string problem;
    };
    // A misspelt name, a name that differs only in its case, and a scene that exists but cannot be
    // played: the first two share one message, the third has its own.
    const Case cases[] = {
        {"Levl01", "--scene \"Levl01\" is no scene of the content folder" + known},
        {"level01", "--scene \"level01\" is no scene of the content folder" + known},
        {"Startup", "--scene \"Startup\" is the start-up scene, which holds no level" + known},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        CommandLineOptions options = content.BotOptions(1);
        options.Scene = c.scene;
        std::string problem;
        // Check is asked directly first; the full run must then print the same problem, with the
        // program's name in front and a line break behind.
        EXPECT_FALSE(SceneOption::Check(options, problem));
        EXPECT_EQ(problem, c.problem);
        std::ostringstream errors;
        EXPECT_EQ(Application::Run(options, errors), ExitCode::BadUsage);
        EXPECT_EQ(errors.str(), "carryon: " + c.problem + "\n");
    }
    CommandLineOptions good = content.BotOptions(1);
    good.Scene = "Bonus01";
    std::string problem;
    EXPECT_TRUE(SceneOption::Check(good, problem)) << problem;
}

}  // namespace
