// The bot plays the luggage run through the pointer, as a finger would: it steers to suitcases
// and items, takes its stack past obstacles, and its seed varies its play.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "app/game/CProductSpecificLevelProcessor.h"
#include "gameplay/RunFixture.h"
#include "gameplay/runner/CPlayer.h"
#include "main/autoplay/RunSteering.h"
#include "platform/host/ExitCode.h"
#include "scenarios/GameSession.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using scenario::ContentCopy;
using scenario::GameSession;

// Three suitcases down the middle of a straight track, an obstacle between the second and the
// third: the runner goes straight through it unless it steers.
struct MiddleLine {
    explicit MiddleLine(runtest::RunLevel& l) {
        for (const float z : {20.0f, 28.0f, 60.0f}) l.AddSuitcase({0.0f, 0.0f, z});
        l.AddObstacle({0.0f, 0.0f, 44.0f});
    }
};

CPlayer::SPlayCounters PlayMiddleLine(bool steered) {
    runtest::RunLevel l;
    MiddleLine line(l);
    RunSteering steering(PlayStyle::Careful(), 1);
    std::optional<DragDriver::PointerEvent> next;
    l.world.SetInputFeeder([&next](platform::Input& input, std::int64_t) {
        if (next) DragDriver::Feed(input, *next);
        next.reset();
    });
    l.StartRun();
    // Unsteered, the runner is thrown back by the obstacle again and again.
    const bool past = l.FramesUntil(
        [&] {
            if (steered) next = steering.Step(l.world);
            return l.RunnerPosition().z > 70.0f;
        },
        500);
    EXPECT_EQ(past, steered);
    return l.player->GetPlayCounters();
}

TEST(AutoplayRun, TheBotCollectsTheSuitcasesAndTakesItsStackAroundTheObstacleInTheirLine) {
    const CPlayer::SPlayCounters straight = PlayMiddleLine(false);
    EXPECT_GE(straight.ObstacleHits, 1) << "running straight, the obstacle is hit";

    const CPlayer::SPlayCounters steered = PlayMiddleLine(true);
    EXPECT_EQ(steered.LuggagesCollected, 3);
    EXPECT_EQ(steered.ObstacleHits, 0);
}

const CPlayer* Runner() {
    const auto* processor =
        CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    return processor ? processor->Player.Get() : nullptr;
}

// What the bot's run of the development scene came to, once the runner reached the end.
std::optional<CPlayer::SPlayCounters> PlayTheRunScene(const ContentCopy& content,
                                                      std::uint64_t seed) {
    CommandLineOptions options;
    options.Autoplay = true;
    options.Scene = "Run";
    options.Seed = seed;
    GameSession game(content, options);
    const bool ended = game.RunUntil(
        [] {
            const CPlayer* runner = Runner();
            return runner && runner->GetIsGameEndded();
        },
        60 * 60);
    if (!ended) return std::nullopt;
    return Runner()->GetPlayCounters();
}

TEST(AutoplayRun, SeedsSpreadTheOutcomesOfTheRunSceneFromCleanRunsToLostSuitcases) {
    testsupport::LogCapture quiet;
    ContentCopy content;
    std::set<std::tuple<int, int, int>> outcomes;
    int clean = 0;
    int hit = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        const std::optional<CPlayer::SPlayCounters> run = PlayTheRunScene(content, seed);
        ASSERT_TRUE(run) << "the runner reaches the end of the run";
        EXPECT_GE(run->LuggagesCollected, 6) << "of fifteen suitcases";
        EXPECT_GE(run->ItemsPacked, 6) << "of fifteen items";
        outcomes.insert({run->LuggagesCollected, run->ItemsPacked, run->ObstacleHits});
        (run->ObstacleHits == 0 ? clean : hit) += 1;
    }
    EXPECT_GE(outcomes.size(), 4u);
    EXPECT_GE(clean, 4) << "most runs pass every obstacle";
    EXPECT_GE(hit, 1) << "a careless moment costs suitcases now and then";
}

