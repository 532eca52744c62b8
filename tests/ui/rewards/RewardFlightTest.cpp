/*
 * Launches reward and bonus texts in a RewardTestScene and follows them frame by frame: a text
 * starts near its source, arcs to a landing point, then travels to a destination whose bump clip
 * marks the arrival. The launch call itself credits the coins to the ledger, so the arrival must
 * add nothing; bonus texts credit nothing at all. Times count from the launch, and a bump lasts
 * 0.25 s, so a check for an arrival has to come within about four frames of it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/camera/Camera.h"
#include "support/LogCapture.h"
#include "ui/CGameplayUIBase.h"
#include "ui/CLifeController.h"
#include "ui/rewards/CObjectJumpTransformer.h"
#include "ui/rewards/CRewardData.h"
#include "ui/rewards/RewardTestScene.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using rewardtest::RewardTestScene;

constexpr float FrameSec = RewardTestScene::FrameSec;

// Frames that cover `seconds` of play, rounded down.
int FramesFor(float seconds) { return static_cast<int>(seconds / FrameSec); }

const platform::Text& TextOf(const SceneObject& object) {
    return *object.GetComponent<platform::Text>();
}

// Where a text starts: the screen point of the world position, moved by the offset and by up
// to 50 pixels right and up.
void ExpectStartNear(const RewardTestScene& scene, const SceneObject& text, Vec3 world,
                     Vec3 offset) {
    // The camera's projection comes first and the offset is added in pixels afterwards, so the
    // offset does not depend on the distance of the world point.
    const Vec3 screen =
        scene.ui->GetComponentInChildren<platform::Camera>()->WorldToScreenPoint(world);
    // What is left after taking away the projected point and the offset is the random part. It has
    // no depth, hence the check of z against zero.
    const Vec3 jitter = text.GetTransform().Position() - screen - offset;
    EXPECT_GE(jitter.x, 0.0f);
    EXPECT_LE(jitter.x, 50.0f);
    EXPECT_GE(jitter.y, 0.0f);
    EXPECT_LE(jitter.y, 50.0f);
    EXPECT_FLOAT_EQ(jitter.z, 0.0f);
}

// Follows one flight through its stages. The frame counts build on each other: 5 frames to the top
// of the arc, 12 while still flying, 16 when arrived.
TEST(RewardFlight, AFiveSavesFiveShowsPlusFiveArcsAndBumpsOnceOnArrival) {
    RewardTestScene scene;
    scene.ledger.Total = 100;
    scene.Frames(2);
    const Vec3 at(1.0f, 0.0f, 12.0f);
    const Vec3 offset(0.0f, 40.0f, 0.0f);
    scene.ui->StartPointCollectAnim(at, 5, offset, true);

    SceneObject* text = scene.NewestText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(TextOf(*text).GetText(), "+5");
    EXPECT_TRUE(text->ActiveSelf());
    // The amount travels on the text object itself, next to the words that show it.
    EXPECT_EQ(text->GetComponent<CRewardData>()->Reward, 5);
    EXPECT_EQ(text->GetTransform().LocalScale(), Vec3(0.5f)) << "the template's scale to start";
    ExpectStartNear(scene, *text, at, offset);
    EXPECT_EQ(scene.SoundsPlayed(), 1u);
    EXPECT_EQ(scene.SoundSource(), scene.Object("UICamera").GetComponent<platform::AudioSource>());
    // Kept before any frame runs, because the landing point is drawn relative to this jittered
    // position and not to the projected one.
    const Vec3 start = text->GetTransform().Position();

    // The arc: at a quarter second the text is halfway to its landing point and at the top.
    scene.Frames(1 + FramesFor(0.25f));
    // The jump component picks its landing point and height once the flight is under way, so these
    // are read after the frames and checked as ranges.
    const auto& jump = *text->GetComponent<CObjectJumpTransformer>();
    EXPECT_LE(std::abs(jump.JumpPoint.x - start.x), 180.0f);
    EXPECT_LE(std::abs(jump.JumpPoint.y - start.y), 72.0f);
    EXPECT_GE(jump.JumpHeight.y, 150.0f);
    EXPECT_LE(jump.JumpHeight.y, 200.0f);
    EXPECT_EQ(jump.EndPoint, scene.coin_icon->GetTransform().Position());
    // At the top the text has covered half of the way to the landing point, and the full height is
    // added to that.
    const Vec3 top = start + (jump.JumpPoint - start) * 0.5f + jump.JumpHeight;
    EXPECT_NEAR(text->GetTransform().Position().x, top.x, 1e-3f);
    EXPECT_NEAR(text->GetTransform().Position().y, top.y, 1e-3f);
    // The scale goes from the template's 0.5 to 1 on its own clock: after 0.25 of 0.35 s it is
    // about 0.857.
    EXPECT_FLOAT_EQ(text->GetTransform().LocalScale().x, 0.5f + 0.5f * 0.25f / 0.35f)
        << "scaling in over 0.35 s";

    // 12 - 1 - 4 = 7 more frames, which takes the total since the launch to 12.
    scene.Frames(FramesFor(0.75f) - 1 - FramesFor(0.25f));
    EXPECT_EQ(scene.ledger.Credits, std::vector<int>{5}) << "saved when earned, once";
    EXPECT_FALSE(RewardTestScene::Bumping(*scene.coin_icon)) << "still flying at 0.75 s";
    scene.Frames(FramesFor(0.25f));
    EXPECT_EQ(scene.ledger.Credits, std::vector<int>{5}) << "the arrival pays nothing more";
    EXPECT_EQ(scene.ledger.Total, 105);
    EXPECT_TRUE(RewardTestScene::Bumping(*scene.coin_icon));
    EXPECT_FALSE(text->ActiveSelf()) << "handed back to the pool";
    EXPECT_EQ(scene.pool->DestroyedObjects.back(), text);

    // Far longer than the 0.25 s bump clip, so the icon is at rest again unless something
    // restarted it.
    scene.Frames(FramesFor(2.0f));
    EXPECT_EQ(scene.ledger.Credits, std::vector<int>{5}) << "once";
    EXPECT_FALSE(RewardTestScene::Bumping(*scene.coin_icon)) << "and bumped once";
}

// Runs the launch calls through the same checks; a case differs in its template, start scale,
// sound count and time of arrival.
TEST(RewardFlight, EachVariantTakesItsTemplateStartScaleSoundAndTime) {
    struct Case {
        const char* name;
        std::function<void(CGameplayUIBase&)> start;
        const char* template_name;
        Vec3 start_scale;
        std::size_t sounds;
        float arrives_after_sec;  // not before this, and by 0.2 s later
    };
    // The lambdas below capture this by reference, so it must stay in scope until the last case
    // has run.
    const Vec3 at(0.0f, 0.0f, 10.0f);
    const Case cases[] = {
        {"reward, silent", [&](CGameplayUIBase& ui) { ui.StartPointCollectAnim(at, 5, {}, false); },
         "RewardText", Vec3(0.5f), 0, 0.8f},
        {"very important",
         [&](CGameplayUIBase& ui) { ui.StartPointCollectAnimVeryImportant(at, 5, {}); },
         "RewardTextVeryImportant", Vec3(0.5f), 0, 0.8f},
        {"very important, held 1 s at its landing point",
         [&](CGameplayUIBase& ui) { ui.StartPointCollectAnimVeryImportant(at, 5, {}, 1.0f); },
         "RewardTextVeryImportant", Vec3(0.5f), 0, 1.8f},
        {"screen space",
         [&](CGameplayUIBase& ui) {
             // Unlike the world-space calls, this one grows the text from nothing, although it
             // clones the same template with scale 0.5.
             ui.StartPointCollectAnimScreenSpace({300, 400, 0}, 5, true);
         },
         "RewardText", Vec3(0.0f), 1, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene of its own per case starts the ledger, the sound count and the list of texts
        // afresh.
        RewardTestScene scene;
        scene.Frames(1);
        c.start(*scene.ui);
        SceneObject* text = scene.NewestText();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Name(), std::string("cloned ") + c.template_name);
        EXPECT_EQ(text->GetTransform().LocalScale(), c.start_scale);
        EXPECT_EQ(scene.SoundsPlayed(), c.sounds);
        EXPECT_EQ(scene.ledger.Credits, std::vector<int>{5}) << "saved when earned";
        // Rounding down keeps this check early: 0.8 s becomes 12 frames, or 0.75 s, and the 3
        // frames that follow bring it to 15. With the hold of 1 s it is 28 and then 31 frames.
        scene.Frames(FramesFor(c.arrives_after_sec));
        EXPECT_FALSE(RewardTestScene::Bumping(*scene.coin_icon)) << "not there yet";
        scene.Frames(FramesFor(0.2f));
        EXPECT_TRUE(RewardTestScene::Bumping(*scene.coin_icon)) << "arrived";
        EXPECT_EQ(scene.ledger.Credits, std::vector<int>{5});
    }
}

TEST(RewardFlight, TheScreenSpaceTextStartsAtTheGivenPixels) {
    RewardTestScene scene;
    scene.Frames(1);
    scene.ui->StartPointCollectAnimScreenSpace({300, 400, 0}, 2, false);
    // The pixels are used as given, without a camera, so the difference is the random shift of up
    // to 50 alone.
    const Vec3 jitter = scene.NewestText()->GetTransform().Position() - Vec3(300, 400, 0);
    EXPECT_TRUE(jitter.x >= 0 && jitter.x <= 50 && jitter.y >= 0 && jitter.y <= 50) << jitter.x;
}

TEST(RewardFlight, AMidDelayHoldsTheTextAtItsLandingPointForThatLong) {
    RewardTestScene scene;
    scene.Frames(1);
    scene.ui->StartPointCollectAnimVeryImportant({0, 0, 10}, 7, {}, 1.0f);
    SceneObject& text = *scene.NewestText();
    // Eight frames in all, which ends just before the hold begins.
    scene.Frames(1 + FramesFor(0.5f) - 1);  // the last frame of the arc
    const Vec3 landed = text.GetTransform().Position();
    // Sixteen frames with the position exactly equal, so even a slow drift during the hold would
    // fail.
    for (int i = 0; i < FramesFor(1.0f); ++i) {
        scene.Frames(1);
        ASSERT_EQ(text.GetTransform().Position(), landed) << "frame " << i << " of the hold";
    }
    // Two frames leave room for the step from holding to travelling, and are too few to reach the
    // icon.
    scene.Frames(2);
    EXPECT_NE(text.GetTransform().Position(), landed) << "travelling";
    EXPECT_FALSE(RewardTestScene::Bumping(*scene.coin_icon)) << "not arrived yet";
}

TEST(RewardFlight, WithSeveralDestinationsEachArrivalBumpsThemAllAndNotTheSingleOne) {
    RewardTestScene scene;
    std::vector<SceneObject*> counters;
    for (const char* name : {"A", "B", "C"}) {
        counters.push_back(&scene.AddBumper(name, Vec3(0.0f)));
        // Once this list has entries it replaces the single RewardDestination, which stays
        // assigned to the coin icon.
        scene.ui->RewardFlights.RewardDestinations.push_back(counters.back());
    }
    scene.Frames(1);
    scene.ui->StartPointCollectAnim({0, 0, 10}, 3, {}, false);
    scene.Frames(FramesFor(1.0f));
    // One flight bumps three counters but is credited a single time, not once per destination.
    EXPECT_EQ(scene.ledger.Credits, std::vector<int>{3});
    for (SceneObject* counter : counters) EXPECT_TRUE(RewardTestScene::Bumping(*counter));
    EXPECT_FALSE(RewardTestScene::Bumping(*scene.coin_icon));
}

// A bonus has a stage before the arc: it grows from scale 0 to 1 on the spot, and the jump
// component is added afterwards.
TEST(RewardFlight, ABonusGrowsInPlaceThenFliesToItsCounterAndPaysNothing) {
    RewardTestScene scene;
    scene.Frames(1);
    scene.ui->StartBonusCollectAnim({0, 0, 10}, 4, {10, 0, 0}, true);
    SceneObject& text = *scene.NewestText();
    EXPECT_EQ(text.Name(), "cloned BonusText");
    EXPECT_EQ(TextOf(text).GetText(), "+4");
    EXPECT_EQ(text.GetTransform().LocalScale(), Vec3(0.0f));
    EXPECT_EQ(scene.SoundsPlayed(), 1u);
    const Vec3 start = text.GetTransform().Position();

    // Seven frames cover the whole growth; the missing jump component shows that the wait is not
    // yet over.
    scene.Frames(1 + FramesFor(0.375f));
    EXPECT_EQ(text.GetTransform().LocalScale(), Vec3(1.0f));
    EXPECT_EQ(text.GetTransform().Position(), start) << "it sits while it grows";
    EXPECT_EQ(text.GetComponent<CObjectJumpTransformer>(), nullptr);
    // Three more frames make ten, just past the 0.5 s at which the jump is added.
    scene.Frames(FramesFor(0.1875f));
    ASSERT_NE(text.GetComponent<CObjectJumpTransformer>(), nullptr) << "jumps after 0.5 s";
    EXPECT_EQ(text.GetComponent<CObjectJumpTransformer>()->EndPoint,
              scene.bonus_counter->GetTransform().Position());

    scene.Frames(FramesFor(1.0f));
    EXPECT_TRUE(RewardTestScene::Bumping(*scene.bonus_counter));
    EXPECT_FALSE(text.ActiveSelf());
    // The empty ledger is what sets a bonus apart from a reward, whose launch would have credited
    // 4 here.
    EXPECT_TRUE(scene.ledger.Credits.empty());
    EXPECT_FALSE(RewardTestScene::Bumping(*scene.coin_icon));
}

// The manager's count changes before the launch, yet the text stays empty for 12 frames and reads
// 5 by frame 16: the arrival refreshes the counter, not the change of the count.
TEST(RewardFlight, OnArrivalTheLevelsCounterShowsTheGameManagersCoins) {
    RewardTestScene scene;
    scene.Frames(2);
    scene.manager->SetCoinCollected(5);  // the game manager counts the level's coins at once
    scene.ui->StartPointCollectAnim(Vec3(0.0f), 5, Vec3(0.0f), false);
    scene.Frames(FramesFor(0.75f));
    EXPECT_EQ(scene.TextAt("CollectedCoinsText").GetText(), "") << "in flight";
    scene.Frames(FramesFor(0.25f));
    EXPECT_EQ(scene.TextAt("CollectedCoinsText").GetText(), "5");
}

TEST(RewardFlight, SideBySideFlightsEachSaveTheirOwnAmountAndRefreshTheCounterOnArrival) {
    RewardTestScene scene;
    // With the session count off, the counter shows the sum of both credits, 3 + 8 = 11.
    scene.ui->ShowSessionCoinCountInGamePlay = false;
    scene.Frames(1);
    scene.ui->StartPointCollectAnim(Vec3(0.0f), 3, Vec3(0.0f), false);
    // Eight frames in, the first text is still flying, so the two flights overlap.
    scene.Frames(FramesFor(0.5f));
    scene.ui->StartPointCollectAnim(Vec3(0.0f), 8, Vec3(0.0f), false);
    EXPECT_EQ(scene.ledger.Credits, (std::vector<int>{3, 8}));
    scene.Frames(FramesFor(1.5f));
    EXPECT_EQ(scene.ledger.Credits, (std::vector<int>{3, 8}));
    EXPECT_EQ(scene.TextAt("CollectedCoinsText").GetText(), "11");
}

TEST(RewardFlight, CreditsTheGameManagersPersistentData) {
    RewardTestScene scene;
    // A second persistent data elsewhere becomes the single instance; the coins still go to the
    // one on the game manager's object.
    uitest::CoinLedger elsewhere;
    // Has a ledger of its own, so a credit that went to the wrong instance would show up there.
    scene.world.CreateObject("Other").AddComponent<uitest::LedgerPersistentData>().Ledger =
        &elsewhere;
    scene.Frames(1);
    scene.ui->StartPointCollectAnim(Vec3(0.0f), 6, Vec3(0.0f), false);
    scene.Frames(FramesFor(1.0f));
    EXPECT_EQ(scene.ledger.Credits, std::vector<int>{6});
    EXPECT_TRUE(elsewhere.Credits.empty());
}

// The coins are saved when earned, so a game that closes, or a scene that goes, while they fly
// loses none of them.
TEST(RewardFlight, ATextThatNeverArrivesHasAlreadyPaid) {
    struct Case {
        const char* name;
        std::function<void(RewardTestScene&)> cut_short;
    };
    // The first case removes the parent of the flying texts and leaves the UI running; the second
    // removes everything at once.
    const Case cases[] = {
        {"texts destroyed", [](RewardTestScene& s) { s.world.Destroy(s.RewardFx()); }},
        {"whole world goes", [](RewardTestScene& s) { s.world.DestroyAllNow(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardTestScene scene;
        scene.Frames(1);
        scene.ui->StartPointCollectAnim(Vec3(0.0f), 4, Vec3(0.0f), false);
        scene.Frames(FramesFor(0.25f));
        c.cut_short(scene);
        // Runs well past the normal arrival to show that nothing left behind credits the amount
        // again.
        scene.Frames(FramesFor(2.0f));
        EXPECT_EQ(scene.ledger.Credits, std::vector<int>{4});
    }
}

// Without a text to fly, or with its parent hidden, the coins count at once rather than never.
TEST(RewardFlight, CoinsThatCannotFlyCountAtOnce) {
    struct Case {
        const char* name;
        std::function<void(RewardTestScene&)> break_it;
        const char* error;  // or null
    };
    // Clearing RewardText also keeps the very important call from flying, although its own
    // template is still assigned. A hidden UI object is an ordinary state and logs no error.
    const Case cases[] = {
        {"no template", [](RewardTestScene& s) { s.ui->RewardFlights.RewardText.Reset(); },
         "RewardText is not assigned!"},
        {"UI object hidden", [](RewardTestScene& s) { s.ui->GetSceneObject().SetActive(false); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardTestScene scene;
        scene.Frames(1);
        testsupport::LogCapture log;
        c.break_it(scene);
        scene.ui->StartPointCollectAnim(Vec3(0.0f), 9, Vec3(0.0f), true);
        scene.ui->StartPointCollectAnimVeryImportant(Vec3(0.0f), 2, Vec3(0.0f), 1.0f);
        EXPECT_EQ(scene.ledger.Credits, (std::vector<int>{9, 2}));
        EXPECT_EQ(scene.NewestText(), nullptr);
        EXPECT_EQ(scene.SoundsPlayed(), 0u);
        if (c.error) {
            // Two launches fail on the missing template, but the message appears once.
            EXPECT_EQ(log.Count(c.error), 1) << "reported once";
        } else {
            EXPECT_TRUE(log.Errors().empty());
        }
        // Showing the UI again must not wake a delayed flight that would pay a second time.
        scene.ui->GetSceneObject().SetActive(true);
        scene.Frames(FramesFor(2.0f));
        EXPECT_EQ(scene.ledger.Credits, (std::vector<int>{9, 2}));
    }
}

TEST(RewardFlight, TextsComeFromThePoolsCopiesAndNoneIsMadeWhileItHasOne) {
    RewardTestScene scene;
    auto& text_template = scene.ui->RewardFlights.RewardText->GetSceneObject();
    ASSERT_TRUE(scene.pool->CreatePool(&text_template, 2, false, 0));
    // A copy of the pool's list, since the launches below take the objects out of the list itself.
    std::vector<platform::Ref<SceneObject>> copies =
        scene.pool->ObjectsPool[text_template.GetInstanceId()];
    scene.Frames(1);
    // Counted after the pool has made its copies, so any object added from here on was made by a
    // launch.
    const std::size_t objects = scene.world.ObjectCount();

    scene.ui->StartPointCollectAnim(Vec3(0.0f), 1, Vec3(0.0f), false);
    scene.ui->StartPointCollectAnim(Vec3(0.0f), 2, Vec3(0.0f), false);
    EXPECT_EQ(scene.world.ObjectCount(), objects) << "no object made";
    EXPECT_TRUE(scene.pool->ObjectsPool[text_template.GetInstanceId()].empty());
    // The copies are handed out in list order: the first flight took copies[0], the second
    // copies[1].
    EXPECT_EQ(scene.NewestText(), copies[1].Get());
    EXPECT_TRUE(copies[0]->ActiveSelf());

    scene.Frames(FramesFor(1.0f));
    EXPECT_EQ(scene.ledger.Credits, (std::vector<int>{1, 2}));
    // The texts come back in the order of their launches, and go to DestroyedObjects.
    EXPECT_EQ(scene.pool->DestroyedObjects, copies) << "handed back without return";
}

}  // namespace
