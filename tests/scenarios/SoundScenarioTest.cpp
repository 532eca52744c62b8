// The game's sounds as a player hears them: the bot plays the run scene through, and the clips
// that start on the way are those of its moments, menu tap to plane; with the sound setting
// off the whole run is held silent from before its first sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game/CGameManagerBase.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/storage/PrefStore.h"
#include "scenarios/GameSession.h"
#include "support/LogCapture.h"

using scenario::ContentCopy;
using scenario::GameSession;

namespace {

// Notes, in order, every clip started and every change of the listener's pause.
class SoundJournal : public platform::NullAudioBackend {
public:
    SoundJournal() { Install(this); }
    ~SoundJournal() override { Install(nullptr); }
    void StartVoice(platform::VoiceId voice, const platform::AudioClipPtr& clip,
                    const platform::VoiceSettings& settings) override {
        Events.push_back(clip->Name());
        NullAudioBackend::StartVoice(voice, clip, settings);
    }
    void SetListenerPaused(bool paused) override {
        Events.push_back(paused ? "<paused>" : "<resumed>");
        NullAudioBackend::SetListenerPaused(paused);
    }
    bool Heard(const std::string& clip) const {
        return std::find(Events.begin(), Events.end(), clip) != Events.end();
    }
    std::vector<std::string> Events;
};

// The bot's run of the development scene, played until the result screen.
void PlayTheRunToItsResult(const ContentCopy& content) {
    CommandLineOptions options;
    options.Autoplay = true;
    options.Scene = "Run";
    options.Seed = 2;
    GameSession game(content, options);
    ASSERT_EQ(game.StartError(), "");
    ASSERT_TRUE(game.RunUntilState(EAppState::Wait, 60 * 60)) << "the result screen";
    EXPECT_TRUE(CGameManagerBase::Instance->GetIsLevelWin());
}

TEST(SoundScenario, TheMomentsOfARunPlayTheirSoundsAndTheSoundSettingHoldsThemFromTheStart) {
    testsupport::LogCapture log;
    ContentCopy content;
    SoundJournal journal;
    PlayTheRunToItsResult(content);
    for (const char* clip :
         {"Button", "PickUp", "Pack", "ConveyorDrop", "TowerPlace", "TakeOff", "WinJingle"}) {
        EXPECT_TRUE(journal.Heard(clip)) << clip;
    }
    EXPECT_FALSE(journal.Heard("Fail"));
    EXPECT_FALSE(journal.Heard("Coin")) << "the run's coins are paid silently";
    EXPECT_FALSE(journal.Heard("<paused>")) << "sound is on by default";
    const auto first = [&journal](const char* clip) {
        return std::find(journal.Events.begin(), journal.Events.end(), clip);
    };
    EXPECT_LT(first("Button"), first("PickUp")) << "the menu's tap starts the run";
    EXPECT_LT(first("TowerPlace"), first("TakeOff"));
    EXPECT_LT(first("TakeOff"), first("WinJingle"));
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "audio"));

    // Switched off in the settings, the next launch pauses the listener before any sound starts.
    journal.Events.clear();
    {
        // A scene played on its own keeps its settings to itself: store it in a normal launch.
        GameSession game(content);
        game.Frames(1);
        platform::Prefs().SetInt("SoundFx", 0);
        game.Frames(1);
    }
    PlayTheRunToItsResult(content);
    ASSERT_FALSE(journal.Events.empty());
    EXPECT_EQ(journal.Events.front(), "<paused>");
    EXPECT_TRUE(journal.Heard("WinJingle")) << "the game plays on, held silent";
    EXPECT_EQ(std::count(journal.Events.begin(), journal.Events.end(), "<resumed>"), 0);
    EXPECT_TRUE(platform::AudioListener::IsPaused());
    platform::AudioListener::SetPause(false);
}

TEST(SoundScenario, CoinsPaidWithTheirSoundPlayTheFirstOfTheRewardList) {
    testsupport::LogCapture log;
    ContentCopy content;  // the stand-in level pays its coins with the reward sound
    SoundJournal journal;
    GameSession game(content);
    ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
    game.Tap();
    ASSERT_TRUE(game.RunUntilState(EAppState::Wait));
    EXPECT_EQ(std::count(journal.Events.begin(), journal.Events.end(), "Coin"), 1);
    EXPECT_LT(std::find(journal.Events.begin(), journal.Events.end(), "Coin"),
              std::find(journal.Events.begin(), journal.Events.end(), "WinJingle"));
}

}  // namespace
