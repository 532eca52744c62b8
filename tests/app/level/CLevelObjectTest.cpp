/*
 * Follows what a level hands to the game manager when it is loaded: its camera rig and its level
 * processor, which for a luggage-run level is filled with the tagged pieces below it.
 * LuggageRunLevel builds one complete level for this, while the tests directly on LevelSceneTest
 * use bare or partial levels to see what is reported and what is cleared. The order is the same in
 * the loading tests: build the levels, let the app list them and put them away, then call
 * LoadLevel and compare. The last test only reads component fields from JSON.
 */
#include "app/level/CLevelObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game/CProductSpecificGameManager.h"
#include "app/game/CProductSpecificLevelProcessor.h"
#include "app/level/CProductSpecificItemTags.h"
#include "app/level/CProductSpecificLevelObject.h"
#include "app/level/CStandInLevelObject.h"
#include "app/level/CStandInLevelProcessor.h"
#include "app/level/LevelSceneFixture.h"
#include "gameplay/conveyor/CLevelEndConveyner.h"
#include "gameplay/map/CEnvironment.h"
#include "gameplay/runner/CPlayer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/content/JsonFieldReader.h"
#include "platform/spline/TrackSplineComponent.h"
#include "support/LogCapture.h"

namespace {

using leveltest::AddRig;
using leveltest::LevelSceneTest;
using Tags = CProductSpecificItemTags;
using platform::SceneObject;

// A child of `parent` tagged `tag`, placed at z.
SceneObject& Piece(SceneObject& parent, const std::string& name, const std::string& tag,
                   float z = 0.0f) {
    SceneObject& o = parent.GetWorld().CreateObject(name, &parent);
    o.SetTag(tag);
    // The position is relative to the parent, so the end conveyor's 100 is measured from the level
    // object and not from the world's origin.
    o.GetTransform().SetLocalPosition({0.0f, 0.0f, z});
    return o;
}

// Level1: the processor on the level object; below it the rig (from the fixture), the track,
// the runner at z 0, the end conveyor at z 100, and scenery (one piece nested, one switched off).
class LuggageRunLevel : public LevelSceneTest {
protected:
    LuggageRunLevel() {
        level = &AddLevel<CProductSpecificLevelObject>("Level1");
        SceneObject& o = level->GetSceneObject();
        processor = &o.AddComponent<CProductSpecificLevelProcessor>();
        track = &Piece(o, "Track", Tags::Spline).AddComponent<platform::TrackSplineComponent>();
        runner = &Piece(o, "Runner", Tags::Player).AddComponent<CPlayer>();
        conveyor =
            &Piece(o, "End", Tags::FinishConveyer, 100.0f).AddComponent<CLevelEndConveyner>();
        // Pieces are noted in the order a depth-first walk meets them (Env1, Env2, EnvOff), so the
        // list handed to the processor can be compared entry by entry.
        scenery_pieces.push_back(&Piece(o, "Env1", Tags::Enviroment));
        // The untagged parent puts Env2 one step deeper; finding it shows that the walk goes on
        // below objects that lack the wanted tag.
        SceneObject& scenery = Piece(o, "Scenery", "Untagged");
        scenery_pieces.push_back(&Piece(scenery, "Env2", Tags::Enviroment));
        SceneObject& off = Piece(o, "EnvOff", Tags::Enviroment);
        // Switched off before the app lists the level, so this piece must not reach the processor.
        off.SetActive(false);
        scenery_pieces.push_back(&off);
    }

    // The scenery's components join once the level manager has listed the pieces and put the
    // level away, as in a scene the content loader builds, where nothing in a level wakes before
    // that: a piece hides itself when it wakes.
    template <class GameManager = CGameManagerBase>
    void CreateApp() {
        // This template hides the fixture's method of the same name, so the call has to be
        // qualified; unqualified, it would call itself without end.
        LevelSceneTest::CreateApp<GameManager>();
        const auto material = std::make_shared<platform::Material>("Scenery");
        for (SceneObject* piece : scenery_pieces) {
            piece->AddComponent<platform::MeshRenderer>();
            auto& environment = piece->AddComponent<CEnvironment>();
            environment.PossibleMaterialsAfterResolved = {material, material};
            // ActiveSelf is the piece's own flag, so being below a level that was put away does
            // not matter here. Env1 and Env2 are kept and EnvOff is left out.
            if (piece->ActiveSelf()) environments.push_back(&environment);
        }
    }

