// A scenery piece's reveal (hidden, dissolving in with a scale pop, the season's final material)
// and the runner's packed-item label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/map/CItemCountCanvas.h"
#include "gameplay/map/MapFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/anim/Easing.h"

namespace {

using maptest::MapLevel;
using maptest::Vec3;

// Reads whichever material the renderer shows at the moment: 1 is fully dissolved, 0 solid. Once
// the reveal has ended that may be the season's material and no longer the piece's own.
float Dissolve(CEnvironment& piece) {
    return piece.Renderer->SharedMaterial()->GetFloat("_Dissolve");
}

TEST(Environment, WaitsHiddenOnItsOwnFullyDissolvedMaterial) {
    MapLevel level;
    CEnvironment& piece = level.AddPiece(50);
    EXPECT_FALSE(piece.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(piece.GetIsOpened());
    ASSERT_TRUE(piece.Renderer);
    EXPECT_TRUE(piece.Renderer->HasInstance(0)) << "dissolving one piece leaves the others";
    EXPECT_EQ(piece.DisolveMaterial, piece.Renderer->SharedMaterial());
    EXPECT_EQ(Dissolve(piece), 1.0f);
    // The material the pieces were given stays at 0, so the 1 above was written to the piece's own
    // instance.
    EXPECT_EQ(level.reveal->GetFloat("_Dissolve"), 0.0f);
}

TEST(Environment, DissolvesInWithAScalePopInEightTenthsOfASecond) {
    MapLevel level;
    const Vec3 start(1.0f, 2.0f, 1.0f);
    CEnvironment& piece = level.AddPiece(50, start);
    // The pop peaks at one and a half times the starting scale, here (1.5, 3, 1.5).
    const Vec3 peak = 1.5f * start;
    level.Frames(1);  // so the reveal's first step takes a whole frame

    piece.ResolveObj();
    EXPECT_TRUE(piece.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(piece.GetIsOpened()) << "at once, not when the reveal ends";
    // One step at the call, then one a frame: t = 0.125, 0.25 ... 0.875, the last one past the
    // end and unclamped.
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE(step);
        const float t = 0.125f * static_cast<float>(step);
        // The scale grows for the first 0.4 s and returns in the second. Step 3 (t = 0.375) is
        // still growing, while step 4 (t = 0.5) is a quarter of the way through the return.
        const Vec3 scale =
            t < 0.4f ? platform::Lerp(start, peak, Easing::ElasticOutBig(t / 0.4f))
                     : platform::Lerp(peak, start, Easing::ElasticOutBig((t - 0.4f) / 0.4f));
        // Falls evenly over 0.8 s: step 4 gives 1 - 0.625 = 0.375, and step 7 gives 1 - 1.09375 =
        // -0.09375, below zero because nothing clamps it.
        EXPECT_NEAR(Dissolve(piece), 1.0f - t / 0.8f, 1e-5f);
        const Vec3 now = piece.GetTransform().LocalScale();
        EXPECT_NEAR(now.x, scale.x, 1e-4f);
        EXPECT_NEAR(now.y, scale.y, 1e-4f);
        EXPECT_NEAR(now.z, scale.z, 1e-4f);
        EXPECT_EQ(piece.Renderer->SharedMaterial(), piece.DisolveMaterial);
        level.Frames(1);
    }
    // Asked of the piece's own material directly, since the renderer has moved on to the summer
    // one. The frame after step 7 closes the reveal and replaces the overshot values with exact
    // ones, so 0 and the starting scale can be compared without tolerance.
    EXPECT_EQ(piece.DisolveMaterial->GetFloat("_Dissolve"), 0.0f);
    EXPECT_EQ(piece.Renderer->SharedMaterial(), level.summer);
    EXPECT_FALSE(piece.Renderer->HasInstance(0)) << "open pieces share one material again";
    EXPECT_EQ(piece.GetTransform().LocalScale(), start);
}

TEST(Environment, EndsOnTheMaterialOfTheLevelsSeason) {
    struct Case {
        const char* name;
        ELevelType season;
        bool winter_material;
    };
    const Case cases[] = {
        {"summer: the first", ELevelType::Summer, false},
        {"winter: the second", ELevelType::Winter, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapLevel level(c.season);
        CEnvironment& piece = level.AddPiece(50);
        const auto expected = c.winter_material ? level.winter : level.summer;
        // Already chosen when the piece wakes, before anything is revealed.
        EXPECT_EQ(piece.MaterialAfterResolved, expected);
        piece.ResolveObj();
        // The reveal ends on the seventh frame after the call, so eight leave one to spare.
        level.Frames(8);
        EXPECT_EQ(piece.Renderer->SharedMaterial(), expected);
    }
}

TEST(Environment, WithoutAMaterialForTheSeasonItSaysSoAndEndsSolidOnItsOwn) {
    MapLevel level(ELevelType::Winter);
    // Must come before AddPiece, which copies the pointer into the piece's list. The piece then
    // wakes with an empty second entry and logs the error at once.
    level.winter.reset();  // the scene gives a summer material only
    CEnvironment& piece = level.AddPiece(50);
    EXPECT_TRUE(level.log.Contains(platform::LogLevel::Error, "for Winter"));
    piece.ResolveObj();
    level.Frames(8);
    EXPECT_EQ(piece.Renderer->SharedMaterial(), piece.DisolveMaterial);
    EXPECT_EQ(Dissolve(piece), 0.0f);
}

TEST(Environment, OpeningItAgainLeavesItAsItIs) {
    MapLevel level;
    CEnvironment& piece = level.AddPiece(50, Vec3(2.0f));
    piece.ResolveObj();
    // Brings the reveal to t = 0.5, in the middle of the return from the peak, where the scale
    // differs from the start.
    level.Frames(3);
    const Vec3 mid = piece.GetTransform().LocalScale();
    piece.ResolveObj();
    EXPECT_EQ(piece.GetTransform().LocalScale(), mid);
    // Long enough for a restarted reveal to finish as well. Had the second call taken the current
    // scale as its start, the piece would end on that and not on 2.
    level.Frames(8);
    EXPECT_EQ(piece.GetTransform().LocalScale(), Vec3(2.0f)) << "not grown from a popped scale";
}

// A label canvas on a child of the runner, its text below it.
struct RunnerLabel {
    explicit RunnerLabel(MapLevel& level) {
        // The label wakes only when the constructor ends, with its Text assigned. Its Player is
        // left unset here, and the test below expects the label to have found the runner above it
        // by itself.
        platform::World::AwakeSuspension build(level.world);
        platform::SceneObject& canvas =
            level.world.CreateObject("ItemCount", &level.player->GetSceneObject());
        canvas.AddComponent<platform::Canvas>().SetRenderMode(
            platform::CanvasRenderMode::WorldSpace);
        label = &canvas.AddComponent<CItemCountCanvas>();
        text = &level.world.CreateObject("Count", &canvas).AddComponent<platform::Text>();
        text->SetText("0");
        label->Text = text;
    }
    CItemCountCanvas* label = nullptr;
    platform::Text* text = nullptr;
};

TEST(ItemCountCanvas, ShowsThePackedTotalAsItRisesAndFalls) {
    MapLevel level;
    RunnerLabel l(level);
    EXPECT_EQ(l.label->Player.Get(), level.player);
    std::vector<std::string> shown;
    // No frame runs between a change and the reading, so the text has to follow within the call.
    // The running totals are 1, 2, 3, 0, 0 and 2.
    for (int change : {1, 1, 1, -3, 0, 2}) {
        level.player->AddTotalCollectedPackedItemCount(change);
        shown.push_back(l.text->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "0", "0", "2"}));
}

}  // namespace
