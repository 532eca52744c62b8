// The ads through the whole game: the shipped start-up scene's ads manager and simulated
// network, the application's state machine waiting for them, and the player's taps on the ad
// overlay, frame by frame with a fixed frame time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/CAppBase.h"
#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "app/subjects/IObserver.h"
#include "platform/sdk/ads/SimulatedAdsNetwork.h"
#include "platform/storage/PrefStore.h"
#include "progression/CUserPersistentData.h"
#include "scenarios/GameSession.h"
#include "services/ads/CAdsManager.h"
#include "support/LogCapture.h"

using scenario::ContentCopy;
using scenario::GameSession;
using Network = platform::SimulatedAdsNetwork;

namespace {

// Turns game time into a number of frames, cutting off any fraction. The run helpers count in
// frames, so a bare number passed to them means frames, not seconds.
constexpr int Seconds(double s) { return static_cast<int>(s / GameSession::FrameSeconds); }

// These look the instance up on every call and don't check it, so they need a running session.
// Keeping the reference would not do, as a test may run one session after another.
CAppBase& App() { return *CAppBase::Instance.Get(); }
Network& Ads() { return *Network::Instance.Get(); }
int TotalCoins() { return CUserPersistentData::Instance.Get()->GetTotalCoins(); }

bool Seen(const std::vector<EAppState>& seen, EAppState state) {
    return std::find(seen.begin(), seen.end(), state) != seen.end();
}

// Every ads-status notification from its making on (the subjects are made in the first frame),
// as "<type> <status> <placement>" with the numbers of each.
class StatusJournal : public IObserver {
public:
    StatusJournal() { CSOA::Subscribe(CGameSubjects::AdsStatus, this, false); }
    ~StatusJournal() override { CSOA::Unsubscribe(CGameSubjects::AdsStatus, this); }
    // The subject knows the observer by its address, and only the default constructor subscribes,
    // so a copy would hear nothing.
    StatusJournal(const StatusJournal&) = delete;
    StatusJournal& operator=(const StatusJournal&) = delete;

    void UpdateObserver(CObserverArgs* obj) override {
        const auto* args = dynamic_cast<const CAdsObserverArgs*>(obj);
        if (!args) return;
        entries.push_back(std::to_string(static_cast<int>(args->AdType)) + " " +
                          std::to_string(static_cast<int>(args->AdsDeliveryStatus)) + " " +
                          std::to_string(static_cast<int>(args->PlacementId)));
        // The reward amount is noted only on delivery, so the number of rewards is also the number
        // of deliveries.
        if (args->AdsDeliveryStatus == EAdsDeliveryStatus::SuccessfullyDelivered) {
            rewards.push_back(args->RewardBase.Amount);
        }
    }
    // The entries of one kind of ad.
    std::vector<std::string> Of(EAdType type) const {
        // The space ends the number: without it, type 1 would also match entries of a type 10.
        const std::string prefix = std::to_string(static_cast<int>(type)) + " ";
        std::vector<std::string> of;
        for (const std::string& e : entries) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            if (e.rfind(prefix, 0) == 0) of.push_back(e);
        }
        return of;
    }

    std::vector<std::string> entries;
    std::vector<int> rewards;
};

// "<type> <status> <placement>" for the journal's comparisons.
std::string Status(EAdType type, EAdsDeliveryStatus status, EPlacementId placement) {
    // Must keep the format that the journal writes in UpdateObserver, or no comparison would
    // match.
    return std::to_string(static_cast<int>(type)) + " " + std::to_string(static_cast<int>(status)) +
           " " + std::to_string(static_cast<int>(placement));
}

// The first level pays `coins`; every level of the list is the stand-in, which wins 3 s in.
void FirstLevelPays(const ContentCopy& content, int coins) {
    // Has to be written before the session that plays it is made.
    content.Write("scenes/Level01.json",
                  R"({ "name": "Level01", "objects": [ { "template": "LevelScene" },
        { "template": "StandInLevel", "name": "Level 1",
          "components": { "CStandInLevelProcessor": { "CoinsAtWin": )" +
                      std::to_string(coins) + " } } } ] }");
}

CommandLineOptions WithAds(const std::string& json) {
    CommandLineOptions options;
    options.Ads = json;
    return options;
}

// From the launch to the end of the first level's play (the game has ended).
void PlayTheFirstLevel(GameSession& game) {
    // A failed assertion leaves only this helper; the test that called it goes on with its next
    // line.
    ASSERT_EQ(game.StartError(), "");
    // May be called with the main menu already reached, as some tests do to look at the start-up
    // first.
    ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered, Seconds(6)));
    game.Tap();
    ASSERT_TRUE(game.RunUntilState(EAppState::WaitLevelFinish, Seconds(1)));
    // Waits for the state to be left rather than for a certain next one, because the next one
    // depends on whether ads are on.
    ASSERT_TRUE(
        game.RunUntil([] { return App().AppState != EAppState::WaitLevelFinish; }, Seconds(10)));
}

