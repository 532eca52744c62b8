/*
 * Runs the simulated ads network in a world of fixed frames and compares its callbacks, and in
 * places their game times, with what each setting should produce. NetworkScene puts the network on
 * an inactive object, so a test can change Settings before Wake starts it; Seconds then moves the
 * game on frame by frame. A show request reports nothing by itself: the callbacks come in later
 * frames and end up as text in Journal. The last test covers the settings override, which belongs
 * to the class and not to one network.
 */
#include "platform/sdk/ads/SimulatedAdsNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

namespace {

using platform::SimulatedAdsNetwork;
using FullScreenAd = SimulatedAdsNetwork::FullScreenAd;

// Writes down every callback as "<what> <id>" with the game time it came at.
class Journal : public platform::IRewardedVideoAdListener,
                public platform::IIntersitialAdListener,
                public platform::IBannerAdListener {
public:
    struct Entry {
        std::string What;
        double AtSec;
    };

    explicit Journal(const platform::World& world) : world_(world) {}

    // Leaves out the times, so texts and order can be compared exactly while times are checked
    // apart with a tolerance.
    std::vector<std::string> Whats() const {
        std::vector<std::string> whats;
        for (const Entry& e : entries) whats.push_back(e.What);
        return whats;
    }

    // The three kinds of ad write the same words, and the id tells them apart, as in "displayed
    // sim-rewarded-1".
    void OnRewardedVideoDisplayed(const std::string& id) override { Note("displayed " + id); }
    void OnRewardedVideoClicked(const std::string& id) override { Note("clicked " + id); }
    void OnRewardedVideoHidden(const std::string& id) override { Note("hidden " + id); }
    // The error number goes last, as in "failed sim-rewarded-1 3".
    void OnRewardedVideoFailedToDisplay(const std::string& id, int error) override {
        Note("failed " + id + " " + std::to_string(error));
    }
    void OnReceivedRewardFromRewardedAd(const std::string& id,
                                        platform::CRewardBase reward) override {
        Note("reward " + id + " " + std::to_string(reward.Amount) + " " + reward.Label);
    }
    void OnIntersitialAdDisplayed(const std::string& id) override { Note("displayed " + id); }
    void OnIntersitialAdClicked(const std::string& id) override { Note("clicked " + id); }
    void OnIntersitialAdHidden(const std::string& id) override { Note("hidden " + id); }
    void OnIntersitialAdFailedToDisplay(const std::string& id, int error) override {
        Note("failed " + id + " " + std::to_string(error));
    }
    void OnBannerAdDisplayed(const std::string& id) override { Note("displayed " + id); }
    void OnBannerAdClicked(const std::string& id) override { Note("clicked " + id); }
    void OnBannerAdHidden(const std::string& id) override { Note("hidden " + id); }
    void OnBannerAdFailedToDisplay(const std::string& id, int error) override {
        Note("failed " + id + " " + std::to_string(error));
    }

    std::vector<Entry> entries;

private:
    void Note(std::string what) {
        // Stamps the entry with game time, so the results do not depend on how fast the test runs.
        entries.push_back({std::move(what), world_.Time().TimeSinceStart()});
    }
    // Held by reference, so the world has to outlive the journal.
    const platform::World& world_;
};

// The network (without a view) with a journal for every kind of ad, in a world of 0.05 s frames,
// woken once the test has set its settings.
struct NetworkScene {
    NetworkScene() : world(testsupport::FixedFrames(0.05)), journal(world) {
        platform::SceneObject& object = world.CreateObject("Ads");
        // Switched off before the component is added, so the network does not start with the
        // default settings.
        object.SetActive(false);
        network = &object.AddComponent<SimulatedAdsNetwork>();
        // One journal listens to all three kinds, which puts their callbacks into a single order.
        // The network is given its address, so the scene must stay where it was built.
        network->RegisterRewaredVideoListener(&journal);
        network->RegisterIntersitialListener(&journal);
        network->RegisterBannerListener(&journal);
    }
    void Wake() { network->GetSceneObject().SetActive(true); }
    void Seconds(double s) {
        // Adding 0.5 before the cast rounds to the nearest frame. A quotient just under 18, as 0.9
        // / 0.05 could give, then still makes 18 frames and not 17.
        for (int i = 0, n = static_cast<int>(s / 0.05 + 0.5); i < n; ++i) world.Frame();
    }
    void ShowInterstitial() { network->ShowIntersitialAd({{1, "levelendintersitial"}}); }
    void ShowRewarded() { network->ShowRewardedVideo({{1, "coinmulitplierrv"}}); }

