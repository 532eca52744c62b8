#pragma once
// A level scene for the application shell's tests: one object with the real game manager,
// level manager and stored data, a gameplay UI that writes down the screens it is asked for,
// the app, and levels that note when they are made active. The services are recording
// stand-ins the test adds when it wants them; frames last a fixed 0.02 s.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game/CGameManagerBase.h"
#include "app/level/CLevelManagerBase.h"
#include "app/level/CLevelObject.h"
#include "app/shell/CProductSpecificApp.h"
#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "app/subjects/CSubjectCreator.h"
#include "platform/core/TimeSource.h"
#include "platform/scene/World.h"
#include "platform/storage/MemoryPrefBackend.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Text.h"
#include "progression/CSceneManagerBase.h"
#include "progression/CUserPersistentData.h"
#include "services/ads/CAdsManager.h"
#include "services/ads/CAdsObserverArgs.h"
#include "services/analytics/CAnalyticsManager.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"
#include "support/Recorder.h"
#include "ui/CGameplayUIBase.h"

namespace apptest {

using testsupport::Journal;

constexpr float FrameSec = 0.02f;

// Entries of `journal` that start with `prefix`, in order.
inline Journal Starting(const Journal& journal, const std::string& prefix) {
    Journal out;
    for (const auto& e : journal) {
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    }
    return out;
}

inline int CountOf(const Journal& journal, const std::string& entry) {
    int n = 0;
    for (const auto& e : journal) n += e == entry ? 1 : 0;
    return n;
}

// The screens and loading hooks, noted as "ui.<call>"; the rest is the real UI.
class RecordingUI : public CGameplayUIBase {
public:
    explicit RecordingUI(Journal& journal) : journal_(journal) {}
    void EnterMainMenu() override { Note("EnterMainMenu"); }
    void EnterMainMenuInstantGameplayMode() override { Note("EnterMainMenuInstantGameplayMode"); }
    void EnterRestartMenu() override { Note("EnterRestartMenu"); }
    void ShowGamePlayUIs() override { Note("ShowGamePlayUIs"); }
    void ShowGamePlayRunModeAddOnUIs(bool val) override {
        Note(std::string("ShowGamePlayRunModeAddOnUIs ") + (val ? "true" : "false"));
    }
    void ShowFailUIs() override { Note("ShowFailUIs"); }
    void ShowWinUIs() override { Note("ShowWinUIs"); }
    void ShowLoadingMenu() override { Note("ShowLoadingMenu"); }
    void HideLoadingMenu() override { Note("HideLoadingMenu"); }
    void SetLoadingProgressPercent(float percent) override { LoadingPercents.push_back(percent); }
    void SetWinParticlesPosition(platform::Vec3 pos) override {
        Note("SetWinParticlesPosition");
        CGameplayUIBase::SetWinParticlesPosition(pos);
    }

    std::vector<float> LoadingPercents;

private:
    void Note(const std::string& call) { journal_.push_back("ui." + call); }
    Journal& journal_;
};

// The game manager's hooks the app calls, noted as "gm.<call>"; the machine is the real one.
class RecordingGameManager : public CGameManagerBase {
public:
    explicit RecordingGameManager(Journal& journal) : journal_(journal) {}
    void NotifyInstantModeTabToStartReceived() override {
        Note("NotifyInstantModeTabToStartReceived");
        CGameManagerBase::NotifyInstantModeTabToStartReceived();
    }
    void ReturnedToMainMenu() override { Note("ReturnedToMainMenu"); }
    void OnRestartEntered() override { Note("OnRestartEntered"); }
    void OnRestartCompleted() override { Note("OnRestartCompleted"); }
    void OnLevelSkipped() override { Note("OnLevelSkipped"); }
    bool GetGameIsReadyToShowInterstitialAd() override { return ReadyForInterstitial; }

