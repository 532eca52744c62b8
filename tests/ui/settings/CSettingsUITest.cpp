/*
 * Wires a settings panel to real toggles, a preference store and the services it controls, then
 * works the toggles or calls the handlers and reads back the captions, the stored keys and the
 * service state. Changing a toggle runs its listener, which calls the handler on CSettingsUI,
 * which writes the store and updates the service. The store, the audio pause and several instances
 * are global, so the fixture sets them up before the scene exists and clears them after each test.
 */
#include "ui/settings/CSettingsUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/scene/World.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progression/CUserPersistentData.h"
#include "services/ads/CAdsManager.h"
#include "services/analytics/CAnalyticsManager.h"
#include "services/haptics/CVibrationManager.h"
#include "services/review/CAppReview.h"
#include "support/LogCapture.h"

namespace {

using platform::SceneObject;
using platform::Toggle;
using platform::World;

// Keeps the reported screen visits in call order, so a test can check both their content and their
// number.
class VisitLog : public CAnalyticsManager {
public:
    std::vector<std::pair<std::string, std::string>> Visits;
    void LogScreenVisit(const std::string& screen, const std::string& from_screen) override {
        Visits.emplace_back(screen, from_screen);
    }
};

// Counts the requests in place of asking for a review.
class ReviewLog : public CAppReview {
public:
    int Asked = 0;
    void AskForReview() override { ++Asked; }
};

// A level's services and a settings panel wired as the game's content wires it: the toggles'
// changes run the handlers. `stored` is in the preference store before the scene is made.
class SettingsPanel : public testing::Test {
protected:
    // The store has to be current before Make builds the components, which read their saved state
    // from it.
    SettingsPanel() { platform::PrefStore::SetCurrent(&prefs); }
    // The body runs before the members are destroyed, so the global pointer is cleared while prefs
    // still exists. The static flag, the pause and the instances would otherwise carry over into
    // the next test of the same process.
    ~SettingsPanel() override {
        platform::PrefStore::SetCurrent(nullptr);
        platform::AudioListener::SetPause(false);
        CSettingsUI::ForceDeveloperButtons = false;
        CSettingsUI::Instance.Reset();
        CAppReview::Instance.Reset();
        CAnalyticsManager::AnalyticsManagerInstance.Reset();
    }

    // Builds the scene; call it once per test, after setting anything that must be in place
    // earlier, such as a log capture. It ends with one frame, so the panel already shows the
    // stored state on return.
    void Make(std::vector<std::pair<std::string, int>> stored = {}, bool audio_paused = false) {
        // Marks the game as launched before. It is written ahead of the stored entries, so a test
        // can override it.
        prefs.SetInt("IsInit", 1);
        for (const auto& [key, value] : stored) prefs.SetInt(key, value);
        platform::AudioListener::SetPause(audio_paused);
        {
            // Holds back the awakening until the block ends, when every reference below has been
            // assigned.
            World::AwakeSuspension suspension(world);
            SceneObject& app = world.CreateObject("App");
            data = &app.AddComponent<CUserPersistentData>();
            vibration = &app.AddComponent<CVibrationManager>();
            vibration->VibrationOff = prefs.GetInt("VibrationOff") == 1;
            ads = &app.AddComponent<CAdsManager>();
            visits = &app.AddComponent<VisitLog>();
            review = &app.AddComponent<ReviewLog>();

            SceneObject& holder = world.CreateObject("Settings");
            settings = &holder.AddComponent<CSettingsUI>();
            panel = &world.CreateObject("SettingsPanel", &holder);
            panel->SetActive(false);
            settings->SettingsUI = panel;
            // The lambdas reach the panel through the fixture's pointer, so settings has to be set
            // before a toggle changes.
            sound = &AddToggle("SoundRow", [this] { settings->SoundToggle(); });
            vibrate = &AddToggle("VibrationRow", [this] { settings->VibrationToggle(); });
            ads_toggle = &AddToggle("AdsRow", [this] { settings->AdsToggleButton(); });
            rate = &AddToggle("RateRow", [this] { settings->ReviewApp(); });
            // The listener is already attached, so a plain SetIsOn could run ReviewApp while the
            // panel is still being wired.
            rate->SetIsOnWithoutNotify(false);
            settings->SoundToggleButton = sound;
            settings->VibrationToggleButton = vibrate;
            settings->AdsToggle = ads_toggle;
            settings->RateMyApp = rate;
            settings->SoundButtonText =
                &world.CreateObject("SoundLabel", panel).AddComponent<platform::Text>();
            settings->VibrationButtonText =
                &world.CreateObject("VibrationLabel", panel).AddComponent<platform::Text>();
            developer = &world.CreateObject("DeveloperButtons", panel);
            settings->DeveloperButtons = developer;
        }
        world.Frame();
    }

