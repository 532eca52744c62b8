/*
 * Runs the staged progress display frame by frame and checks its states, bar colours, fills, texts
 * and log lines. StagedScene builds the display with a bar template made in code, and the tests
 * then call its setters and step the world before reading the result, since stage changes and
 * fills advance with frames. A stage count takes the display from WaitForStageCount through
 * InitState to StageProcessing, and one finish per stage leads on to AllStageCompleted. Bars exist
 * only after the count has been processed, so most tests begin with MakeBars.
 */
#include "ui/progress/CStagedProgressUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/CTime.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

using platform::Image;
using platform::SceneObject;
using platform::Vec4;

namespace {

const Vec4 Grey{0.5f, 0.5f, 0.5f, 1.0f};
const Vec4 Green{0.0f, 1.0f, 0.0f, 1.0f};
// Differs from both Grey and Green, so a test can tell a fill that has its own colour from one
// that was tinted.
const Vec4 FillColour{1.0f, 0.8f, 0.2f, 1.0f};

// A stage bar as content would make one: the bar's image, a fill image and a label.
class StageBarBlueprint : public platform::Blueprint {
public:
    // Passing false leaves the bar's root without an Image, while its fill still has one; the
    // content slip test needs such a bar.
    explicit StageBarBlueprint(bool with_image) : with_image_(with_image) {}
    const std::string& BlueprintName() const override { return name_; }
    SceneObject* Build(platform::World& world, SceneObject* parent) const override {
        SceneObject& bar = world.CreateObject("StageBar", parent);
        bar.AddComponent<platform::RectTransform>();
        if (with_image_) bar.AddComponent<Image>();
        SceneObject& fill = world.CreateObject("Fill", &bar);
        fill.AddComponent<platform::RectTransform>();
        fill.AddComponent<Image>().SetColor(FillColour);
        world.CreateObject("Label", &bar).AddComponent<platform::Text>();
        // Each Build wires the item to the fill it has just made, so bars built separately do not
        // share one. The item is added after the images and the label, which are then in place for
        // it.
        bar.AddComponent<CStagedUIItem>().FillingImage = fill.GetComponent<Image>();
        return &bar;
    }

private:
    // Held as a member because BlueprintName returns a reference, which must outlive the call.
    std::string name_ = "StageBar";
    bool with_image_;
};

// The display with its container, level texts and an inactive bar template, in 1/16 s frames.
struct StagedScene {
    // 1/16 is exact in binary, so steps added up over frames carry no rounding error and the fills
    // can be compared with EXPECT_EQ.
    static constexpr float FrameSec = 0.0625f;

    explicit StagedScene(bool bar_image = true) : world(testsupport::FixedFrames(FrameSec)) {
        // CTime is a single instance shared by all scenes, so what an earlier test left in it is
        // cleared before anything is created. The destructor sets StartUpTime back to zero for the
        // same reason.
        CTime::GetInstance().Zeroize();
        // Lasts until the constructor returns, by which time the display has its template,
        // container and texts. Without it, components could awake while those fields are still
        // empty.
        platform::World::AwakeSuspension suspension(world);
        SceneObject& root = world.CreateObject("Progress");
        root.AddComponent<platform::RectTransform>();
        container = &world.CreateObject("Stages", &root);
        container->AddComponent<platform::RectTransform>();
        SceneObject& templates = world.CreateObject("Templates", &root);
        // Only the parent is switched off; the bar's own flag is left alone. The template is thus
        // hidden by where it stands, and a bar placed under the active container can show.
        templates.SetActive(false);
        SceneObject& bar = *StageBarBlueprint(bar_image).Build(world, &templates);
        // The template carries a blueprint with the same image choice, so bars made from it match
        // it.
        bar.SetBlueprint(std::make_shared<StageBarBlueprint>(bar_image));
        // Deliberately not 1: the bars are expected at a scale of 1 whatever the template has.
        bar.GetTransform().SetLocalScale(platform::Vec3(2.0f));
        display = &root.AddComponent<CStagedProgressUI>();
        display->StagedUIItemTemplate = &bar;
        display->Container = container;
        display->CurrentLevel =
            &world.CreateObject("Current", &root).AddComponent<platform::Text>();
        display->NextLevel = &world.CreateObject("Next", &root).AddComponent<platform::Text>();
    }
    ~StagedScene() { CTime::StartUpTime = 0.0f; }
    // A copy would hold pointers to the container and display of the other scene's world.
    StagedScene(const StagedScene&) = delete;
    StagedScene& operator=(const StagedScene&) = delete;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame();
    }
    // Valid only once bars have been made: at() throws for an index past the list, and the item is
    // dereferenced unchecked.
    CStagedUIItem& Bar(std::size_t i) const { return *display->StageItems.at(i).Get(); }
    Image& BarImage(std::size_t i) const { return *Bar(i).GetComponent<Image>(); }
    Image& Fill(std::size_t i) const { return *Bar(i).FillingImage.Get(); }
    // Makes `count` bars and lets them start.
    void MakeBars(int count) {
        display->SetStageCount(count);
        // One frame to take up the count, one to make the bars and one for their fills to be set
        // up, as the first test shows step by step.
        Frames(3);
    }

