/*
 * Follows awarded coins through two paths that part at the start of a flight: the persistent total
 * is credited at once, while the on-screen counter waits for the arrival. The ledger records each
 * credit as a separate entry, so the tests can tell one credit from two and see the order of them.
 * Frames are 1/16 s long, and the step counts are chosen to land just before and just after an
 * arrival. Later tests cut flights short, overlap them or start them on an inactive UI, and expect
 * the same credits each time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/LogCapture.h"
#include "ui/CGameplayUIBase.h"
#include "ui/UiTestScene.h"

namespace {

using platform::Vec3;
using uitest::UiTestScene;

constexpr float FrameSec = UiTestScene::FrameSec;

// Frames that cover `seconds` of play, rounded down.
int FramesFor(float seconds) { return static_cast<int>(seconds / FrameSec); }

// The coins count when they are awarded, so a game that ends while they fly keeps them; the
// flight only brings the counter up to the total when it arrives.
TEST(CoinFlight, CreditsThePersistentTotalOnceAtTheStartAndTheCounterCatchesUpOnArrival) {
    struct Case {
        const char* name;
        std::function<void(CGameplayUIBase&)> start;
        float flight_sec;
    };
    const Vec3 at(1.0f, 0.0f, 12.0f);
    const Vec3 offset(0.0f, 40.0f, 0.0f);
    // The lambdas capture at and offset by reference; both stay alive for the whole loop. A hold
    // adds its full length to the flight: 0.85 + 1.0 = 1.85 s.
    const Case cases[] = {
        {"reward", [&](CGameplayUIBase& ui) { ui.StartPointCollectAnim(at, 5, offset, true); },
         0.85f},
        {"very important",
         [&](CGameplayUIBase& ui) { ui.StartPointCollectAnimVeryImportant(at, 5, offset); }, 0.85f},
        {"very important, held 1 s at its landing point",
         [&](CGameplayUIBase& ui) { ui.StartPointCollectAnimVeryImportant(at, 5, offset, 1.0f); },
         1.85f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene(uitest::UiKind::Base);  // its per-frame step shows the total
        scene.ui->ShowSessionCoinCountInGamePlay = false;
        scene.ledger.Total = 100;
        scene.Frames(2);

        c.start(*scene.ui);
        EXPECT_EQ(scene.ledger.Credits, std::vector<int>{5});
        EXPECT_EQ(scene.ledger.Total, 105);
        // For the 0.85 s flight, 0.8 / 0.0625 = 12.8 gives 12 frames, or 0.75 s, so the coins are
        // still under way.
        scene.Frames(FramesFor(c.flight_sec - 0.05f));
        // Refreshes the texts by hand, so that the old value is shown to be held back even on an
        // explicit update, although the ledger already stands at 105.
        scene.ui->UpdateTotalCoins();
        EXPECT_EQ(scene.TextAt("CollectedCoinsText").GetText(), "100") << "still in flight";
        EXPECT_EQ(scene.TextAt("MainMenuTotalCoins").GetText(), "100");
        // One frame for the 0.1 s plus one more: 14 frames make 0.875 s, just past 0.85 s. The
        // held flight gets 28 + 2 frames, 1.875 s against 1.85 s.
        scene.Frames(FramesFor(0.1f) + 1);
        scene.ui->UpdateTotalCoins();
        EXPECT_EQ(scene.TextAt("CollectedCoinsText").GetText(), "105") << "arrived";
        EXPECT_EQ(scene.TextAt("MainMenuTotalCoins").GetText(), "105");

        // Long enough for a late second credit to show up.
        scene.Frames(FramesFor(2.0f));
        EXPECT_EQ(scene.ledger.Credits, std::vector<int>{5}) << "once";
    }
}

TEST(CoinFlight, OnArrivalTheLevelsCounterShowsTheGameManagersCoins) {
    UiTestScene scene;
    scene.Frames(2);
    // The manager already has the 5 coins when the flight starts, so the counter must end at 5;
    // adding the flight's amount on arrival would give 10.
    scene.manager->SetCoinCollected(5);  // the game manager counts the level's coins at once
    scene.ui->StartPointCollectAnim(Vec3(0.0f), 5, Vec3(0.0f), false);
    scene.Frames(FramesFor(1.0f));
    EXPECT_EQ(scene.TextAt("CollectedCoinsText").GetText(), "5");
}

TEST(CoinFlight, SideBySideFlightsEachBringTheCounterUpByTheirOwnAmount) {
    UiTestScene scene(uitest::UiKind::Base);
    scene.ui->ShowSessionCoinCountInGamePlay = false;
    scene.Frames(1);
    scene.ui->StartPointCollectAnim(Vec3(0.0f), 3, Vec3(0.0f), false);
    // Half a second in, the first flight is still in the air when the second one starts.
    scene.Frames(FramesFor(0.5f));
    scene.ui->StartPointCollectAnim(Vec3(0.0f), 8, Vec3(0.0f), false);
    EXPECT_EQ(scene.ledger.Credits, (std::vector<int>{3, 8}));
    scene.Frames(FramesFor(0.5f));
    // The first flight is now 1.0 s old and has landed, the second only 0.5 s. The total is 11,
    // but the 8 still flying are held back: 11 - 8 = 3.
    EXPECT_EQ(scene.TextAt("CollectedCoinsText").GetText(), "3");
    scene.Frames(FramesFor(1.0f));
    EXPECT_EQ(scene.TextAt("CollectedCoinsText").GetText(), "11");
    EXPECT_EQ(scene.ledger.Credits, (std::vector<int>{3, 8}));
}

TEST(CoinFlight, CreditsTheGameManagersPersistentData) {
    UiTestScene scene;
    // A second persistent data elsewhere becomes the single instance; the coins still go to the
    // one on the game manager's object.
    uitest::CoinLedger elsewhere;
    scene.world.CreateObject("Other").AddComponent<uitest::LedgerPersistentData>().Ledger =
        &elsewhere;
    scene.Frames(1);
    scene.ui->StartPointCollectAnim(Vec3(0.0f), 6, Vec3(0.0f), false);
    scene.Frames(FramesFor(1.0f));
    EXPECT_EQ(scene.ledger.Credits, std::vector<int>{6});
    EXPECT_TRUE(elsewhere.Credits.empty());
}

TEST(CoinFlight, AFlightCutShortHasCreditedItsCoinsOnce) {
    // Each way of ending a flight must neither lose its coins nor credit them again.
    struct Case {
        const char* name;
        std::function<void(UiTestScene&)> cut_short;
    };
    const Case cases[] = {
        {"UI object deactivated", [](UiTestScene& s) { s.ui->GetSceneObject().SetActive(false); }},
        {"UI component disabled", [](UiTestScene& s) { s.ui->SetEnabled(false); }},
        {"scene object destroyed (with the persistent data)",
         [](UiTestScene& s) {
             s.world.Destroy(s.ui->GetSceneObject());
             s.Frames(1);
         }},
        {"whole world goes", [](UiTestScene& s) { s.world.DestroyAllNow(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene;
        scene.Frames(1);
        scene.ui->StartPointCollectAnim(Vec3(0.0f), 4, Vec3(0.0f), false);
        // The hold of 2 s makes this flight last 2.85 s, so two flights of different length are
        // open when the cut comes.
        scene.ui->StartPointCollectAnimVeryImportant(Vec3(0.0f), 6, Vec3(0.0f), 2.0f);
        scene.Frames(FramesFor(0.25f));
        EXPECT_EQ(scene.ledger.Credits, (std::vector<int>{4, 6}));

        c.cut_short(scene);
        // From here on the checks read only the ledger, which belongs to the test scene and not to
        // its world, so it can still be read after the UI or the whole world is gone.
        EXPECT_EQ(scene.ledger.Credits, (std::vector<int>{4, 6}));

        // Three seconds exceed the longer flight's 2.85 s, so an arrival that was still pending
        // would have happened by now.
        scene.Frames(FramesFor(3.0f));
        EXPECT_EQ(scene.ledger.Credits, (std::vector<int>{4, 6})) << "and never again";
    }
}

TEST(CoinFlight, StartedOnAnInactiveUiTheCoinsCountAtOnce) {
    testsupport::LogCapture log;
    UiTestScene scene;
    scene.Frames(1);
    scene.ui->GetSceneObject().SetActive(false);
    scene.ui->StartPointCollectAnim(Vec3(0.0f), 9, Vec3(0.0f), true);
    EXPECT_EQ(scene.ledger.Credits, std::vector<int>{9});
    // Activating the UI again must not start the flight late and credit the 9 a second time.
    scene.ui->GetSceneObject().SetActive(true);
    scene.Frames(FramesFor(2.0f));
    EXPECT_EQ(scene.ledger.Credits, std::vector<int>{9});
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
