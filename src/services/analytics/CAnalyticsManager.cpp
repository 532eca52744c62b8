/*
 * Takes the game's analytics calls and repeats each one to the back-ends chosen in the scene.
 * Awake turns the configured components into the AnalyticsIFs list, so an event logged before it
 * reaches nobody. Each event method then hands FanOut two callbacks, one that calls the matching
 * IAnalytics method and one that builds the debug text. FanOut supplies both with a context read
 * from the scene, game and application singletons, which is why callers pass only what is special
 * to their event. Application pause, focus and quit events take the same route.
 */
#include "services/analytics/CAnalyticsManager.h"

#include <algorithm>
#include <optional>

#include "app/game/CGameManagerBase.h"
#include "app/shell/CAppBase.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/InterfaceCandidate.h"
#include "platform/scene/World.h"
#include "progression/CSceneManagerBase.h"
#include "services/analytics/CAnalyticsEventCommonParamName.h"
#include "services/analytics/CAnalyticsValueText.h"

namespace {

using T = CAnalyticsValueText;
using Ctx = SAnalyticsContext;

// A fresh map for every back-end call, so one back-end cannot change what the next one sees.
CAnalyticsData AdditionalData(const Ctx& c) {
    // The attempt count is the only extra value, and it comes from the same context as the level
    // it is sent with.
    return {{CAnalyticsEventCommonParamName::AttemptCount, c.AttemptCount}};
}

// Shared end of the debug line for level and stage events; it starts with a space because it is
// appended directly to the text before it.
std::string ScoreTail(const Ctx& c) {
    return " score: " + T::Of(c.Score) + " reallevel: " + T::Of(c.RealLevel);
}

std::string RealLevelTail(const Ctx& c) { return " reallevel: " + T::Of(c.RealLevel); }

// Keeps the debug text of the five ad request and outcome events alike; only the name FanOut puts
// in front tells them apart.
std::string AdTail(EAdType ad_type, const std::string& placement_id, const Ctx& c) {
    return "AdType: " + T::Of(ad_type) + " PlacementId: " + placement_id + RealLevelTail(c);
}

// Returns no value when the count is acceptable and the reason when it is not. Zero has to be
// refused because GetSceenTouchZone divides the screen size by these counts.
std::optional<std::string> CountProblem(int count) {
    if (count >= 1) return std::nullopt;
    return "must be at least 1";
}

}  // namespace

void CAnalyticsManager::ReadFields(platform::FieldReader& fields) {
    // The setter's result tells the reader whether the referenced object offered a component that
    // implements IAnalytics.
    fields.ReadReference("AnalyticsProvider", [this](platform::SceneObject& object) {
        AnalyticsProvider = platform::InterfaceCandidate<IAnalytics>(object);
        return AnalyticsProvider.Get() != nullptr;
    });
    // The list is sized first and filled afterwards: the setter for an entry writes by index, so
    // its slot must already exist. The index is captured by value because the setter outlives the
    // call that made it.
    fields.ReadReferenceList(
        "AdditionalAnalyticsProvider",
        [this](std::size_t n) {
            AdditionalAnalyticsProvider.assign(n, platform::Ref<platform::Component>());
        },
        [this](std::size_t i) -> platform::FieldReader::ReferenceSetter {
            return [this, i](platform::SceneObject& object) {
                AdditionalAnalyticsProvider[i] = platform::InterfaceCandidate<IAnalytics>(object);
                return AdditionalAnalyticsProvider[i].Get() != nullptr;
            };
        });
    fields.ReadChecked("ScreenTouchZoneRowCount", ScreenTouchZoneRowCount, CountProblem);
    fields.ReadChecked("ScreenTouchZoneColCount", ScreenTouchZoneColCount, CountProblem);
}

