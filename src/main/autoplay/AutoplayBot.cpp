#include "main/autoplay/AutoplayBot.h"

#include <optional>

#include "app/game/CGameManagerBase.h"
#include "app/shell/CAppBase.h"
#include "platform/scene/content/Scenes.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/CUserPersistentData.h"
#include "ui/CGameplayUIBase.h"

namespace {

const char* ResultName(EEndGameState state) {
    switch (state) {
        case EEndGameState::Win:
            return "Win";
        case EEndGameState::Fail:
            return "Fail";
        case EEndGameState::YetUndetermined:
            break;
    }
    return "YetUndetermined";
}

// The centre of the won level's NEXT button; empty while it is not on the screen.
std::optional<platform::Vec2> NextButtonCentre() {
    const CGameplayUIBase* ui = CGameplayUIBase::Instance.Get();
    const platform::SceneObject* panel = ui ? ui->PanalGameEndWithSuccess.Get() : nullptr;
    if (!panel || !panel->ActiveInHierarchy()) return std::nullopt;
    const platform::SceneObject* button = panel->FindChild("NextButton");
    if (!button || !button->ActiveInHierarchy()) return std::nullopt;
    auto* rect = button->GetComponent<platform::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->ScreenRect().Center();
}

bool IsMenu(EAppState state) { return state == EAppState::MainMenuEntered; }

bool IsPlaying(EAppState state) { return state == EAppState::WaitLevelFinish; }

// The states in which the result screen waits for the player's choice.
bool IsResult(EAppState state) {
    return state == EAppState::Wait || state == EAppState::RewardedAdFailed ||
           state == EAppState::RewardedAdShowUpTimeout;
}

}  // namespace

AutoplayBot::AutoplayBot(std::optional<int> levels) : levels_(levels) {}

void AutoplayBot::Attach(platform::World& world) {
    world.AddSystem(*this);
    world.SetInputFeeder(
        [this](platform::Input& input, std::int64_t frame) { taps_.Feed(input, frame); });
}

void AutoplayBot::Detach(platform::World& world) {
    world.RemoveSystem(*this);
    world.SetInputFeeder({});
}

void AutoplayBot::AfterLateUpdate(platform::World& world) {
    report_.Frames = world.Time().FrameCount();
    report_.GameSeconds = world.Time().TimeSinceStart();
    CAppBase* app = CAppBase::Instance.Get();
    if (!app || phase_ == Phase::Done) return;
    if (app_.Get() != app) {
        // A new scene: its app starts from its menu.
        app_ = platform::Ref<CAppBase>(app);
        EnterMenu();
    }
    Watch(world, *app);
}

void AutoplayBot::Watch(platform::World& world, CAppBase& app) {
    const EAppState state = app.AppState;
    // The NEXT button took the player on.
    if (phase_ == Phase::Result && !IsResult(state)) EnterMenu();
    if (phase_ == Phase::Menu && IsMenu(state)) OnMenu(world);
    if (phase_ != Phase::Playing && IsPlaying(state)) OnLevelStarted(world);
    if (phase_ == Phase::Playing && IsResult(state)) {
        RecordLevel(world);
        phase_ = Phase::Result;
        result_shown_sec_ = world.Time().TimeSinceStart();
        result_recorded_ = false;
        next_tapped_ = false;
    }
    if (phase_ == Phase::Result) OnResult(world, app);
}

void AutoplayBot::EnterMenu() {
    phase_ = Phase::Menu;
    last_tap_sec_ = -1.0;
    menu_seen_sec_ = -1.0;
}

void AutoplayBot::OnMenu(platform::World& world) {
    const double now = world.Time().TimeSinceStart();
    if (menu_seen_sec_ < 0.0) menu_seen_sec_ = now;
    if (now - menu_seen_sec_ < MenuPauseSec) return;
    if (last_tap_sec_ >= 0.0 && now - last_tap_sec_ < RetapAfterSec) return;
    last_tap_sec_ = now;
    TapScreenCentre(world);
}

void AutoplayBot::OnLevelStarted(platform::World& world) {
    phase_ = Phase::Playing;
    level_start_frame_ = world.Time().FrameCount();
    level_start_sec_ = world.Time().TimeSinceStart();
}

void AutoplayBot::RecordLevel(platform::World& world) {
    pending_ = {};
    if (const platform::Scenes* scenes = platform::Scenes::Current()) {
        pending_.Scene = scenes->ActiveSceneName();
    }
    if (CGameplayUIBase* ui = CGameplayUIBase::Instance.Get()) {
        if (const platform::Text* text = ui->LevelText.Get()) pending_.LevelText = text->GetText();
    }
    if (CGameManagerBase* gm = CGameManagerBase::Instance.Get()) {
        pending_.Result = ResultName(gm->GetEndGameState());
        pending_.CoinsLevel = gm->GetCoinCollected();
    }
    pending_.GameSeconds = world.Time().TimeSinceStart() - level_start_sec_;
    pending_.Frames = world.Time().FrameCount() - level_start_frame_;
}

void AutoplayBot::OnResult(platform::World& world, CAppBase& app) {
    if (world.Time().TimeSinceStart() - result_shown_sec_ < ResultPauseSec) return;
    if (!result_recorded_) {
        if (CUserPersistentData* data = CUserPersistentData::Instance.Get()) {
            pending_.TotalCoinsAfter = data->GetTotalCoins();
        }
        report_.Levels.push_back(pending_);
        result_recorded_ = true;
        if (Finished()) {
            phase_ = Phase::Done;
            world.RequestQuit();
            return;
        }
    }
    TakeNextLevel(world, app);
}

void AutoplayBot::TakeNextLevel(platform::World& world, CAppBase& app) {
    const double now = world.Time().TimeSinceStart();
    if (next_tapped_ && now - last_tap_sec_ < RetapAfterSec) return;
    if (!next_tapped_) {
        if (const std::optional<platform::Vec2> next = NextButtonCentre()) {
            next_tapped_ = true;
            last_tap_sec_ = now;
            Tap(world, *next);
            return;
        }
    }
    EnterMenu();
    app.OnNextLevelClicked();
}

void AutoplayBot::TapScreenCentre(platform::World& world) {
    const platform::Screen& screen = world.GetScreen();
    Tap(world, {screen.Width * 0.5f, screen.Height * 0.5f});
}

void AutoplayBot::Tap(platform::World& world, platform::Vec2 position) {
    // Pressed on the next frame, released on the one after: a full tap.
    const std::int64_t next = world.Time().FrameCount() + 1;
    taps_ = platform::InputScript().Press(next, position).Release(next + 1, position);
}