    bool ReadyForInterstitial = false;

private:
    void Note(const std::string& call) { journal_.push_back("gm." + call); }
    Journal& journal_;
};

// A level without pieces: notes "level<Name>.MakeActive".
class QuietLevel : public CLevelObject {
public:
    explicit QuietLevel(Journal& journal) : journal_(journal) {}
    void LoadLevelObjects() override {}
    void MakeActive(CGameManagerBase& /*game_manager*/) override {
        journal_.push_back("level" + GetSceneObject().Name() + ".MakeActive");
    }

private:
    Journal& journal_;
};

// Every report the app sends, noted as "analytics.<call>".
class RecordingAnalytics : public CAnalyticsManager {
public:
    struct Heartbeat {
        float UnscaledSec;
        int AppState;
    };

    explicit RecordingAnalytics(Journal& journal) : journal_(journal) {}
    void OnLevelStarted() override { Note("OnLevelStarted"); }
    void OnLevelRestarted() override { Note("OnLevelRestarted"); }
    void OnLevelSkipped() override { Note("OnLevelSkipped"); }
    void OnLevelFailed() override { Note("OnLevelFailed"); }
    void OnLevelCompleted() override { Note("OnLevelCompleted"); }
    void LogPlayTime(bool is_win, float level_play_time_sec) override {
        Note(std::string("LogPlayTime ") + (is_win ? "win" : "fail"));
        PlayTimes.push_back(level_play_time_sec);
    }
    void LogSystemStatus(int app_state) override {
        Heartbeats.push_back({Time().UnscaledTimeSinceStart(), app_state});
    }
    void LogButtonClick(const std::string& button_name) override {
        Note("LogButtonClick " + button_name);
    }
    void LogLevelLoaded() override { Note("LogLevelLoaded"); }
    void LogAppReviewDisplay() override { Note("LogAppReviewDisplay"); }

    std::vector<float> PlayTimes;
    std::vector<Heartbeat> Heartbeats;

private:
    void Note(const std::string& call) { journal_.push_back("analytics." + call); }
    Journal& journal_;
};

// An ads network the test scripts: it notes every request as "ads.<call>", answers the
// readiness questions from its fields, and publishes the statuses the test asks for.
class ScriptedAds : public CAdsManager {
public:
    explicit ScriptedAds(Journal& journal) : journal_(journal) {}
    void ShowLevelEndIntersitialAd() override { Note("ShowLevelEndIntersitialAd"); }
    void ShowCoinMultiplierRewardedVideoAd() override {
        Note("ShowCoinMultiplierRewardedVideoAd");
        for (EAdsDeliveryStatus status : RewardedReportsAtRequest) PublishRewarded(status);
    }
    void ShowGenericBannerAd() override { Note("ShowGenericBannerAd"); }
    bool GetIsAdsLoaded() override { return AdsLoaded; }
    bool GetHasIntersitialAd() override { return HasIntersitialAd; }

    static void Publish(EAdType type, EAdsDeliveryStatus status, EPlacementId placement) {
        CAdsObserverArgs args;
        args.AdType = type;
        args.AdsDeliveryStatus = status;
        args.PlacementId = placement;
        CSOA::Publish(CGameSubjects::AdsStatus, args);
    }
    static void PublishRewarded(EAdsDeliveryStatus status) {
        Publish(EAdType::RewardedVideo, status, EPlacementId::CoinMultiplierRewardedVideo);
    }
    static void PublishInterstitial(EAdsDeliveryStatus status) {
        Publish(EAdType::Intersitial, status, EPlacementId::LevelEndIntersitial);
    }

    bool AdsLoaded = false;
    bool HasIntersitialAd = false;
    // Statuses of the coin-multiplier video reported from inside its request, as a network may.
    std::vector<EAdsDeliveryStatus> RewardedReportsAtRequest;

private:
    void Note(const std::string& call) { journal_.push_back("ads." + call); }
    Journal& journal_;
};

// The progression of a run whose start-up scene is already behind it: four configured scenes
// (the start-up one, a regular, a bonus and a special one), scene loads noted as
// "sm.Load <scene>", and the scene being played chosen by the test.
class RecordingSceneManager : public CSceneManagerBase {
public:
    // Positions of the progression's list.
    static constexpr int RegularScene = 1;
    static constexpr int BonusScene = 2;
    static constexpr int SpecialScene = 3;