void CAnalyticsManager::Awake() {
    // The latest manager to wake takes the shared reference, even when another one already holds
    // it.
    AnalyticsManagerInstance = platform::Ref<CAnalyticsManager>(this);
    // Starting from an empty list keeps a repeated Awake from registering the same back-ends
    // twice. The main provider is added first and so receives events before the additional ones.
    // Duplicates are not filtered: a component configured in both fields would get each event
    // twice.
    AnalyticsIFs.clear();
    AddBackEnd(AnalyticsProvider, "AnalyticsProvider");
    for (const auto& holder : AdditionalAnalyticsProvider) {
        AddBackEnd(holder, "AdditionalAnalyticsProvider");
    }
}

void CAnalyticsManager::AddBackEnd(const platform::Ref<platform::Component>& holder,
                                   const char* field) {
    // An unset reference is a normal configuration and is passed over without a message; only a
    // component of the wrong kind is logged.
    if (!holder.Get()) return;
    // Once, here: a frame never looks the interface up.
    if (auto* analytics = dynamic_cast<IAnalytics*>(holder.Get())) {
        // The holder is stored next to the raw interface pointer because the pointer alone can't
        // tell whether its component still exists. Check Holder.Get() before using Analytics, as
        // FanOut and GetIsReady do.
        AnalyticsIFs.push_back({holder, analytics});
        return;
    }
    platform::Log::Error("CAnalyticsManager on \"" + Name() + "\": " + field + " (on \"" +
                         holder->Name() + "\") does not implement IAnalytics; it is left out");
}

// Collects the values that events share. Each singleton is optional: when one is absent, its
// fields keep the defaults of SAnalyticsContext and the event is still sent, which matters for
// events raised while the application is starting or shutting down.
SAnalyticsContext CAnalyticsManager::ReadContext() const {
    Ctx c;
    if (const CSceneManagerBase* scenes = CSceneManagerBase::Instance.Get()) {
        c.Level = scenes->GetLevelIndex();
        // Two different numbers travel with an event: Level is the scene manager's level index and
        // RealLevel its last scene index. They are passed side by side to the back-ends, so take
        // care not to swap them.
        c.RealLevel = scenes->GetLastSceneInd();
        c.AttemptCount = scenes->GetLevelAttemptCount();
    }
    if (const CGameManagerBase* game = CGameManagerBase::Instance.Get()) c.Stage = game->GetStage();
    if (CAppBase* app = CAppBase::Instance.Get()) {
        c.Score = app->GetScore();
        c.TimeSinceLevelLoadSec = app->GetTimeSinceLevelLoad();
    } else {
        // Without an application object there is no level load to measure from, so the time counts
        // from the start instead and is not affected by time scaling.
        c.TimeSinceLevelLoadSec = Time().UnscaledTimeSinceStart();
    }
    return c;
}

// For every back-end in order: read the context, send, write the debug line ("CAnalyticsManager
// <name> Level: <level>" and the tail; a null name makes the tail the whole line).
void CAnalyticsManager::FanOut(const char* name,
                               platform::FunctionRef<void(IAnalytics&, const Ctx&)> send,
                               platform::FunctionRef<std::string(const Ctx&)> tail) {
    // Both callbacks run inside this loop, before FanOut returns, so the event methods may capture
    // their arguments by reference. With no live back-end nothing is sent and no debug line is
    // written either.
    for (const SBackEnd& backend : AnalyticsIFs) {
        // A back-end destroyed before the manager is skipped rather than reached through a
        // dangling pointer.
        if (!backend.Holder.Get()) continue;
        // Read again for each back-end, so a value that changes during one send is seen by the
        // next; the debug line below uses the same copy that was just sent.
        const Ctx c = ReadContext();
        send(*backend.Analytics, c);
        // Checked before the text is built, so the tail callback and its string work cost nothing
        // while logging is off. The line is written once per back-end, so three live back-ends
        // give three lines for one event.
        if (!platform::Log::IsEnabled()) continue;
        platform::Log::Info(name ? std::string("CAnalyticsManager ") + name +
                                       " Level: " + T::Of(c.Level) + tail(c)
                                 : tail(c));
    }
}