    Toggle& AddToggle(const std::string& name, std::function<void()> handler) {
        Toggle& toggle = world.CreateObject(name, panel).AddComponent<Toggle>();
        // The new value is dropped: the handlers take no argument and look up what they need
        // themselves.
        toggle.OnValueChanged().AddListener([handler](bool) { handler(); });
        return toggle;
    }

    // A missing key gives -1, which keeps it apart from a stored 0.
    int Stored(const std::string& key) const { return prefs.GetInt(key, -1); }
    std::string SoundCaption() const { return settings->SoundButtonText->GetText(); }
    std::string VibrationCaption() const { return settings->VibrationButtonText->GetText(); }

    // Declared before the world, so it is destroyed after it and outlives the components.
    platform::PrefStore prefs;
    World world;
    CUserPersistentData* data = nullptr;
    CVibrationManager* vibration = nullptr;
    CAdsManager* ads = nullptr;
    VisitLog* visits = nullptr;
    ReviewLog* review = nullptr;
    CSettingsUI* settings = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* developer = nullptr;
    Toggle* sound = nullptr;
    Toggle* vibrate = nullptr;
    Toggle* ads_toggle = nullptr;
    Toggle* rate = nullptr;
};

TEST_F(SettingsPanel, AStartMutedBySoundFxZeroShowsOffAndSwitchingOnResumesAndStores) {
    Make({{"SoundFx", 0}}, /*audio_paused=*/true);
    EXPECT_FALSE(sound->IsOn());
    EXPECT_EQ(SoundCaption(), "Sound Off");
    EXPECT_EQ(Stored("SoundFx"), 0) << "showing the stored state stores nothing";

    // Notifies the listener, so this one call has to resume the audio, store the key and change
    // the caption.
    sound->SetIsOn(true);
    EXPECT_FALSE(platform::AudioListener::IsPaused());
    EXPECT_EQ(Stored("SoundFx"), 1);
    EXPECT_EQ(SoundCaption(), "Sound On");

    sound->SetIsOn(false);
    EXPECT_TRUE(platform::AudioListener::IsPaused());
    EXPECT_EQ(Stored("SoundFx"), 0);
    EXPECT_EQ(SoundCaption(), "Sound Off");
}

TEST_F(SettingsPanel, VibrationOffIsStoredShownAndGivenToTheVibrationManager) {
    Make();
    EXPECT_TRUE(vibrate->IsOn());
    EXPECT_EQ(VibrationCaption(), "Vibrations On");

    // The key has the opposite sense of the toggle: switched off stores 1, switched on stores 0.
    vibrate->SetIsOn(false);
    EXPECT_EQ(Stored("VibrationOff"), 1);
    EXPECT_TRUE(vibration->VibrationOff);
    EXPECT_EQ(VibrationCaption(), "Vibrations Off");

    vibrate->SetIsOn(true);
    EXPECT_EQ(Stored("VibrationOff"), 0);
    EXPECT_FALSE(vibration->VibrationOff);
    EXPECT_EQ(VibrationCaption(), "Vibrations On");
}

TEST_F(SettingsPanel, TheStoredStateIsShownWithoutRunningTheHandlers) {
    // "AdsOff" flips on every run of its handler, so a start that ran it would turn ads back on.
    Make({{"VibrationOff", 1}, {"AdsOff", 1}});
    // Both keys at 1 show as off. Had the ads handler run during the start, "AdsOff" would now be
    // 0.
    EXPECT_FALSE(vibrate->IsOn());
    EXPECT_FALSE(ads_toggle->IsOn());
    EXPECT_EQ(Stored("AdsOff"), 1);
    EXPECT_EQ(Stored("VibrationOff"), 1);
    EXPECT_TRUE(sound->IsOn()) << "audio plays";
}

TEST_F(SettingsPanel, TheAdsHandlerFlipsTheStoredFlagWhateverTheToggleShows) {
    Make();
    ASSERT_TRUE(ads->AdsEnabled);
    // Called directly, not through the toggle, so the toggle stays on while the stored flag goes
    // from 0 to 1 and back.
    settings->AdsToggleButton();
    EXPECT_EQ(Stored("AdsOff"), 1);
    EXPECT_FALSE(ads->AdsEnabled);
    EXPECT_TRUE(ads_toggle->IsOn()) << "the toggle is not consulted, nor changed";
    settings->AdsToggleButton();
    EXPECT_EQ(Stored("AdsOff"), 0);
    EXPECT_TRUE(ads->AdsEnabled);

    // A missing key reads as 0: the first press turns ads off.
    prefs.DeleteKey("AdsOff");
    settings->AdsToggleButton();
    EXPECT_EQ(Stored("AdsOff"), 1);
}

TEST_F(SettingsPanel, OpeningReportsTheVisitAndClosingHides) {
    Make();
    settings->ShowHideSettingsUI(true);
    EXPECT_TRUE(panel->ActiveSelf());
    settings->ShowHideSettingsUI(false);
    EXPECT_FALSE(panel->ActiveSelf());
    const std::vector<std::pair<std::string, std::string>> once = {{"settings", "main"}};
    // A single entry after opening and closing: the visit is reported on opening, and hiding
    // reports nothing.
    EXPECT_EQ(visits->Visits, once);
}

TEST_F(SettingsPanel, TheReviewIsAskedOnlyWithRateMyAppOn) {
    Make();
    settings->ReviewApp();
    EXPECT_EQ(review->Asked, 0);
    // The toggle is already on when its listener runs, so the handler passes its own check and
    // asks at once.
    rate->SetIsOn(true);  // bound to ReviewApp
    EXPECT_EQ(review->Asked, 1);
}

TEST_F(SettingsPanel, DeveloperButtonsChangeTheCoinsAndTheyAreSaved) {
    Make({{"TotalCoins", 250}});
    ASSERT_EQ(data->GetTotalCoins(), 250);
    settings->AddCoins(1000);
    EXPECT_EQ(data->GetTotalCoins(), 1250);
    EXPECT_EQ(Stored("TotalCoins"), 1250);
    settings->ResetCoins();
    EXPECT_EQ(data->GetTotalCoins(), 0);
    EXPECT_EQ(Stored("TotalCoins"), 0);

    // Gives ResetProgress some coins to clear, since the reset above has left the total at 0.
    settings->AddCoins(40);
    settings->ResetProgress();
    EXPECT_EQ(data->GetTotalCoins(), 0);
    // The key is kept and set to 0, unlike with DeleteAllKeys, which removes it.
    EXPECT_EQ(Stored("IsInit"), 0) << "the next launch is a first launch";
}

TEST_F(SettingsPanel, DeletingAllKeysAlsoForgetsTheFirstLaunch) {
    Make({{"SoundFx", 1}, {"TotalCoins", 5}});
    settings->DeleteAllKeys();
    EXPECT_TRUE(prefs.Values().empty());
    EXPECT_FALSE(prefs.HasKey("IsInit"));
}

// Either source is enough to show the buttons. This test builds its own small worlds and does not
// use Make.
TEST_F(SettingsPanel, DeveloperButtonsShowOnlyWhenTheSceneOrTheCommandLineAsks) {
    struct Case {
        bool scene;
        bool command_line;
        bool shown;
    };
    for (const Case c :
         {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.scene) + std::to_string(c.command_line));
        World world_of_case;
        // Static and read at the start of the scene, so it is set before the component exists; the
        // fixture's destructor turns it off again.
        CSettingsUI::ForceDeveloperButtons = c.command_line;
        SceneObject* buttons = nullptr;
        {
            World::AwakeSuspension suspension(world_of_case);
            auto& ui = world_of_case.CreateObject("Settings").AddComponent<CSettingsUI>();
            buttons = &world_of_case.CreateObject("DeveloperButtons");
            ui.DeveloperButtons = buttons;
            // Set while awakening is held back, so the component starts with the value of this
            // case.
            ui.ShowDeveloperButtons = c.scene;
        }
        world_of_case.Frame();
        EXPECT_EQ(buttons->ActiveSelf(), c.shown);
    }
}

TEST_F(SettingsPanel, AMissingPanelIsNamed) {
    testsupport::LogCapture log;
    Make();
    // Clears the reference alone; the panel object itself still exists in the world.
    settings->SettingsUI.Reset();
    settings->ShowHideSettingsUI(true);
    EXPECT_TRUE(log.Contains("CSettingsUI: SettingsUI is not assigned!"));
    // Without a panel nothing opens, so no visit is reported either.
    EXPECT_TRUE(visits->Visits.empty());
}

}  // namespace