    platform::World world;
    SceneObject* container = nullptr;
    CStagedProgressUI* display = nullptr;
};

TEST(CStagedProgressUI, MakesGreyBarsUnderTheContainerOnceTheCountIsKnown) {
    testsupport::LogCapture log;
    StagedScene s;
    // Without a count, frames alone must neither move the state on nor make bars.
    s.Frames(3);
    EXPECT_EQ(s.display->CurrentStageState, EStageState::WaitForStageCount);
    EXPECT_TRUE(s.display->StageItems.empty());

    s.display->SetStageCount(3);
    s.Frames(1);
    EXPECT_EQ(s.display->CurrentStageState, EStageState::InitState);
    s.Frames(1);
    EXPECT_EQ(s.display->CurrentStageState, EStageState::StageProcessing);
    ASSERT_EQ(s.display->StageItems.size(), 3u);
    EXPECT_EQ(s.container->ChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SceneObject& bar = s.Bar(i).GetSceneObject();
        EXPECT_EQ(bar.Parent(), s.container);
        EXPECT_TRUE(bar.ActiveInHierarchy()) << "the bars show, though their template waits hidden";
        EXPECT_EQ(bar.GetTransform().LocalScale(), platform::Vec3(1.0f));
        EXPECT_EQ(s.BarImage(i).Color(), Grey);
        EXPECT_EQ(s.Fill(i).Color(), FillColour);
    }
    s.Frames(1);
    EXPECT_EQ(s.Fill(0).Type(), platform::ImageType::Filled);
    EXPECT_EQ(s.Fill(0).FillAmount(), 0.0f);
    // Six frames have run by now, yet the count is logged just once.
    EXPECT_EQ(log.Count("Stage Count: 3"), 1);
}

TEST(CStagedProgressUI, FinishedStagesTurnGreenUntilAllAreDone) {
    testsupport::LogCapture log;
    StagedScene s;
    s.MakeBars(3);
    for (std::size_t stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        // Each pass raises one finish and runs one frame, so the index, the completed count and
        // both colours must all follow within that frame. At stage 0 the index becomes 1 and bar 0
        // turns green while bar 2 stays grey.
        s.display->SetIsStageFinish(true);
        s.Frames(1);
        EXPECT_EQ(s.display->CurrentStageIndex, static_cast<int>(stage) + 1);
        EXPECT_EQ(s.display->CompletedStageCount, static_cast<int>(stage) + 1);
        EXPECT_EQ(s.BarImage(stage).Color(), Green);
        EXPECT_EQ(s.Fill(stage).Color(), Green);
        EXPECT_EQ(s.BarImage(2).Color(), stage < 2 ? Grey : Green) << "the last waits its turn";
    }
    s.Frames(1);
    EXPECT_EQ(s.display->CurrentStageState, EStageState::AllStageCompleted);
    s.display->SetIsStageFinish(true);
    s.Frames(5);
    EXPECT_EQ(s.display->CurrentStageIndex, 3) << "nothing counts past the last stage";
    EXPECT_EQ(log.Count("All Stages Done!"), 1);
}

TEST(CStagedProgressUI, FinishesInOneFrameCountAsOneAndInFramesInARowEachCount) {
    StagedScene s;
    s.MakeBars(3);
    // The finish is a flag, not a counter: raised twice before a frame it still moves the index
    // from 0 to 1. It is also used up, as the further frames add nothing.
    s.display->SetIsStageFinish(true);
    s.display->SetIsStageFinish(true);
    s.Frames(4);
    EXPECT_EQ(s.display->CurrentStageIndex, 1);
    EXPECT_EQ(s.display->CurrentStageState, EStageState::StageProcessing);
    // The second of these comes while the display moves on from the first: it still counts.
    s.display->SetIsStageFinish(true);
    s.Frames(1);
    s.display->SetIsStageFinish(true);
    s.Frames(1);
    EXPECT_EQ(s.display->CurrentStageIndex, 3);
    s.Frames(1);
    EXPECT_EQ(s.display->CurrentStageState, EStageState::AllStageCompleted);
}

