#include "main/autoplay/AutoplayBot.h"

#include <optional>

#include "app/shell/CAppBase.h"
#include "platform/ui/RectTransform.h"
#include "ui/CGameplayUIBase.h"

namespace {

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

}  // namespace

AutoplayBot::AutoplayBot(std::optional<int> levels, LevelWatcher& watcher, std::uint64_t seed)
    : levels_(levels), watcher_(watcher), steering_(seed) {}

void AutoplayBot::Attach(platform::World& world) {
    world.AddSystem(*this);
    world.SetInputFeeder([this](platform::Input& input, std::int64_t frame) {
        taps_.Feed(input, frame);
        if (drag_ && drag_frame_ == frame) DragDriver::Feed(input, *drag_);
        drag_.reset();
    });
}

void AutoplayBot::Detach(platform::World& world) {
    world.RemoveSystem(*this);
    world.SetInputFeeder({});
}

void AutoplayBot::AfterLateUpdate(platform::World& world) {
    CAppBase* app = CAppBase::Instance.Get();
    if (!app || done_) return;
    if (HandleAdBreak(world)) return;
    if (watcher_.StageNumber() != stage_seen_) {
        stage_seen_ = watcher_.StageNumber();
        OnStageBegun();
    }
    switch (watcher_.CurrentStage()) {
        case LevelWatcher::Stage::Menu:
            Send(world, steering_.Stop());
            OnMenu(world, *app);
            break;
        case LevelWatcher::Stage::Playing:
            // The finger goes down only once the tap that started the level is over.
            if (taps_.Done(world.Time().FrameCount() + 1)) Send(world, steering_.Step(world));
            break;
        case LevelWatcher::Stage::Result:
            Send(world, steering_.Stop());
            OnResult(world, *app);
            break;
    }
}

bool AutoplayBot::HandleAdBreak(platform::World& world) {
    const AdBreakPlayer::Step step = ad_break_.Act(world);
    if (!step.AdShowing) return false;
    const std::optional<DragDriver::PointerEvent> lift = steering_.Stop();
    Send(world, lift);
    // A tap only once the steering finger is up and the last tap is over.
    if (step.Tap && !lift && taps_.Done(world.Time().FrameCount() + 1)) Tap(world, *step.Tap);
    return true;
}

void AutoplayBot::OnStageBegun() {
    next_tapped_ = false;
    last_tap_sec_ = -1.0;
    menu_seen_sec_ = -1.0;
}

void AutoplayBot::OnMenu(platform::World& world, const CAppBase& app) {
    if (app.AppState != EAppState::MainMenuEntered) return;
    const double now = world.Time().TimeSinceStart();
    if (menu_seen_sec_ < 0.0) menu_seen_sec_ = now;
    if (now - menu_seen_sec_ < MenuPauseSec) return;
    if (last_tap_sec_ >= 0.0 && now - last_tap_sec_ < RetapAfterSec) return;
    last_tap_sec_ = now;
    TapScreenCentre(world);
}

void AutoplayBot::OnResult(platform::World& world, CAppBase& app) {
    if (!watcher_.ResultRecorded()) return;
    if (Finished()) {
        done_ = true;
        world.RequestQuit();
        return;
    }
    TakeNextLevel(world, app);
}

void AutoplayBot::TakeNextLevel(platform::World& world, CAppBase& app) {
    const double now = world.Time().TimeSinceStart();
    if (next_tapped_ && now - last_tap_sec_ < RetapAfterSec) return;
    const bool first_try = !next_tapped_;
    next_tapped_ = true;
    last_tap_sec_ = now;
    if (first_try) {
        if (const std::optional<platform::Vec2> next = NextButtonCentre()) {
            Tap(world, *next);
            return;
        }
    }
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

void AutoplayBot::Send(platform::World& world, std::optional<DragDriver::PointerEvent> event) {
    drag_ = event;
    drag_frame_ = world.Time().FrameCount() + 1;
}