    // Comes before journal because members are set up in the order of their declaration, and the
    // journal's constructor takes the world.
    platform::World world;
    Journal journal;
    SimulatedAdsNetwork* network = nullptr;
};

TEST(SimulatedAdsNetwork, AdsLoadAfterTheDelayAndShowingOneUsesItUpUntilItIsOver) {
    // Declared before the scene, so the capture is still in place while the scene is torn down.
    testsupport::LogCapture quiet;
    NetworkScene scene;
    scene.network->Settings.LoadDelaySec = 1.0f;
    scene.Wake();
    // 0.9 s falls short of the one second delay and the 1.1 s reached below goes past it. Two
    // frames of room on either side keep the test from hanging on one exact frame.
    scene.Seconds(0.9);
    EXPECT_FALSE(scene.network->GetIsIntersitialVideoReady());
    EXPECT_FALSE(scene.network->GetIsRewardedVideoReady());
    EXPECT_FALSE(scene.network->GetIsBannerReady());
    scene.Seconds(0.2);
    EXPECT_TRUE(scene.network->GetIsIntersitialVideoReady());
    EXPECT_TRUE(scene.network->GetIsRewardedVideoReady());
    EXPECT_TRUE(scene.network->GetIsBannerReady());

    scene.ShowInterstitial();
    // Half a second is enough for the ad to appear, which takes about 0.25 s from the request.
    scene.Seconds(0.5);
    EXPECT_EQ(scene.network->GetFullScreenAd(), FullScreenAd::Interstitial);
    EXPECT_FALSE(scene.network->GetIsIntersitialVideoReady()) << "the shown ad is used up";
    // Far longer than the load delay, so an ad that is still not ready is not merely late.
    scene.Seconds(3.0);
    EXPECT_FALSE(scene.network->GetIsIntersitialVideoReady()) << "no reload while it shows";
    // 3.5 s after the request the button is not up yet and the call must change nothing. The two
    // seconds that follow bring it up.
    scene.network->CloseFullScreenAd();
    EXPECT_EQ(scene.network->GetFullScreenAd(), FullScreenAd::Interstitial)
        << "no closing before the close button shows";
    scene.Seconds(2.0);
    ASSERT_TRUE(scene.network->IsCloseButtonShown());
    scene.network->CloseFullScreenAd();
    EXPECT_EQ(scene.network->GetFullScreenAd(), FullScreenAd::None);
    // The delay for the next ad counts from the moment the last one was hidden.
    scene.Seconds(0.9);
    EXPECT_FALSE(scene.network->GetIsIntersitialVideoReady());
    scene.Seconds(0.2);
    EXPECT_TRUE(scene.network->GetIsIntersitialVideoReady()) << "reloaded after it was hidden";

    scene.ShowInterstitial();
    scene.Seconds(0.5);
    // One hidden line only, so the early attempt to close left no trace. The number in the id goes
    // up with the next ad.
    const std::vector<std::string> expected = {"displayed sim-interstitial-1",
                                               "hidden sim-interstitial-1",
                                               "displayed sim-interstitial-2"};
    EXPECT_EQ(scene.journal.Whats(), expected);
}

TEST(SimulatedAdsNetwork, ARewardedVideoPaysOnlyWhenWatchedToItsEnd) {
    struct Case {
        const char* name;
        platform::RewardedOutcome outcome;
        bool close_at_the_button;  // the player hits the close button as soon as it shows
        std::vector<std::string> expected;
        double hidden_at_sec;  // after the request
    };
    // Each time begins with the 0.25 s from request to display. A watched video pays after 15 s
    // and is hidden a second later, 16.25 s in all. One that is closed as soon as possible goes
    // after 5 s, 5.25 s in all, and pays nothing.
    const Case cases[] = {
        {"watched",
         platform::RewardedOutcome::Watched,
         false,
         {"displayed sim-rewarded-1", "reward sim-rewarded-1 5 coins", "hidden sim-rewarded-1"},
         0.25 + 15.0 + 1.0},
        {"skipped by the viewer",
         platform::RewardedOutcome::ClosedEarly,
         false,
         {"displayed sim-rewarded-1", "hidden sim-rewarded-1"},
         0.25 + 5.0},
        {"skipped by the player",
         platform::RewardedOutcome::Watched,
         true,
         {"displayed sim-rewarded-1", "hidden sim-rewarded-1"},
         0.25 + 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture quiet;
        NetworkScene scene;
        scene.network->Settings.Rewarded = c.outcome;
        scene.network->Settings.RewardAmount = 5;
        scene.Wake();
        // Gives the first ad time to load with the default delay.
        scene.Seconds(1.5);
        scene.ShowRewarded();
        // No frame has run since the request, so this is the exact time it was made.
        const double asked_sec = scene.world.Time().TimeSinceStart();
        scene.Seconds(0.5);
        ASSERT_EQ(scene.network->GetFullScreenAd(), FullScreenAd::RewardedVideo);
        // 400 frames of 0.05 s are 20 s, more than the longest case needs, so an ad that stays
        // open ends in a failed check and not in an endless loop.
        for (int frame = 0; frame < 20 * 20; ++frame) {
            scene.Seconds(0.05);
            // Looked at after every frame, so the player's close comes in the first frame that
            // shows the button.
            if (c.close_at_the_button && scene.network->IsCloseButtonShown()) {
                scene.network->CloseFullScreenAd();
            }
            if (scene.network->GetFullScreenAd() == FullScreenAd::None) break;
        }
        ASSERT_EQ(scene.journal.Whats(), c.expected);
        // Callbacks fall on frames, so a time may be off by one frame of 0.05 s; the rest allows
        // for rounding.
        EXPECT_NEAR(scene.journal.entries.back().AtSec - asked_sec, c.hidden_at_sec, 0.06);
        // Of the three cases only the watched one has three entries, with the reward in the
        // middle.
        if (c.expected.size() == 3) {
            EXPECT_NEAR(scene.journal.entries[1].AtSec - scene.journal.entries[0].AtSec, 15.0,
                        0.06);
        }
    }
}

TEST(SimulatedAdsNetwork, ScriptedOutcomesAndRequestsThatCannotBeServed) {
    struct Case {
        const char* name;
        float fill_rate;
        platform::InterstitialOutcome outcome;
        bool viewer_clicks;
        bool second_request_while_shown;
        std::vector<std::string> expected;
    };
    // In these rows a failure ends in 1 when no ad had loaded, 2 when another ad is on show and 3
    // when the display itself fails. With nothing loaded there is no ad to name, so the id reads
    // none.
    const Case cases[] = {
        {"nothing ever fills",
         0.0f,
         platform::InterstitialOutcome::Shown,
         false,
         false,
         {"failed none 1"}},
        {"the display fails",
         1.0f,
         platform::InterstitialOutcome::FailsToDisplay,
         false,
         false,
         {"failed sim-interstitial-1 3"}},
        {"the request is lost", 1.0f, platform::InterstitialOutcome::NeverShows, false, false, {}},
        {"the viewer clicks and closes",
         1.0f,
         platform::InterstitialOutcome::ClosedByViewer,
         true,
         false,
         {"displayed sim-interstitial-1", "clicked sim-interstitial-1",
          "hidden sim-interstitial-1"}},
        {"a second request while one shows",
         1.0f,
         platform::InterstitialOutcome::Shown,
         false,
         true,
         {"displayed sim-interstitial-1", "failed sim-interstitial-1 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture quiet;
        NetworkScene scene;
        scene.network->Settings.FillRate = c.fill_rate;
        scene.network->Settings.Interstitial = c.outcome;
        scene.network->Settings.ViewerClicks = c.viewer_clicks;
        scene.Wake();
        scene.Seconds(3.0);
        scene.ShowInterstitial();
        EXPECT_TRUE(scene.journal.entries.empty()) << "nothing is reported from inside a request";
        scene.Seconds(1.0);
        // A second after the first request its ad is on show, so this one has to be turned down
        // without disturbing it.
        if (c.second_request_while_shown) scene.ShowInterstitial();
        // Long enough for the viewer to close the ad where the outcome says so. With the outcome
        // Shown nobody closes it, which is why the last row has no hidden line.
        scene.Seconds(6.0);
        EXPECT_EQ(scene.journal.Whats(), c.expected);
    }
}

TEST(SimulatedAdsNetwork, TheFailedDisplayOfALoadedAdUsesItUpAndLoadsTheNext) {
    testsupport::LogCapture quiet;
    NetworkScene scene;
    scene.network->Settings.Rewarded = platform::RewardedOutcome::FailsToDisplay;
    scene.Wake();
    scene.Seconds(1.5);
    scene.ShowRewarded();
    scene.Seconds(0.5);
    // Half a second after the request the failed ad is gone and its successor is still loading; a
    // second later that one is ready.
    EXPECT_FALSE(scene.network->GetIsRewardedVideoReady());
    scene.Seconds(1.0);
    EXPECT_TRUE(scene.network->GetIsRewardedVideoReady());
    scene.ShowRewarded();
    scene.Seconds(0.5);
    // The second id shows that the next request got a new ad and not the failed one again.
    const std::vector<std::string> expected = {"failed sim-rewarded-1 3",
                                               "failed sim-rewarded-2 3"};
    EXPECT_EQ(scene.journal.Whats(), expected);
}

TEST(SimulatedAdsNetwork, ABannerShowsOnceAndRefreshesWithANewAd) {
    testsupport::LogCapture quiet;
    NetworkScene scene;
    scene.network->Settings.BannerRefreshSec = 10.0f;
    scene.Wake();
    // Asked for before any banner has loaded, so this request fails with "failed none 1".
    scene.network->ShowBannerAd({{1, "genericbanner"}});
    scene.Seconds(0.5);
    scene.Seconds(1.0);
    // 1.5 s after waking a banner has loaded, so this request is the one that shows it.
    scene.network->ShowBannerAd({{1, "genericbanner"}});
    scene.Seconds(1.0);
    scene.network->ShowBannerAd({{1, "genericbanner"}});  // one is on show: nothing new
    // Brings the time since the first banner to about 12.5 s: past the refresh at 11 s and well
    // short of another one.
    scene.Seconds(11.5);
    EXPECT_TRUE(scene.network->IsBannerShown());
    const std::vector<std::string> expected = {"failed none 1", "displayed sim-banner-1",
                                               "displayed sim-banner-2"};
    ASSERT_EQ(scene.journal.Whats(), expected);
    // The refresh comes ten seconds after the first ad, once the next has loaded (a second).
    EXPECT_NEAR(scene.journal.entries[2].AtSec - scene.journal.entries[1].AtSec, 11.0, 0.06);
}

TEST(SimulatedAdsNetwork, TheCommandLineOverrideNamesWhatIsWrong) {
    struct Case {
        const char* json;
        const char* error_part;  // empty: accepted
    };
    // A misspelt key is refused here, whereas in a scene file it gives a warning and the load goes
    // on.
    const Case cases[] = {
        {R"({"FillRate": 0.5, "RewardedOutcome": "NeverShows"})", ""},
        {R"({"FillRate": 2})", "FillRate: must lie in [0, 1]"},
        {R"({"RewardedOutcome": "Sometimes"})", "unknown value 'Sometimes'"},
        {R"({"FilRate": 0.5})", "FilRate"},
        {R"([1, 2])", "a JSON object of settings"},
        {R"({"FillRate": )", "line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        testsupport::LogCapture quiet;
        std::string error;
        const bool accepted = SimulatedAdsNetwork::UseSettingsOverride(c.json, error);
        EXPECT_EQ(accepted, std::string(c.error_part).empty()) << error;
        // An accepted row has an empty part, which is found in any text, so for those rows this
        // check says nothing and the one above decides.
        EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
    }
    std::string error;
    // The accepted first row would otherwise stay in force for networks made by later tests in the
    // same process.
    EXPECT_TRUE(SimulatedAdsNetwork::UseSettingsOverride("", error));  // dropped again
}

}  // namespace