class AdsScenario : public ::testing::Test {
protected:
    testsupport::LogCapture log_;
    ContentCopy content_;
};

TEST_F(AdsScenario, TheLevelEndInterstitialCoversTheGameUntilItsCloseButtonIsHit) {
    GameSession game(content_, WithAds(""));  // the shipped settings: the player closes it
    PlayTheFirstLevel(game);
    ASSERT_TRUE(game.RunUntilState(EAppState::WaitLevelFinishAdClose, Seconds(3)));
    // Made once the game is running, since the subjects must exist, and before the ad is up, so
    // that its display is noted too.
    StatusJournal journal;
    ASSERT_TRUE(game.RunUntil([] { return Ads().GetFullScreenAd() != Network::FullScreenAd::None; },
                              Seconds(1)));
    EXPECT_EQ(Ads().GetFullScreenAd(), Network::FullScreenAd::Interstitial);

    // A tap on the ad itself is a click, and the game under it hears nothing of it.
    game.Tap();
    // The button must still be missing after 4.5 s and be there within another 0.6 s, which
    // brackets the five seconds.
    game.Frames(Seconds(4.5));
    EXPECT_FALSE(Ads().IsCloseButtonShown()) << "five seconds before it may be closed";
    EXPECT_EQ(App().AppState, EAppState::WaitLevelFinishAdClose);
    ASSERT_TRUE(game.RunUntil([] { return Ads().IsCloseButtonShown(); }, Seconds(0.6)));

    // The centre is dereferenced unchecked; the assertion above makes sure the button is shown
    // first.
    game.Tap(*Ads().CloseButtonCentre());
    // Five frames, not seconds: closing the ad lets the game go on almost at once.
    ASSERT_TRUE(game.RunUntilState(EAppState::Wait, 5));
    EXPECT_EQ(Ads().GetFullScreenAd(), Network::FullScreenAd::None);
    const std::vector<std::string> expected = {
        Status(EAdType::Intersitial, EAdsDeliveryStatus::Displayed,
               EPlacementId::LevelEndIntersitial),
        Status(EAdType::Intersitial, EAdsDeliveryStatus::Clicked,
               EPlacementId::LevelEndIntersitial),
        Status(EAdType::Intersitial, EAdsDeliveryStatus::Hidden,
               EPlacementId::LevelEndIntersitial)};
    // Comparing whole lists checks order and number as well: the tap on the close button must not
    // add a second click.
    EXPECT_EQ(journal.Of(EAdType::Intersitial), expected);
}

TEST_F(AdsScenario, AnInterstitialThatIsNeverClosedHoldsTheResultBack) {
    GameSession game(content_, WithAds(""));
    PlayTheFirstLevel(game);
    ASSERT_TRUE(game.RunUntilState(EAppState::WaitLevelFinishAdClose, Seconds(3)));
    // Far beyond the time at which the button appears, so an ad that closed by itself would be
    // noticed.
    game.Frames(Seconds(30));
    EXPECT_EQ(App().AppState, EAppState::WaitLevelFinishAdClose);
    EXPECT_TRUE(Ads().IsCloseButtonShown());
}

TEST_F(AdsScenario, WithoutAdsToShowTheLoadingScreenTimesOutAndTheResultComesAtOnce) {
    GameSession game(content_, WithAds(R"({"FillRate": 0})"));
    ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered, Seconds(6)));
    StatusJournal journal;
    // Together with the limit above, this puts the menu between five and six seconds after the
    // start.
    EXPECT_GE(game.World().Time().TimeSinceStart(), 5.0f) << "the loading screen's whole wait";
    PlayTheFirstLevel(game);
    ASSERT_TRUE(game.RunUntilState(EAppState::Wait, Seconds(4)));
    // The game has already moved on, so the record of states is asked: it did look for an ad, but
    // never waited for one to close.
    EXPECT_TRUE(Seen(game.StatesSeen(), EAppState::WaitLevelFinishAd));
    EXPECT_FALSE(Seen(game.StatesSeen(), EAppState::WaitLevelFinishAdClose));
    // The request is made whatever the answer, and the network says it had nothing.
    game.Frames(Seconds(0.5));
    const std::vector<std::string> expected = {Status(
        EAdType::Intersitial, EAdsDeliveryStatus::Failed, EPlacementId::LevelEndIntersitial)};
    EXPECT_EQ(journal.Of(EAdType::Intersitial), expected);
    EXPECT_FALSE(Ads().IsBannerShown());
}