    // Turns the processor's handles into plain pointers, so that one comparison with
    // `environments` covers content and order.
    std::vector<CEnvironment*> HandedEnvironments() const {
        std::vector<CEnvironment*> out;
        for (const auto& e : processor->Enviroments) out.push_back(e.Get());
        return out;
    }

    // These pointers only borrow: the objects and components belong to the fixture's world.
    CProductSpecificLevelObject* level = nullptr;
    CProductSpecificLevelProcessor* processor = nullptr;
    platform::TrackSplineComponent* track = nullptr;
    CPlayer* runner = nullptr;
    CLevelEndConveyner* conveyor = nullptr;
    std::vector<SceneObject*> scenery_pieces;
    std::vector<CEnvironment*> environments;
};

TEST_F(LuggageRunLevel, BecomesTheGameManagersProcessorFilledWithItsPieces) {
    CreateApp<CProductSpecificGameManager>();
    // The rig is listed twice, as the luggage-run level has always cached it.
    EXPECT_EQ(level->TaggedObjectCacher.GetObjectsOfGivenTag(Tags::CMCamera).size(), 2u);

    testsupport::LogCapture log;
    level_manager->LoadLevel();
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(game_manager->LevelProcessor.Get(), processor);
    EXPECT_EQ(game_manager->GetVcamCamera()->Name(), "Level1 Rig");
    EXPECT_EQ(processor->Spline.Get(), track);
    EXPECT_EQ(processor->Player.Get(), runner);
    EXPECT_EQ(processor->LevelEndConveyner.Get(), conveyor);
    EXPECT_EQ(HandedEnvironments(), environments);

    // Everything is in place before the processor's first frame, which measures the level.
    world.Frame();
    // The runner stands at z 0 and the end conveyor at z 100, a distance of 100.
    EXPECT_FLOAT_EQ(processor->TotalLevelLength, 100.0f);
}

TEST_F(LuggageRunLevel, AnotherGameManagerGetsTheCameraButNotTheProcessor) {
    CreateApp<CGameManagerBase>();
    testsupport::LogCapture log;
    level_manager->LoadLevel();
    // With the base game manager the level reports the mismatch and leaves out only the processor;
    // the camera is still handed over and the level still becomes active.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "CProductSpecificGameManager"));
    EXPECT_EQ(game_manager->LevelProcessor.Get(), nullptr);
    EXPECT_EQ(game_manager->GetVcamCamera()->Name(), "Level1 Rig");
    EXPECT_TRUE(level->GetSceneObject().ActiveSelf());
}

// As a scene file builds it: the app object first, then the levels, all waking together. A
// level's processor wakes only when its level is first activated, so the processor instance is
// always the current level's.
TEST_F(LevelSceneTest, ALevelsProcessorWakesWhenItsLevelIsFirstActivated) {
    // The levels are bare: their processors say that the track, runner and finish are missing.
    testsupport::LogCapture log;
    std::vector<CProductSpecificLevelProcessor*> processors;
    {
        // Holds back all waking until the closing brace. Without it each processor would wake as
        // soon as it was added, before its level had been put away, and the first two HasAwoken
        // checks would fail.
        platform::World::AwakeSuspension whole_scene(world);
        CreateApp<CProductSpecificGameManager>();
        for (const char* name : {"Level1", "Level2"}) {
            auto& level = AddLevel<CProductSpecificLevelObject>(name);
            processors.push_back(
                &level.GetSceneObject().AddComponent<CProductSpecificLevelProcessor>());
        }
    }
    // The level manager on the app object woke first and switched both levels off, so their
    // processors were no longer due to wake.
    EXPECT_FALSE(processors[0]->HasAwoken());
    EXPECT_FALSE(processors[1]->HasAwoken());
    for (std::size_t i = 0; i < processors.size(); ++i) {
        SCOPED_TRACE(i);
        level_manager->LoadLevel();
        EXPECT_TRUE(processors[i]->HasAwoken());
        // In the second pass the instance must have moved to the second processor, although the
        // first still exists on its inactive level.
        EXPECT_EQ(CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get(),
                  processors[i]);
        EXPECT_EQ(game_manager->LevelProcessor.Get(), processors[i]);
        level_manager->NextLevel();
    }
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no active object tagged \"Spline\""));
}