// ---- level events ------------------------------------------------------------------------

void CAnalyticsManager::SendLevelStarted() {
    FanOut(
        "OnLevelStarted",
        [](IAnalytics& a, const Ctx& c) {
            CAnalyticsData data = AdditionalData(c);
            a.LevelStarted(c.Level, c.Score, c.RealLevel, data);
        },
        ScoreTail);
    // Comes after the start event, so in a special level a back-end hears of the level start
    // before the special level play.
    SendSpecialLevelPlayInSpecialScene();
}

void CAnalyticsManager::SendSpecialLevelPlayInSpecialScene() {
    // Without a scene manager the level can't be recognised as special, and nothing is sent.
    const CSceneManagerBase* scenes = CSceneManagerBase::Instance.Get();
    if (scenes && scenes->GetIsCurrentSceneSpecialLevel()) {
        LogSpecialLevelPlay(scenes->GetCurrentLevelName());
    }
}

void CAnalyticsManager::OnLevelStarted() { SendLevelStarted(); }

void CAnalyticsManager::OnLevelRestarted() {
    // A restart is also reported as a start. This first FanOut finishes before the next begins, so
    // the live back-ends all have LevelStarted before any of them gets LevelRestarted.
    SendLevelStarted();
    FanOut(
        "OnLevelRestarted",
        [](IAnalytics& a, const Ctx& c) {
            CAnalyticsData data = AdditionalData(c);
            a.LevelRestarted(c.Level, c.Score, c.RealLevel, data);
        },
        ScoreTail);
    SendSpecialLevelPlayInSpecialScene();
}

void CAnalyticsManager::OnLevelSkipped() {
    // A skip is sent on its own: no failed or completed event goes with it from here.
    FanOut(
        "OnLevelSkipped",
        [](IAnalytics& a, const Ctx& c) {
            CAnalyticsData data = AdditionalData(c);
            a.LevelSkipped(c.Level, c.Score, c.RealLevel, data);
        },
        ScoreTail);
}

void CAnalyticsManager::OnLevelFailed() {
    FanOut(
        "OnLevelFailed",
        [](IAnalytics& a, const Ctx& c) {
            CAnalyticsData data = AdditionalData(c);
            a.LevelFailed(c.Level, c.Score, c.RealLevel, data);
        },
        ScoreTail);
}

void CAnalyticsManager::OnLevelCompleted() {
    // Carries no play time; that is a separate event, which the caller reports through
    // LogPlayTime.
    FanOut(
        "OnLevelCompleted",
        [](IAnalytics& a, const Ctx& c) {
            CAnalyticsData data = AdditionalData(c);
            a.LevelComplete(c.Level, c.Score, c.RealLevel, data);
        },
        ScoreTail);
}

void CAnalyticsManager::LogPlayTime(bool is_win, float level_play_time_sec) {
    // The win flag and duration come from the caller and are not measured here; the context's time
    // since level load is not used for this event.
    FanOut(
        "LogPlayTime",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogPlayTime(c.Level, is_win, level_play_time_sec, c.RealLevel);
        },
        [&](const Ctx& c) {
            return " IsWin: " + T::Of(is_win) + "LevelPlayTime: " + T::Of(level_play_time_sec) +
                   RealLevelTail(c);
        });
}

// ---- stages and fail reasons -------------------------------------------------------------

void CAnalyticsManager::OnStageStart(int stage) {
    // The stage sent is the caller's argument, not the context's Stage, so it is right even if the
    // game manager has not moved to the new stage yet or does not exist.
    FanOut(
        "OnStageStart",
        [&](IAnalytics& a, const Ctx& c) { a.OnStageStart(c.Level, stage, c.Score, c.RealLevel); },
        [&](const Ctx& c) { return "Stage: " + T::Of(stage) + ScoreTail(c); });
}