TEST_F(AdsScenario, TheCoinMultiplierVideoTriplesTheCoinsOnlyWhenWatched) {
    constexpr EPlacementId Video = EPlacementId::CoinMultiplierRewardedVideo;
    struct Case {
        const char* name;
        const char* outcome;
        EAppState reached;
        int coins;
        std::vector<std::string> statuses;
    };
    // The level pays 3. A watched video adds twice that, 3 + 2 * 3 = 9, and the other outcomes
    // leave 3. A video that never shows sends no status at all, so there the game has to give up
    // by its own timeout.
    const Case cases[] = {
        {"watched",
         "Watched",
         EAppState::RewardedAdDeliverRewardedCoins,
         9,
         {Status(EAdType::RewardedVideo, EAdsDeliveryStatus::Displayed, Video),
          Status(EAdType::RewardedVideo, EAdsDeliveryStatus::SuccessfullyDelivered, Video),
          Status(EAdType::RewardedVideo, EAdsDeliveryStatus::Hidden, Video)}},
        {"fails to display",
         "FailsToDisplay",
         EAppState::RewardedAdFailed,
         3,
         {Status(EAdType::RewardedVideo, EAdsDeliveryStatus::Failed, Video)}},
        {"never shows", "NeverShows", EAppState::RewardedAdShowUpTimeout, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentCopy content;
        FirstLevelPays(content, 3);
        // The interstitial closes without a tap here, so the level's result comes up unaided and
        // only the video's outcome varies between cases.
        GameSession game(content, WithAds(std::string(R"({"InterstitialOutcome": "ClosedByViewer",
                                                          "RewardedOutcome": ")") +
                                          c.outcome + "\"}"));
        PlayTheFirstLevel(game);
        ASSERT_TRUE(game.RunUntilState(EAppState::Wait, Seconds(12)));
        game.Frames(Seconds(1.5));
        // The exact amount also shows that no coins were carried over from the case before.
        ASSERT_EQ(TotalCoins(), 3);
        StatusJournal journal;

        App().OnNextLevelWithWithMultipliedCoinClicked();
        // The limit is wide enough for the timeout of the video that never shows.
        ASSERT_TRUE(game.RunUntilState(c.reached, Seconds(20)));
        game.Frames(Seconds(2));
        EXPECT_EQ(TotalCoins(), c.coins);
        game.Frames(Seconds(5));
        // Looks again five seconds later, when a second payment would have changed the total.
        EXPECT_EQ(TotalCoins(), c.coins) << "paid once";
        EXPECT_EQ(journal.Of(EAdType::RewardedVideo), c.statuses);
        if (c.coins == 9) {
            // The network's reward amount is 1 while the player gained 6, so the payment follows
            // the level's coins and not that amount.
            EXPECT_EQ(journal.rewards, std::vector<int>{1}) << "the network's reward, unchanged";
            EXPECT_EQ(game.ActiveScene(), "Level02") << "on to the next level";
        }
    }
}

TEST_F(AdsScenario, AdsSwitchedOffAskTheNetworkForNothing) {
    {
        // This session exists only to store the setting. The braces end it before the next one
        // starts, which then finds the setting at launch.
        GameSession game(content_);
        ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered, Seconds(6)));
        platform::Prefs().SetInt("AdsOff", 1);  // what the settings panel stores
        game.Frames(1);
    }
    // The same ad settings as in the test that does get an interstitial, so the silence below
    // comes from the switch alone.
    GameSession game(content_, WithAds(""));
    ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered, Seconds(6)));
    StatusJournal journal;
    PlayTheFirstLevel(game);
    EXPECT_FALSE(CAdsManager::Instance->AdsEnabled);
    // One second is enough because no ad is waited for between the level's end and its result.
    ASSERT_TRUE(game.RunUntilState(EAppState::Wait, Seconds(1)));
    EXPECT_FALSE(Seen(game.StatesSeen(), EAppState::WaitLevelFinishAd));
    game.Frames(Seconds(1.5));
    // With ads off, asking for multiplied coins goes straight to the next level, without a video.
    App().OnNextLevelWithWithMultipliedCoinClicked();
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveScene() == "Level02"; }, Seconds(1)));
    EXPECT_EQ(TotalCoins(), 10) << "no multiplied coins";
    // Gives a late banner or full-screen ad time to turn up before the checks.
    game.Frames(Seconds(3));
    EXPECT_FALSE(Ads().IsBannerShown());
    EXPECT_EQ(Ads().GetFullScreenAd(), Network::FullScreenAd::None);
    // Looks at the whole journal rather than one kind of ad, so a notification of any type would
    // fail it, even a failed request.
    EXPECT_TRUE(journal.entries.empty());
}

}  // namespace