TEST_F(LevelSceneTest, AnEmptyLuggageRunLevelNamesWhatIsMissingAndStillHandsOver) {
    // Built by hand, because AddLevel would bring a camera rig along and the missing "CMCamera"
    // could not be tested.
    SceneObject& o = world.CreateObject("Bare");
    o.SetTag("Level");
    auto& processor = o.AddComponent<CProductSpecificLevelProcessor>();
    o.AddComponent<CProductSpecificLevelObject>();
    CreateApp<CProductSpecificGameManager>();

    // The capture starts after the scene is built, so the errors checked below come from loading
    // the level.
    testsupport::LogCapture log;
    level_manager->LoadLevel();
    for (const char* tag : {"\"CMCamera\"", "\"Spline\"", "\"Player\"", "\"Finish\""}) {
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, tag)) << tag;
    }
    EXPECT_EQ(game_manager->GetVcamCamera(), nullptr);
    // A processor with gaps is still handed over; the fields for the missing pieces just stay
    // empty.
    EXPECT_EQ(game_manager->LevelProcessor.Get(), &processor);
    EXPECT_FALSE(processor.Spline);
    EXPECT_TRUE(processor.Enviroments.empty());
}

// Levels that lack what the one before handed over: the game manager must not keep the earlier
// level's rig or processor, which now sit on an inactive object.
TEST_F(LevelSceneTest, ALevelMissingItsPiecesLeavesNothingOfTheLevelBeforeHandedOver) {
    struct Case {
        const char* name;
        std::function<CLevelObject&(SceneObject&)> build;  // the level below its tagged object
        bool hands_over;
        std::vector<const char*> errors;  // parts of the error lines its loading writes
    };
    // Complete and incomplete levels alternate, so each incomplete one is loaded right after a
    // level that did hand over a rig and a processor. A value that was not cleared would show up
    // as a stale one.
    const Case cases[] = {
        {"complete luggage-run level",
         [](SceneObject& o) -> CLevelObject& {
             AddRig(o, true);
             o.AddComponent<CProductSpecificLevelProcessor>();
             return o.AddComponent<CProductSpecificLevelObject>();
         },
         true,
         {}},
        {"luggage-run level without rig or processor",
         [](SceneObject& o) -> CLevelObject& {
             return o.AddComponent<CProductSpecificLevelObject>();
         },
         false,
         {"\"CMCamera\"", "CProductSpecificLevelProcessor"}},
        {"complete stand-in level",
         [](SceneObject& o) -> CLevelObject& {
             AddRig(o, true);
             o.AddComponent<CStandInLevelProcessor>();
             return o.AddComponent<CStandInLevelObject>();
         },
         true,
         {}},
        {"stand-in level with a rig that has no camera, and no processor",
         [](SceneObject& o) -> CLevelObject& {
             // With false the rig is tagged but has no ClearShotCamera: the tag is found, yet
             // there is no camera to hand over.
             AddRig(o, false);
             return o.AddComponent<CStandInLevelObject>();
         },
         false,
         {"'Level3 Rig' (tagged \"CMCamera\") has no ClearShotCamera", "CStandInLevelProcessor"}},
    };
    std::vector<CLevelObject*> levels;
    for (const Case& c : cases) {
        // Numbering from 0 makes name order equal to case order, which the loading loop relies on
        // when it pairs levels[i] with cases[i]. It holds for up to ten cases: an eleventh,
        // "Level10", would sort before "Level2". The error text of the last case also depends on
        // its number, 3.
        SceneObject& o = world.CreateObject("Level" + std::to_string(levels.size()));
        o.SetTag("Level");
        levels.push_back(&c.build(o));
    }
    testsupport::LogCapture log;
    // The base game manager would not do here, since a luggage-run level does not hand its
    // processor to it.
    CreateApp<CProductSpecificGameManager>();

    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Cleared for each level, so that an error written for an earlier one cannot satisfy the
        // checks for this one.
        log.Clear();
        level_manager->LoadLevel();
        for (const char* part : c.errors) {
            EXPECT_TRUE(log.Contains(platform::LogLevel::Error, part)) << part;
        }
        const SceneObject& level = levels[i]->GetSceneObject();
        if (c.hands_over) {
            ASSERT_NE(game_manager->GetVcamCamera(), nullptr);
            // A camera that is merely not null could belong to the level before, so its rig must
            // sit directly below this very level.
            EXPECT_EQ(game_manager->GetVcamCamera()->GetSceneObject().Parent(), &level);
            ASSERT_TRUE(game_manager->LevelProcessor);
            EXPECT_EQ(&game_manager->LevelProcessor->GetSceneObject(), &level);
        } else {
            EXPECT_EQ(game_manager->GetVcamCamera(), nullptr);
            EXPECT_FALSE(game_manager->LevelProcessor);
        }
        level_manager->NextLevel();
    }
}