void CAnalyticsManager::OnStageComplete(int stage) {
    FanOut(
        "OnStageComplete",
        [&](IAnalytics& a, const Ctx& c) {
            a.OnStageComplete(c.Level, stage, c.Score, c.RealLevel);
        },
        [&](const Ctx& c) { return "Stage: " + T::Of(stage) + ScoreTail(c); });
}

void CAnalyticsManager::OnStageFailed(int stage, int fail_param) {
    // fail_param is passed on unchanged; the debug line labels it as a count of successive
    // failures.
    FanOut(
        "OnStageFailed",
        [&](IAnalytics& a, const Ctx& c) {
            a.OnStageFailed(c.Level, stage, fail_param, c.Score, c.RealLevel);
        },
        [&](const Ctx& c) {
            return "SuccessiveStateFailCount: " + T::Of(fail_param) + " Stage: " + T::Of(stage) +
                   ScoreTail(c);
        });
}

void CAnalyticsManager::LogFailReason(int fail_reason, float fail_time_sec) {
    // Unlike the stage events, this one has no stage argument and reports the stage the game
    // manager holds at the time of the call, so log the reason before the stage changes.
    FanOut(
        "LogFailReason",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogFailReason(c.Level, fail_reason, fail_time_sec, c.Stage, c.RealLevel);
        },
        [&](const Ctx& c) {
            return "FailReason: " + T::Of(fail_reason) + " FailTime: " + T::Of(fail_time_sec) +
                   RealLevelTail(c);
        });
}

// ---- ads ---------------------------------------------------------------------------------

void CAnalyticsManager::LogAdRequest(EAdType ad_type, const std::string& placement_id) {
    // Reaches the back-ends as RequestAdDisplay, and the debug line uses that name too, so search
    // the log for it rather than for LogAdRequest.
    FanOut(
        "RequestAdDisplay",
        [&](IAnalytics& a, const Ctx& c) {
            a.RequestAdDisplay(c.Level, c.RealLevel, ad_type, placement_id,
                               c.TimeSinceLevelLoadSec);
        },
        [&](const Ctx& c) { return AdTail(ad_type, placement_id, c); });
}

void CAnalyticsManager::LogAdDiplayed(EAdType ad_type, const std::string& placement_id) {
    // The placement is text already chosen by the caller and is not checked or mapped here. The
    // time sent along is the one since the level was loaded, not since the ad was requested.
    FanOut(
        "LogAdDiplayed",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogAdDiplayed(c.Level, c.RealLevel, ad_type, placement_id, c.TimeSinceLevelLoadSec);
        },
        [&](const Ctx& c) { return AdTail(ad_type, placement_id, c); });
}

void CAnalyticsManager::LogAdClosed(EAdType ad_type, const std::string& placement_id) {
    FanOut(
        "LogAdClosed",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogAdClosed(c.Level, c.RealLevel, ad_type, placement_id, c.TimeSinceLevelLoadSec);
        },
        [&](const Ctx& c) { return AdTail(ad_type, placement_id, c); });
}

void CAnalyticsManager::LogAdClicked(EAdType ad_type, const std::string& placement_id) {
    FanOut(
        "LogAdClicked",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogAdClicked(c.Level, c.RealLevel, ad_type, placement_id, c.TimeSinceLevelLoadSec);
        },
        [&](const Ctx& c) { return AdTail(ad_type, placement_id, c); });
}

void CAnalyticsManager::LogAdFailed(EAdType ad_type, const std::string& placement_id) {
    // Has no parameter for the network's error code, so the back-ends learn that an ad failed but
    // not why.
    FanOut(
        "LogAdFailed",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogAdFailed(c.Level, c.RealLevel, ad_type, placement_id, c.TimeSinceLevelLoadSec);
        },
        [&](const Ctx& c) { return AdTail(ad_type, placement_id, c); });
}