TEST(CStagedProgressUI, ABarFillsTowardItsPercentAtTwiceItsLengthASecond) {
    StagedScene s;
    s.display->SetProgressPercents(0, 50.0f);  // no bars yet: nothing to fill
    s.MakeBars(2);
    EXPECT_EQ(s.Bar(0).GetProgressPercent(), 0.0f);
    s.display->SetProgressPercents(0, 50.0f);
    std::vector<float> fills;
    for (int i = 0; i < 6; ++i) {
        s.Frames(1);
        fills.push_back(s.Fill(0).FillAmount());
    }
    // 50 percent is a fill of 0.5. Two lengths a second over 1/16 s gives 0.125 a frame, so the
    // target is reached on the fourth frame and then held without overshoot.
    EXPECT_EQ(fills, (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(s.Fill(1).FillAmount(), 0.0f);

    // The game's time scale slows the glide.
    s.world.Time().SetTimeScale(0.5f);
    // The fill already rests at its target, so this frame moves nothing and lets the new time
    // scale settle. The next four frames each take off 0.0625, half the usual step, which brings
    // 0.5 down to 0.25.
    s.Frames(1);
    s.display->SetProgressPercents(0, 0.0f);
    s.Frames(4);
    EXPECT_EQ(s.Fill(0).FillAmount(), 0.25f);
}

TEST(CStagedProgressUI, ResettingTheStagesGreysAndEmptiesEveryBar) {
    StagedScene s;
    s.MakeBars(2);
    s.display->SetProgressPercents(0, 100.0f);
    s.display->SetProgressPercents(1, 100.0f);
    s.display->SetIsStageFinish(true);
    // Eight steps of 0.125 fill a bar from 0 to 1. The two ASSERTs then make sure there is a green
    // bar and a full one, so that the reset has something to undo; the same eight frames suffice
    // for the way back.
    s.Frames(8);
    ASSERT_EQ(s.BarImage(0).Color(), Green);
    ASSERT_EQ(s.Fill(1).FillAmount(), 1.0f);
    s.display->SetInCompleteAllStagesProgress();
    s.Frames(8);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.BarImage(i).Color(), Grey);
        EXPECT_EQ(s.Fill(i).Color(), FillColour) << "the fill's own colour comes back";
        EXPECT_EQ(s.Fill(i).FillAmount(), 0.0f);
    }
}

TEST(CStagedProgressUI, LevelsAndLabels) {
    StagedScene s;
    s.display->SetLevels(41);
    EXPECT_EQ(s.display->CurrentLevel->GetText(), "41");
    EXPECT_EQ(s.display->NextLevel->GetText(), "42");
    s.MakeBars(2);
    // The number is shown as given: the bar at index 1 is passed 2 and reads "Stage 2", so the
    // caller does the counting from one.
    s.Bar(1).SetStageToText(2);
    EXPECT_EQ(s.Bar(1).GetComponentInChildren<platform::Text>()->GetText(), "Stage 2");

    CStagedUIItem& bar = s.Bar(0);
    bar.SetStageItemCount(3);
    // Increases add up: 2 of 3 is not yet all, and one more makes 3 of 3.
    bar.IncreaseSpottedItemCount(2);
    EXPECT_FALSE(bar.IsAllItemSpotted());
    bar.IncreaseSpottedItemCount(1);
    EXPECT_TRUE(bar.IsAllItemSpotted());
}

TEST(CStagedProgressUI, RefusesWhatWouldReadPastItsBars) {
    testsupport::LogCapture log;
    StagedScene s;
    s.MakeBars(2);
    // Two bars exist by now, so a later count of 5 must leave StageCount at 2; otherwise the
    // stages would run past the bars.
    s.display->SetStageCount(5);
    EXPECT_EQ(s.display->StageCount, 2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "5 is ignored"));
    // With two bars the valid indices are 0 and 1, so 2 and -1 are the nearest misses on either
    // side.
    s.display->SetProgressPercents(2, 50.0f);
    s.display->SetProgressPercents(-1, 50.0f);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "CStagedProgressUI: no stage 2 of 2"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no stage -1 of 2"));
    // Two finishes complete the display, which shows that the refused count of 5 left no trace in
    // the stage logic.
    s.display->SetIsStageFinish(true);
    s.Frames(2);
    s.display->SetIsStageFinish(true);
    s.Frames(2);
    EXPECT_EQ(s.display->CurrentStageState, EStageState::AllStageCompleted);
}

TEST(CStagedProgressUI, ContentSlipsAreLoggedAndTheDisplayGoesOn) {
    testsupport::LogCapture log;
    StagedScene no_image(false);
    no_image.MakeBars(1);
    EXPECT_TRUE(log.Contains("There isn't Image Component.Add Image Component"));

    // A second scene with its own world, though both write to the same log capture.
    StagedScene no_template;
    // Cleared before the first frame runs, so the display meets the empty template when it comes
    // to make its bars.
    no_template.display->StagedUIItemTemplate = {};
    no_template.MakeBars(2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "StagedUIItemTemplate is not assigned!"));
    // There is no bar to fill here, yet the call must return normally and the two finishes must
    // still carry the display to its end.
    no_template.display->SetProgressPercents(1, 50.0f);
    no_template.display->SetIsStageFinish(true);
    no_template.Frames(2);
    no_template.display->SetIsStageFinish(true);
    no_template.Frames(2);
    EXPECT_EQ(no_template.display->CurrentStageState, EStageState::AllStageCompleted);
}

}  // namespace
