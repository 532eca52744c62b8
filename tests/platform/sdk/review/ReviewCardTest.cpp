/*
 * Runs a review card through requests, its time limit and a tap, in a world with fixed frame steps
 * so that times can be counted in frames. Requests go through the static ReviewDialog, whose state
 * outlives a scene, and the card reacts to them during a frame.
 */
#include "platform/sdk/review/ReviewCard.h"

#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "platform/sdk/review/ReviewDialog.h"
#include "platform/ui/Button.h"
#include "support/FixedFrames.h"

namespace {

using platform::ReviewDialog;

// A card that shows for 1 s, in a world of 0.25 s frames.
struct CardScene {
    CardScene() : world(testsupport::FixedFrames(0.25)) {
        // The dialog's count is shared by the whole process; without this reset the total checked
        // at the end would include requests made elsewhere.
        ReviewDialog::Reset();
        platform::SceneObject& root = world.CreateObject("ReviewCard");
        // Kept inactive while it is put together, so the card wakes only when the test activates
        // it, with its fields already set.
        root.SetActive(false);
        platform::SceneObject& dimmer = world.CreateObject("Dimmer", &root);
        button = &dimmer.AddComponent<platform::Button>();
        card = &root.AddComponent<platform::ReviewCard>();
        card->Card = &dimmer;
        card->ShowSec = 1.0f;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }

    platform::World world;
    platform::ReviewCard* card = nullptr;
    platform::Button* button = nullptr;
};

TEST(ReviewCard, ShowsForEachNewRequestUntilItsTimeIsUpOrATap) {
    CardScene scene;
    ReviewDialog::Request(ReviewDialog::Timing::Now);  // before the card woke: not shown
    scene.card->GetSceneObject().SetActive(true);
    scene.Frames(1);
    EXPECT_FALSE(scene.card->IsShown());

    ReviewDialog::Request(ReviewDialog::Timing::Now);
    scene.Frames(1);
    EXPECT_TRUE(scene.card->IsShown());
    // The card lasts 1 s, which is four frames of 0.25 s. After three more frames 0.75 s have
    // passed and it still shows; the fourth ends it.
    scene.Frames(3);
    EXPECT_TRUE(scene.card->IsShown());
    scene.Frames(1);  // 1 s after it showed
    EXPECT_FALSE(scene.card->IsShown());

    ReviewDialog::Request(ReviewDialog::Timing::WhenConvenient);
    scene.Frames(1);
    ASSERT_TRUE(scene.card->IsShown());
    // No frame runs between the tap and the check, so the tap itself has to hide the card.
    scene.button->OnClick().Invoke();
    EXPECT_FALSE(scene.card->IsShown());
    // Counts the request made before the card woke too: it was never shown, but it was made.
    EXPECT_EQ(ReviewDialog::RequestCount(), 3);
    EXPECT_EQ(ReviewDialog::LastTiming(), ReviewDialog::Timing::WhenConvenient);
}

}  // namespace
