// The UI kit's shipped templates, put under a canvas as a page that shows them would: they play
// by themselves and end in the look they are there to show.
#include <gtest/gtest.h>

#include "foundation/CTime.h"
#include "gameplay/ShippedTemplates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/FixedFrames.h"
#include "ui/progress/CStagedProgressUI.h"
#include "ui/progress/CStarRatingUI.h"

using platform::SceneObject;

namespace {

struct KitPage {
    KitPage() : world(testsupport::FixedFrames(1.0 / 60.0)) {
        CTime::GetInstance().Zeroize();
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        canvas->AddComponent<platform::RectTransform>();
    }
    ~KitPage() {
        CTime::StartUpTime = 0.0f;
        CStarRatingUI::Rating = 0;
    }
    KitPage(const KitPage&) = delete;
    KitPage& operator=(const KitPage&) = delete;

    SceneObject& Show(const char* name) {
        SceneObject& shown = templates.Build(world, name);
        shown.GetTransform().SetParent(&canvas->GetTransform(), false);
        return shown;
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) world.Frame();
    }

    testsupport::ShippedTemplates templates;
    platform::World world;
    SceneObject* canvas = nullptr;
};

TEST(UiKitTemplates, TheStagesShowAFinishedARunningAndTwoWaitingBarsInARow) {
    KitPage page;
    auto& display = *page.Show("UiKitStages").GetComponent<CStagedProgressUI>();
    page.Seconds(2.0f);
    ASSERT_EQ(display.StageItems.size(), 4u);
    EXPECT_EQ(display.CurrentLevel->GetText(), "7");
    EXPECT_EQ(display.NextLevel->GetText(), "8");
    EXPECT_EQ(display.CurrentStageIndex, 1);
    const float fills[] = {1.0f, 0.6f, 0.0f, 0.0f};
    float right_of_last = -1e9f;
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        CStagedUIItem& bar = *display.StageItems[i].Get();
        EXPECT_NEAR(bar.FillingImage->FillAmount(), fills[i], 1e-4f);
        const platform::Vec4 look = i == 0 ? bar.CompletedColor : bar.InCompletedColor;
        EXPECT_EQ(bar.GetComponent<platform::Image>()->Color(), look);
        EXPECT_EQ(bar.GetComponentInChildren<platform::Text>()->GetText(),
                  "Stage " + std::to_string(i + 1));
        const platform::Rect on_screen = bar.GetComponent<platform::RectTransform>()->ScreenRect();
        EXPECT_GT(on_screen.Min.x, right_of_last) << "side by side, apart";
        right_of_last = on_screen.Max.x;
    }
}

TEST(UiKitTemplates, TheStarsPopInOneAfterTheOtherAndStay) {
    KitPage page;
    auto& rating = *page.Show("UiKitStars").GetComponent<CStarRatingUI>();
    ASSERT_EQ(rating.StarAnimations.size(), 3u);
    auto star_alpha = [&rating](std::size_t i) {
        return rating.StarAnimations[i]->GetComponent<platform::CanvasGroup>()->Alpha();
    };
    auto panel_alpha = [&rating] {
        return rating.BackgroundAnimation->GetComponent<platform::CanvasGroup>()->Alpha();
    };
    page.Seconds(0.5f);
    EXPECT_EQ(panel_alpha(), 0.0f);
    page.Seconds(1.0f);
    EXPECT_EQ(panel_alpha(), 1.0f);
    EXPECT_EQ(star_alpha(0), 0.0f);
    page.Seconds(1.5f);  // 3 s: the first star
    EXPECT_EQ(star_alpha(0), 1.0f);
    EXPECT_EQ(star_alpha(1), 0.0f);
    page.Seconds(1.5f);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(star_alpha(i), 1.0f);
        EXPECT_EQ(rating.StarAnimations[i]->GetSceneObject().GetTransform().LocalScale().x, 1.0f);
    }
}

}  // namespace