void CAnalyticsManager::LogRewardFromRewardedAd(const std::string& placement_id, int reward) {
    FanOut(
        "LogRewardFromRewardedAd",
        [&](IAnalytics& a, const Ctx& c) {
            // The stage goes where the item type would.
            a.LogRewardFromRewardedAd(c.Level, c.RealLevel, c.Stage, placement_id, reward,
                                      c.TimeSinceLevelLoadSec);
        },
        [&](const Ctx& c) {
            return " PlacementId: " + placement_id + "Reward: " + T::Of(reward) + RealLevelTail(c);
        });
}

// ---- checkpoints, status, buttons, purchases -----------------------------------------------

void CAnalyticsManager::LogCheckPoint(const std::string& checkpoint_name) {
    // The stage goes to the back-ends but not into the debug line, which shows the checkpoint and
    // real level.
    FanOut(
        "LogCheckPoint",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogCheckPoint(c.Level, c.RealLevel, c.Stage, checkpoint_name,
                            c.TimeSinceLevelLoadSec);
        },
        [&](const Ctx& c) { return "Checkpoint: " + checkpoint_name + RealLevelTail(c); });
}

void CAnalyticsManager::LogSystemStatus(int app_state) {
    // Here the state is a number from the caller; the pause, focus and quit texts go through
    // AppStateLogger as a different event.
    FanOut(
        "LogSystemStatus",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogSystemStatus(c.Level, c.RealLevel, c.Stage, app_state, c.TimeSinceLevelLoadSec);
        },
        [&](const Ctx& c) {
            return " Stage: " + T::Of(c.Stage) + "AppState: " + T::Of(app_state) + RealLevelTail(c);
        });
}

void CAnalyticsManager::LogException(const std::string& exception_log) {
    // The whole text is passed on as given, with no shortening, so a length limit would have to be
    // applied by the caller or the back-end.
    FanOut(
        "LogExcepition",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogException(c.Level, c.RealLevel, c.Stage, exception_log, c.TimeSinceLevelLoadSec);
        },
        [&](const Ctx& c) { return "Exceptipon: " + exception_log + RealLevelTail(c); });
}

void CAnalyticsManager::LogUpgrade(const std::string& item_name, float item_upgrade_value) {
    // The value is a float and appears in the debug line as the item's upgrade level, after the
    // real level.
    FanOut(
        "LogUpgrade",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogUpgrade(c.Level, c.RealLevel, item_name, item_upgrade_value);
        },
        [&](const Ctx& c) {
            return "ItemName: " + item_name + RealLevelTail(c) +
                   " ItemUpgradeLevel: " + T::Of(item_upgrade_value);
        });
}

void CAnalyticsManager::LogSpecialLevelPlay(const std::string& special_level_name) {
    // Also called from SendSpecialLevelPlayInSpecialScene with the current level's name, so a
    // caller that logs it by hand after a level start in a special scene reports the play again.
    FanOut(
        "LogSpecialLevelPlay",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogSpecialLevelPlay(c.Level, c.RealLevel, special_level_name);
        },
        [&](const Ctx& c) { return "SpecialLevelName: " + special_level_name + RealLevelTail(c); });
}

void CAnalyticsManager::LogScreenVisit(const std::string& screen, const std::string& from_screen) {
    FanOut(
        "LogScreenVisit",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogScreenVisit(c.Level, c.RealLevel, screen, from_screen);
        },
        [&](const Ctx&) { return " screen: " + screen + " from_screen: " + from_screen; });
}

void CAnalyticsManager::LogButtonClick(const std::string& button_name) {
    FanOut(
        "LogButtonClick",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogButtonClick(c.Level, c.RealLevel, c.Stage, button_name, c.TimeSinceLevelLoadSec);
        },
        [&](const Ctx&) { return "Button Name: " + button_name; });
}