TEST_F(LevelSceneTest, TheStandInLevelWinsAfterItsTimeWithItsCoins) {
    testsupport::LogCapture log;  // the bare app has no camera and no subjects
    auto& level = AddLevel<CStandInLevelObject>("Level1");
    auto& processor = level.GetSceneObject().AddComponent<CStandInLevelProcessor>();
    processor.WinAfterSec = 1.0f;
    processor.CoinsAtWin = 7;
    CreateApp();
    level_manager->LoadLevel();
    ASSERT_EQ(game_manager->LevelProcessor.Get(), &processor);

    game_manager->StartLevel();
    // A negative time means "not seen yet"; the assertions after the loop fail if either event did
    // not happen.
    float prerun_at = -1.0f;
    float won_at = -1.0f;
    // The fixed number of frames ends the test even if the level is not won.
    for (int frame = 0; frame < 40; ++frame) {
        // Sampled before the frame runs, so that the one frame in which the game starts running
        // can be recognised and its time kept.
        const bool was_running = game_manager->GetIsGameRunning();
        clock.Frames(1);
        if (!was_running && game_manager->GetIsGameRunning()) prerun_at = clock.Now();
        // Only the first winning frame is timed. The loop carries on after it, so that a second
        // payment would change the coin total checked at the end.
        if (won_at < 0.0f && game_manager->GetIsLevelWin()) {
            won_at = clock.Now();
            EXPECT_EQ(game_manager->GetCoinCollected(), 7);
        }
    }
    ASSERT_GE(prerun_at, 0.0f);
    ASSERT_GE(won_at, 0.0f);
    // The second is counted from the frame in which the game began to run, not from the call to
    // StartLevel.
    EXPECT_FLOAT_EQ(won_at - prerun_at, 1.0f);
    EXPECT_EQ(game_manager->GetCoinCollected(), 7);  // paid once
}

TEST(LevelFields, PerSceneFieldsAreReadByTheirNames) {
    // One report collects the errors and warnings of both reads and is checked once at the end.
    platform::ContentReport report;
    const auto read = [&report](platform::Component& component, const char* json) {
        const platform::ContentJson fields = platform::ContentJson::parse(json);
        platform::JsonFieldReader reader(fields, {"test.json", ""}, report);
        component.ReadFields(reader);
        // Turns any JSON key that no field asked for into a warning, so the empty warning list
        // below also shows that each key given here was read under its exact name.
        reader.WarnUnread();
    };
    platform::World world;
    SceneObject& o = world.CreateObject("Level");
    o.SetActive(false);  // nothing wakes: only the fields matter here

    auto& level = o.AddComponent<CProductSpecificLevelObject>();
    read(level, R"({"RequireSceneReloadAtRestart": false, "MaxStagePerLevel": 5,
                    "PostProcessingSettings": {"LutEnable": true, "LutAmount": 0.5,
                                               "SourceLut": "warm"}})");
    EXPECT_FALSE(level.RequireSceneReloadAtRestart);
    EXPECT_EQ(level.MaxStagePerLevel, 5);
    EXPECT_TRUE(level.PostProcessingSettings.LutEnable);
    EXPECT_FLOAT_EQ(level.PostProcessingSettings.LutAmount, 0.5f);
    EXPECT_EQ(level.PostProcessingSettings.SourceLut, "warm");

    auto& stand_in = o.AddComponent<CStandInLevelProcessor>();
    read(stand_in, R"({"WinAfterSec": 1.5, "CoinsAtWin": 4})");
    EXPECT_FLOAT_EQ(stand_in.WinAfterSec, 1.5f);
    EXPECT_EQ(stand_in.CoinsAtWin, 4);

    EXPECT_TRUE(report.Errors().empty());
    EXPECT_TRUE(report.Warnings().empty());
}

}  // namespace