// The report of a run of the first level (or of `scene`), without the real time it took.
nlohmann::json ReportOfARun(const ContentCopy& content, std::uint64_t seed,
                            const std::filesystem::path& folder,
                            std::optional<std::string> scene = std::nullopt) {
    CommandLineOptions options = content.BotOptions(1);
    options.Seed = seed;
    options.Scene = std::move(scene);
    options.DataDir = folder / "data";
    options.Report = (folder / "report.json").string();
    EXPECT_EQ(Application::Run(options), platform::ExitCode::Ok);
    nlohmann::json report = nlohmann::json::parse(testsupport::ReadFile(*options.Report));
    report.erase("wall_seconds");
    return report;
}

TEST(AutoplayRun, OneSeedPlaysTheSameReportAgainAndAnotherSeedPlaysDifferently) {
    testsupport::LogCapture quiet;
    ContentCopy content;
    content.MakeTheFirstLevelARun();
    testsupport::TempFolder files("bot-seeds");
    const nlohmann::json first = ReportOfARun(content, 4, files / "first");
    ASSERT_EQ(first["levels"].size(), 1u);
    const nlohmann::json& level = first["levels"][0];
    EXPECT_EQ(level["result"], "Win");
    EXPECT_GE(level["suitcases_collected"].get<int>(), 6);
    EXPECT_GE(level["items_packed"].get<int>(), 6);
    // The level end takes what the stack brings: conveyors, the tower, the plane's zones.
    EXPECT_GE(level["conveyor_drops"].get<int>(), level["tower_suitcases"].get<int>());
    EXPECT_GE(level["tower_suitcases"].get<int>(), 1);
    EXPECT_GE(level["multiplier"].get<double>(), 1.2 - 1e-6);

    EXPECT_EQ(ReportOfARun(content, 4, files / "again"), first);
    // A seed lays the level out and steers the bot: of a few seeds, not all play alike.
    std::set<std::string> levels = {first["levels"].dump()};
    for (std::uint64_t seed = 5; seed <= 7; ++seed) {
        levels.insert(ReportOfARun(content, seed, files / std::to_string(seed))["levels"].dump());
    }
    EXPECT_GE(levels.size(), 2u);
}

// Two of the game's levels, each played by a few seeds: the coins, the plane's multiplier and
// the suitcases lost to obstacles spread from seed to seed, not one path for all; and yet every
// seed wins and lands suitcases on the tower (Level02 has conveyors beside the road that would
// take a careless stack).
TEST(AutoplayRun, SeedsSpreadTheCoinsMultipliersAndHitsOfRealLevelsAndEveryTowerHasSuitcases) {
    testsupport::LogCapture quiet;
    ContentCopy content(scenario::LevelContent::AsShipped);
    testsupport::TempFolder files("bot-spread");
    std::set<double> multipliers;
    std::set<int> hits;
    for (const char* scene : {"Level02", "Level07"}) {
        SCOPED_TRACE(scene);
        std::set<int> coins;
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(seed);
            const nlohmann::json report = ReportOfARun(
                content, seed, files / (std::string(scene) + std::to_string(seed)), scene);
            ASSERT_EQ(report["levels"].size(), 1u);
            const nlohmann::json& level = report["levels"][0];
            EXPECT_EQ(level["result"], "Win");
            EXPECT_GE(level["tower_suitcases"].get<int>(), 1);
            coins.insert(level["coins_level"].get<int>());
            multipliers.insert(level["multiplier"].get<double>());
            hits.insert(level["obstacle_hits"].get<int>());
        }
        EXPECT_GE(coins.size(), 3u);
    }
    EXPECT_GE(multipliers.size(), 2u);
    EXPECT_GE(hits.size(), 3u) << "some seeds lose more suitcases to obstacles than others";
}

}  // namespace