    explicit RecordingSceneManager(Journal& journal) : journal_(journal) {
        SceneConfigEntries = {Entry("Startup", ESceneType::Regular, ""),
                              Entry("Level1", ESceneType::Regular, ""),
                              Entry("Bonus1", ESceneType::Bonus, "Bonus Round"),
                              Entry("Special1", ESceneType::Special, "Treasure Island")};
    }
    void Awake() override {
        CSceneManagerBase::Awake();
        LastSceneInd = CurrentSceneInd = Playing;
        TotalLevelPlayedInSession = SessionStart ? 0 : 1;
        TotalUniqueLevelPlayed = UniqueLevelsPlayed;
    }
    // The test's scene is already there.
    void LoadStartupScene() override {}

    int Playing = RegularScene;
    bool SessionStart = false;
    int UniqueLevelsPlayed = 0;

protected:
    void RequestSceneLoad(const std::string& scene_name) override {
        journal_.push_back("sm.Load " + scene_name);
    }
    void RequestSceneLoadByIndex(int build_index) override {
        journal_.push_back("sm.LoadIndex " + std::to_string(build_index));
    }
    int GetBuildSceneCount() const override { return 4; }

private:
    static CSceneConfigEntry Entry(const char* name, ESceneType type, const char* shown) {
        CSceneConfigEntry e;
        e.SceneName = name;
        e.SceneType = type;
        e.HumanReadableName = shown;
        return e;
    }
    Journal& journal_;
};

// What a scene holds besides the app object, chosen per test.
struct SceneSetup {
    EAppLaunchMode LaunchMode = EAppLaunchMode::LateGameplayLoad;
    EStartMode StartMode = EStartMode::TabAndReleaseToStart;
    int LevelCount = 2;
    bool RequireSceneReloadAtRestart = false;
    bool WithAnalytics = true;
    bool WithAds = false;
    bool AdsEnabled = true;
    bool WithSceneManager = false;
    int ScenePosition = RecordingSceneManager::RegularScene;
    bool SessionStart = false;
    int UniqueLevelsPlayed = 0;
    // The scene was loaded by a restart that plays at once (needs the scene manager).
    bool StartImmediately = false;
    // The game clock's speed against the unscaled one.
    float TimeScale = 1.0f;
    // Values in the preference store before the scene is built.
    std::vector<std::pair<std::string, int>> StoredInts;
    // Called on the app before it wakes (for settings the scene would give it).
    std::function<void(CAppBase&)> Configure;
};

// A world with the subjects, the services asked for and one level scene's app object.
class AppScene {
public:
    explicit AppScene(const SceneSetup& setup = {}, double frame_sec = FrameSec)
        : frame_sec_(static_cast<float>(frame_sec)) {
        platform::PrefStore::SetCurrent(&prefs);
        for (const auto& [key, value] : setup.StoredInts) prefs.SetInt(key, value);
        instant = setup.LaunchMode == EAppLaunchMode::InstantGameplayLoad;
        world = std::make_unique<platform::World>(testsupport::FixedFrames(frame_sec));
        platform::World& w = *world;
        const platform::World::AwakeSuspension all_at_once(w);
        w.CreateObject("SubjectCreator").AddComponent<CSubjectCreator>();
        if (setup.WithAnalytics) {
            analytics = &w.CreateObject("Analytics").AddComponent<RecordingAnalytics>(journal);
        }
        if (setup.WithSceneManager) {
            sm = &w.CreateObject("SceneManager").AddComponent<RecordingSceneManager>(journal);
            sm->Playing = setup.ScenePosition;
            sm->SessionStart = setup.SessionStart;
            sm->UniqueLevelsPlayed = setup.UniqueLevelsPlayed;
        }
        if (setup.WithAds) {
            ads = &w.CreateObject("Ads").AddComponent<ScriptedAds>(journal);
            ads->AdsEnabled = setup.AdsEnabled;
        }
        for (int i = 0; i < setup.LevelCount; ++i) {
            platform::SceneObject& level = w.CreateObject(std::to_string(i + 1));
            level.SetTag("Level");
            level.AddComponent<QuietLevel>(journal).RequireSceneReloadAtRestart =
                setup.RequireSceneReloadAtRestart;
        }
        platform::SceneObject& root = w.CreateObject("App");
        gm = &root.AddComponent<RecordingGameManager>(journal);
        lm = &root.AddComponent<CLevelManagerBase>();
        ui = &root.AddComponent<RecordingUI>(journal);
        data = &root.AddComponent<CUserPersistentData>();
        app = &root.AddComponent<CProductSpecificApp>();
        app->AppLaunchMode = setup.LaunchMode;
        app->StartMode = setup.StartMode;
        if (setup.Configure) setup.Configure(*app);
        level_text = &w.CreateObject("LevelText", &root).AddComponent<platform::Text>();
        ui->LevelText = level_text;
        w.Time().SetTimeScale(setup.TimeScale);
        if (sm) sm->SetShouldStartGamePlayImmediate(setup.StartImmediately);
    }
    ~AppScene() {
        world.reset();
        CSOA::Reset();
        platform::PrefStore::SetCurrent(nullptr);
    }
    AppScene(const AppScene&) = delete;
    AppScene& operator=(const AppScene&) = delete;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame();
    }
    // Frames until `seconds` more of unscaled time have passed.
    void RunFor(float seconds) { Frames(static_cast<int>(seconds / frame_sec_ + 0.5f)); }
    float Now() const { return world->Time().TimeSinceStart(); }
    float Unscaled() const { return world->Time().UnscaledTimeSinceStart(); }

