// The bot plays through the game's real buttons: its taps go through the pointer and the UI's
// event system to the menu's play area and settings button, the settings panel's toggles and
// close button, the win panel's NEXT or "Win 3X" and the fail panel's RESTART and SKIP. The
// settings it changes outlast the session, and the report's coin totals add up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "main/Application.h"
#include "main/autoplay/AutoplayBot.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "scenarios/GameSession.h"
#include "services/ads/CAdsManager.h"
#include "services/haptics/CVibrationManager.h"
#include "support/LogCapture.h"
#include "ui/CGameplayUIBase.h"
#include "ui/settings/CSettingsUI.h"

namespace {

using platform::SceneObject;
using scenario::ContentCopy;
using scenario::GameSession;

std::string Entry(const char* name) { return std::string("{\"SceneName\": \"") + name + "\"}"; }

// Counts the clicks that reach each button of the scene's UI, hooking every new scene's.
class ClickCounter {
public:
    std::map<std::string, int> Clicks;

    void Watch() {
        CGameplayUIBase* ui = CGameplayUIBase::Instance.Get();
        if (!ui || ui == hooked_.Get()) return;
        hooked_ = platform::Ref<CGameplayUIBase>(ui);
        Hook(Below(ui->MainMenuPanel.Get(), "TapToPlay"), "play");
        Hook(Below(ui->MainMenuPanel.Get(), "SettingsButton"), "settings");
        Hook(Below(ui->PanalGameEndWithSuccess.Get(), "NextButton"), "next");
        Hook(Below(ui->PanalGameEndWithSuccess.Get(), "MultiplyButton"), "multiply");
        Hook(Below(ui->PanalGameEndWithFail.Get(), "RestartButton"), "restart");
        Hook(ui->SkipButton.Get(), "skip");
        if (CSettingsUI* settings = CSettingsUI::Instance.Get()) {
            Hook(Below(settings->SettingsUI.Get(), "Card/CloseButton"), "close");
            HookToggle(settings->SoundToggleButton.Get(), "sound");
            HookToggle(settings->VibrationToggleButton.Get(), "vibration");
            HookToggle(settings->AdsToggle.Get(), "ads");
        }
    }

private:
    static SceneObject* Below(const SceneObject* holder, const char* path) {
        return holder ? holder->FindChild(path) : nullptr;
    }
    void Hook(SceneObject* object, const std::string& name) {
        platform::Button* button = object ? object->GetComponent<platform::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << name;
        button->OnClick().AddListener([this, name] { ++Clicks[name]; });
    }
    void HookToggle(platform::Toggle* toggle, const std::string& name) {
        ASSERT_NE(toggle, nullptr) << name;
        toggle->OnValueChanged().AddListener([this, name](bool) { ++Clicks[name]; });
    }

    platform::Ref<CGameplayUIBase> hooked_;
};

// Runs the bot to the end of its levels, counting the clicks on the way.
void PlayOut(GameSession& game, ClickCounter& clicks, int max_frames = 60 * 120) {
    ASSERT_EQ(game.StartError(), "");
    const bool finished = game.RunUntil(
        [&] {
            clicks.Watch();
            return game.App().Bot()->Finished();
        },
        max_frames);
    ASSERT_TRUE(finished) << "the bot did not get through its levels";
}

class BotButtons : public testing::Test {
protected:
    ~BotButtons() override { platform::AudioListener::SetPause(false); }
    testsupport::LogCapture log_;
};

TEST_F(BotButtons, MenuSettingsAndNextAreTappedAndTheCoinTotalsAreTheRunningSum) {
    ContentCopy content;
    content.SetSceneList({Entry("Level01"), Entry("Level02"), Entry("Level03")}, false);
    CommandLineOptions options = content.BotOptions(3);
    options.BotSettings = true;
    ClickCounter clicks;
    {
        GameSession game(content, options);
        PlayOut(game, clicks);
        const std::map<std::string, int> expected = {
            {"settings", 1}, {"sound", 1}, {"vibration", 1}, {"ads", 1},
            {"close", 1},    {"play", 3},  {"next", 2}};
        EXPECT_EQ(clicks.Clicks, expected) << "the last result is left as it is";

        // Each level's coins land on the saved total before the next one starts.
        const auto& levels = game.App().Bot()->Report().Levels;
        ASSERT_EQ(levels.size(), 3u);
        int sum = 0;
        for (const auto& level : levels) {
            EXPECT_EQ(level.CoinsLevel, 10) << level.LevelText;
            sum += level.CoinsLevel;
            EXPECT_EQ(level.TotalCoinsAfter, sum) << level.LevelText;
        }
    }

    // The next launch starts with what the panel stored: muted, without vibration or ads, and
    // the panel shows it so.
    GameSession again(content);
    ASSERT_EQ(again.StartError(), "");
    ASSERT_TRUE(again.RunUntilState(EAppState::MainMenuEntered));
    EXPECT_TRUE(platform::AudioListener::IsPaused());
    ASSERT_TRUE(CVibrationManager::Instance);
    EXPECT_TRUE(CVibrationManager::Instance->VibrationOff);
    const CSettingsUI* settings = CSettingsUI::Instance.Get();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->SoundToggleButton->IsOn());
    EXPECT_FALSE(settings->VibrationToggleButton->IsOn());
    EXPECT_FALSE(settings->AdsToggle->IsOn());
    EXPECT_EQ(settings->SoundButtonText->GetText(), "Sound Off");
    EXPECT_EQ(settings->VibrationButtonText->GetText(), "Vibrations Off");
}