void CAnalyticsManager::LogItemPurchaseInGameCurrency(const std::string& item_name, int coin) {
    // The back-end method has "With" in its name while the debug line keeps this method's name;
    // the rewarded ad purchase below differs in the same way.
    FanOut(
        "LogItemPurchaseInGameCurrency",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogItemPurchaseWithInGameCurrency(c.Level, c.RealLevel, item_name, coin);
        },
        [&](const Ctx&) { return "item_name: " + item_name + " coin:" + T::Of(coin); });
}

void CAnalyticsManager::LogItemPurchaseRewardedAd(const std::string& item_name) {
    FanOut(
        "LogItemPurchaseRewardedAd",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogItemPurchaseWithRewardedAd(c.Level, c.RealLevel, item_name);
        },
        [&](const Ctx&) { return "item_name: " + item_name; });
}

void CAnalyticsManager::LogGeneralDesignEventLevelAware(const std::string& event_name,
                                                        float event_value,
                                                        const std::string& param1_name,
                                                        const std::string& param1_val) {
    // The null name makes FanOut print the tail alone, so this tail has to supply the
    // "CAnalyticsManager" prefix and the level itself.
    FanOut(
        nullptr,
        [&](IAnalytics& a, const Ctx& c) {
            a.LogGeneralDesignEventLevelAware(event_name, event_value, c.Level, c.RealLevel,
                                              c.Stage, param1_name, param1_val);
        },
        [&](const Ctx& c) {
            return "CAnalyticsManager LogGeneralDesignEventLevelAware  event_name: " + event_name +
                   " event_value: " + T::Of(event_value) + " Level: " + T::Of(c.Level) +
                   "param1_name: " + param1_name + " param1_val: " + param1_val;
        });
}

void CAnalyticsManager::LogIngameCurrency(int val) {
    // Sends the value as given; whether it is a balance or a change is up to the caller, and
    // nothing is added up here.
    FanOut(
        "LogIngameCurrency",
        [&](IAnalytics& a, const Ctx& c) { a.LogIngameCurrency(c.Level, c.RealLevel, val); },
        [&](const Ctx&) { return " coin:" + T::Of(val); });
}

// ---- touches -----------------------------------------------------------------------------

void CAnalyticsManager::LogGamePlayScreenTouchStart(int zone) {
    // The zone is passed on without a check against the grid. GetSceenTouchZone numbers zones from
    // 1, so a caller using it never sends 0 for a touch at the screen's origin.
    FanOut(
        "LogGamePlayScreenTouchStart",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogGamePlayScreenTouchStart(c.Level, c.RealLevel, zone);
        },
        [&](const Ctx&) { return " zone:" + T::Of(zone); });
}

void CAnalyticsManager::LogGamePlayScreenTouchEnd(int zone) {
    FanOut(
        "LogGamePlayScreenTouchEnd",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogGamePlayScreenTouchEnd(c.Level, c.RealLevel, zone);
        },
        [&](const Ctx&) { return " zone:" + T::Of(zone); });
}

void CAnalyticsManager::LogMainMenuScreenTouchStart(int zone) {
    FanOut(
        "LogMainMenuScreenTouchStart",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogMainMenuScreenTouchStart(c.Level, c.RealLevel, zone);
        },
        [&](const Ctx&) { return " zone:" + T::Of(zone); });
}

void CAnalyticsManager::LogMainMenuScreenTouchEnd(int zone) {
    FanOut(
        "LogMainMenuScreenTouchEnd",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogMainMenuScreenTouchEnd(c.Level, c.RealLevel, zone);
        },
        [&](const Ctx&) { return " zone:" + T::Of(zone); });
}