    // Frames until `done` holds, for at most `max_seconds`; false when it never did.
    template <class Done>
    bool RunUntil(Done done, float max_seconds = 10.0f) {
        for (float t = 0.0f; t <= max_seconds; t += frame_sec_) {
            if (done()) return true;
            world->Frame();
        }
        return done();
    }
    bool RunUntilState(EAppState state, float max_seconds = 10.0f) {
        return RunUntil([this, state] { return app->AppState == state; }, max_seconds);
    }

    // From the menu into a running level: the play button in late mode, a tap in instant mode.
    void StartFromMenu() {
        Frames(1);
        if (instant) {
            app->OnScreenTab();
            app->OnScreenTouch();
        } else {
            app->StartPlay();
        }
        Frames(3);
    }
    // Ends the running level with `result` and lets the machine reach the result screen.
    void FinishLevel(EEndGameState result) {
        gm->SetEndGameState(result);
        ASSERT_TRUE(RunUntilState(EAppState::Wait));
    }
    // A level played from the menu and won, with the level-end interstitial (when there is an
    // ads manager) and the game manager ready for it or not; the machine has not seen the end yet.
    void WinWithInterstitial(bool interstitial_ready, bool game_ready) {
        if (ads) ads->HasIntersitialAd = interstitial_ready;
        gm->ReadyForInterstitial = game_ready;
        StartFromMenu();
        gm->SetEndGameState(EEndGameState::Win);
    }
    // A level played from the menu to the result screen.
    void PlayToResult(EEndGameState result, int coins = 0) {
        StartFromMenu();
        gm->SetCoinCollected(coins);
        FinishLevel(result);
    }
    // A restart from the result screen (or during play) that plays the level again.
    void RestartAndPlay() {
        app->OnRestartClicked();
        ASSERT_TRUE(RunUntilState(EAppState::WaitLevelFinish));
        Frames(2);
    }
    int StoredInt(const std::string& key) const { return prefs.GetInt(key, -1); }

    // The scene's log lines (the UI's missing-reference lines among them) stay here.
    testsupport::LogCapture log;
    platform::PrefStore prefs{std::make_unique<platform::MemoryPrefBackend>()};
    std::unique_ptr<platform::World> world;
    Journal journal;
    RecordingAnalytics* analytics = nullptr;
    ScriptedAds* ads = nullptr;
    RecordingSceneManager* sm = nullptr;
    RecordingGameManager* gm = nullptr;
    CLevelManagerBase* lm = nullptr;
    RecordingUI* ui = nullptr;
    CUserPersistentData* data = nullptr;
    CProductSpecificApp* app = nullptr;
    platform::Text* level_text = nullptr;
    bool instant = false;

private:
    float frame_sec_;
};

}  // namespace apptest