TEST_F(BotButtons, TheWin3XOfferTriplesEachLevelsCoinsOnce) {
    ContentCopy content;
    // The start-up scene's ads manager and its simulated network, as shipped.
    content.SetSceneList({Entry("Level01"), Entry("Level02"), Entry("Level03")}, false,
                         R"({ "name": "Ads",
        "components": { "CAdsManager": { "UseValueStoreAdsEnabled": true,
            "AdsProviders": ["./Network"], "ActiveAdsProviderIndex": 0 } },
        "children": [ { "name": "Network",
            "components": { "SimulatedAdsNetwork": { "View": "./Overlay" } },
            "children": [ { "name": "Overlay", "template": "AdOverlay" } ] } ] })");
    CommandLineOptions options = content.BotOptions(3);
    options.BotRewarded = true;
    // The stand-in levels end within a second, before the network's first videos would have
    // loaded: here they load at once.
    options.Ads = R"({"InterstitialOutcome": "ClosedByViewer", "LoadDelaySec": 0})";
    GameSession game(content, options);
    ClickCounter clicks;
    PlayOut(game, clicks);
    EXPECT_EQ(clicks.Clicks["multiply"], 2);
    EXPECT_EQ(clicks.Clicks.count("next"), 0u);

    // The video of a level pays twice its coins more, before the next level is played.
    const auto& levels = game.App().Bot()->Report().Levels;
    ASSERT_EQ(levels.size(), 3u);
    int paid_before = 0;
    for (const auto& level : levels) {
        EXPECT_EQ(level.TotalCoinsAfter, paid_before + level.CoinsLevel) << level.LevelText;
        paid_before += 3 * level.CoinsLevel;
    }
}

TEST_F(BotButtons, ALostLevelIsRestartedThenSkippedOnceTheSkipButtonShows) {
    ContentCopy content;
    content.SetSceneList({Entry("Level01"), Entry("Level02")}, false);
    // A restart loads the scene again, with its skip button back in place.
    content.Write("scenes/Level01.json", R"({ "name": "Level01", "objects": [
        { "template": "LevelScene",
          "components": { "CProductSpecificApp": { "AppLaunchMode": "InstantGameplayLoad" } } },
        { "template": "StandInLevel", "name": "Level 1",
          "components": { "CStandInLevelProcessor": { "LoseInstead": true } } } ] })");
    GameSession game(content, content.BotOptions(3));
    ClickCounter clicks;
    PlayOut(game, clicks);
    // The skip button shows from the second successive fail on.
    EXPECT_EQ(clicks.Clicks["restart"], 1);
    EXPECT_EQ(clicks.Clicks["skip"], 1);
    const auto& levels = game.App().Bot()->Report().Levels;
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].Result, "Fail");
    EXPECT_EQ(levels[1].Result, "Fail");
    EXPECT_EQ(levels[2].Result, "Win");
    EXPECT_EQ(levels[2].Scene, "Level02");
}

}  // namespace
