/*
 * Drives the praise banner through the product UI and the base UI, then reads back its text,
 * colour and clip. A request writes the words and colour at once and restarts the "Show" clip, so
 * the results can be read before another frame runs. The tests first let the clip run on, since a
 * clip still at time zero could not show a new restart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/anim/Animation.h"
#include "platform/ui/Text.h"
#include "ui/CProductSpecificGamePlayUI.h"
#include "ui/UiTestScene.h"

namespace {

using uitest::UiTestScene;

// Holds references into the scene, so the scene must be declared first and outlive it.
struct Banner {
    explicit Banner(UiTestScene& scene)
        : text(scene.TextAt("AchivementText")),
          animation(*scene.Object("Achivement").GetComponent<platform::Animation>()) {}
    // The banner was replayed from its start in this frame.
    bool JustReplayed() const {
        // The exact comparison with zero works because a restart rewinds the clip and no frame has
        // advanced it yet. Call this before the next frame.
        return animation.IsPlaying("Show") && animation.GetState("Show")->TimeSec == 0.0f;
    }
    platform::Text& text;
    platform::Animation& animation;
};

TEST(AchivementBanner, EachPraiseOperationShowsItsWordsAndReplaysTheBannerForEveryCount) {
    struct Case {
        const char* operation;
        int count;
        const char* shown;
    };
    // Past the last named count, the words get a plus and the count minus that last one: 9 - 6
    // gives "+3", and a negative count takes the same path, so -1 - 6 gives "+-7". A count without
    // words shows an empty text but still replays the banner.
    const Case cases[] = {
        {"ShowAchivement", 0, ""},
        {"ShowAchivement", 1, "Nice"},
        {"ShowAchivement", 2, "Great"},
        {"ShowAchivement", 3, "Perfect"},
        {"ShowAchivement", 4, "Awesome"},
        {"ShowAchivement", 5, "Incredible"},
        {"ShowAchivement", 6, "Wonderful"},
        {"ShowAchivement", 9, "Wonderful+3"},
        {"ShowAchivement", -1, "Wonderful+-7"},
        {"ShowHitAchivement", 0, ""},
        {"ShowHitAchivement", 1, ""},
        {"ShowHitAchivement", 2, "Great Hit"},
        {"ShowHitAchivement", 3, "Perfect Hit"},
        {"ShowHitAchivement", 4, "Awesome Hit"},
        {"ShowHitAchivement", 7, "Awesome Hit+3"},
        {"ShowHitAchivement", -2, "Awesome Hit+-6"},
        {"ShowWeaponHitAchivement", 0, ""},
        {"ShowWeaponHitAchivement", 1, "Nice Strike"},
        {"ShowWeaponHitAchivement", 2, "Great Strike"},
        {"ShowWeaponHitAchivement", 3, "Amazing Strike"},
        {"ShowWeaponHitAchivement", 5, "Amazing Strike+2"},
        {"ShowWeaponHitAchivement", -1, "Amazing Strike+-4"},
    };
    UiTestScene scene;
    Banner banner(scene);
    scene.Frames(2);
    CProductSpecificGamePlayUI& ui = *scene.product;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + "(" + std::to_string(c.count) + ")");
        // The old text and the half-transparent red make sure that an empty word and the white
        // colour were really written, not left over.
        banner.text.SetText("stale");
        banner.text.SetColor(platform::Vec4(1.0f, 0.0f, 0.0f, 0.5f));
        scene.Frames(3);  // the last word's animation is under way
        const std::string operation = c.operation;
        if (operation == "ShowAchivement") ui.ShowAchivement(c.count);
        if (operation == "ShowHitAchivement") ui.ShowHitAchivement(c.count);
        if (operation == "ShowWeaponHitAchivement") ui.ShowWeaponHitAchivement(c.count);
        EXPECT_EQ(banner.text.GetText(), c.shown);
        EXPECT_EQ(banner.text.Color(), platform::Vec4(1.0f));
        EXPECT_TRUE(banner.JustReplayed());
    }
}

TEST(AchivementBanner, WordsInTheirColourAndTheWeaponHitTextReplayTheBanner) {
    UiTestScene scene;
    Banner banner(scene);
    scene.Frames(2);
    const platform::Vec4 gold(1.0f, 0.8f, 0.1f, 1.0f);
    scene.ui->PlayAchivementAnim("Combo", gold);
    EXPECT_EQ(banner.text.GetText(), "Combo");
    EXPECT_EQ(banner.text.Color(), gold);
    EXPECT_TRUE(banner.JustReplayed());
    scene.Frames(3);
    // Takes no colour, so the gold of the previous request must give way to white.
    scene.product->PlayWeaponHitAnim("Bullseye");
    EXPECT_EQ(banner.text.GetText(), "Bullseye");
    EXPECT_EQ(banner.text.Color(), platform::Vec4(1.0f));
    EXPECT_TRUE(banner.JustReplayed());
}

TEST(AchivementBanner, TwoRequestsInOneFrameLeaveTheSecondWordAndRestartOncePerRequest) {
    UiTestScene scene;
    Banner banner(scene);
    scene.Frames(2);
    scene.ui->PlayAchivementAnim("First");
    scene.Frames(4);
    // Each request stops the clip and plays it again: the second restarts what the first began.
    scene.ui->PlayAchivementAnim("Good Luck");
    EXPECT_TRUE(banner.JustReplayed());
    // Moves the clip off zero by hand within the same frame; otherwise the next check would pass
    // on the first request's restart.
    banner.animation.Advance(0.1f);
    scene.ui->ShowAchivement(2);
    EXPECT_TRUE(banner.JustReplayed()) << "the second request restarted it again";
    scene.Frames(1);
    EXPECT_EQ(banner.text.GetText(), "Great");
    // Without the second restart the time would be 0.1 + 0.0625 s.
    EXPECT_NEAR(banner.animation.GetState("Show")->TimeSec, UiTestScene::FrameSec, 1e-6f)
        << "one frame on from the last restart";
}

}  // namespace