int CAnalyticsManager::GetSceenTouchZone(platform::Vec3 mouse_pos) {
    const platform::Screen& screen = GetWorld().GetScreen();
    // A screen narrower than its zone count still has zones one pixel wide, not zero.
    const int column_width = std::max(1, screen.Width / ScreenTouchZoneRowCount);
    // Despite their names, the row count divides the width and the column count the height. With a
    // 1080 by 1920 screen and counts of 3 and 4, a zone is 360 wide and 480 high.
    const int row_height = std::max(1, screen.Height / ScreenTouchZoneColCount);
    const int column = static_cast<int>(mouse_pos.x / static_cast<float>(column_width));
    const int row = static_cast<int>(mouse_pos.y / static_cast<float>(row_height));
    // Zones are numbered along x first, then y, from 1. In that 3 by 4 grid a touch at (400, 1000)
    // is in column 1 and row 2, which gives 1 + 3 * 2 + 1 = 8.
    return column + ScreenTouchZoneRowCount * row + 1;
}

// ---- the application ---------------------------------------------------------------------

void CAnalyticsManager::LogAppLaunched() {
    // The empty tail leaves a debug line that ends with the level.
    FanOut(
        "LogAppLaunched",
        [](IAnalytics& a, const Ctx& c) { a.LogAppLaunched(c.Level, c.RealLevel); },
        [](const Ctx&) { return std::string(); });
}

void CAnalyticsManager::LogLevelLoaded() {
    FanOut(
        "LogLevelLoaded",
        [](IAnalytics& a, const Ctx& c) { a.LogLevelLoaded(c.Level, c.RealLevel); },
        [](const Ctx&) { return std::string(); });
}

void CAnalyticsManager::LogFPS(float average_fps, EFPSClass ave_fps_class, EFPSClass min_fps_class,
                               EFPSClass max_fps_class) {
    // The average itself goes only to the back-ends; the debug line shows just the three classes.
    FanOut(
        "LogFPS",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogFPS(c.Level, c.RealLevel, average_fps, ave_fps_class, min_fps_class,
                     max_fps_class);
        },
        [&](const Ctx&) {
            return " ave fps class: " + T::Of(ave_fps_class) +
                   " min fps class: " + T::Of(min_fps_class) +
                   " max fps class: " + T::Of(max_fps_class);
        });
}

void CAnalyticsManager::LogSpecialLevelStart(const std::string& special_level_name) {
    FanOut(
        "LogSpecialLevelStart",
        [&](IAnalytics& a, const Ctx& c) {
            a.LogSpecialLevelStart(c.Level, c.RealLevel, special_level_name);
        },
        [&](const Ctx&) { return " special_level_name: " + special_level_name; });
}

void CAnalyticsManager::LogAppReviewDisplay() {
    FanOut(
        "LogAppReviewDisplay",
        [](IAnalytics& a, const Ctx& c) { a.LogAppReviewDisplay(c.Level, c.RealLevel); },
        [](const Ctx&) { return std::string(); });
}

void CAnalyticsManager::AppStateLogger(const std::string& app_state) {
    // Common path for the pause, focus and quit callbacks. The debug line says LogAppState, after
    // the back-end's method rather than this one.
    FanOut(
        "LogAppState",
        [&](IAnalytics& a, const Ctx& c) { a.LogAppState(c.Level, c.RealLevel, app_state); },
        [&](const Ctx&) { return " appstate: " + app_state; });
}

void CAnalyticsManager::OnApplicationPause(bool paused) {
    // Both directions are reported, so a resume shows up as "notpaused" and not as a missing
    // event.
    AppStateLogger(paused ? "paused" : "notpaused");
}

void CAnalyticsManager::OnApplicationFocus(bool focused) {
    AppStateLogger(focused ? "focused" : "unfocused");
}

void CAnalyticsManager::OnApplicationQuit() { AppStateLogger("quit"); }

bool CAnalyticsManager::GetIsReady() {
    // Ready means that no live back-end says otherwise. Destroyed ones are skipped so that they
    // can't hold the answer at false, and with no back-ends at all the result is true.
    for (const SBackEnd& backend : AnalyticsIFs) {
        if (backend.Holder.Get() && !backend.Analytics->GetIsReady()) return false;
    }
    return true;
}
