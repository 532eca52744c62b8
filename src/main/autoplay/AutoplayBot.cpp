/*
 * Plays the game through simulated touches. After each late update the bot looks at the ad, then
 * at the watcher's stage, and decides on a tap or a steering event for the next frame; the input
 * feeder set in Attach delivers it when that frame comes. Taps live in a script of their own and
 * steering in a single pending event, and the two are kept from overlapping by asking whether the
 * last tap is over.
 */
#include "main/autoplay/AutoplayBot.h"

#include <optional>

#include "app/shell/CAppBase.h"

AutoplayBot::AutoplayBot(std::optional<int> levels, LevelWatcher& watcher, std::uint64_t seed,
                         AutoplayChoices choices)
    : levels_(levels), watcher_(watcher), choices_(choices), steering_(seed) {
    if (choices_.VisitSettings) {
        settings_taps_ = {EScreenButton::Settings, EScreenButton::SoundToggle,
                          EScreenButton::VibrationToggle, EScreenButton::AdsToggle,
                          EScreenButton::SettingsClose};
    }
}

// The world keeps a reference to the bot and a lambda holding `this`, so Detach must run before
// the bot goes away.
void AutoplayBot::Attach(platform::World& world) {
    world.AddSystem(*this);
    world.SetInputFeeder([this](platform::Input& input, std::int64_t frame) {
        taps_.Feed(input, frame);
        // An event sent in frame 41 is stamped 42 and fed only then; in either case it is dropped
        // afterwards, so it cannot be fed twice.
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
    // Resets the timers before the stage is acted on, so nothing carries over from the last one.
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
    // Stop gives an event only if the finger was down. A tap held back for it is offered again by
    // Act after the retap time.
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
    // Counts the pause from the first frame in which the menu is entered, not from the start of
    // the stage.
    if (menu_seen_sec_ < 0.0) menu_seen_sec_ = now;
    if (now - menu_seen_sec_ < MenuPauseSec) return;
    if (VisitSettings(world, now)) return;
    if (last_tap_sec_ >= 0.0 && now - last_tap_sec_ < RetapAfterSec) return;
    last_tap_sec_ = now;
    if (TapButton(world, EScreenButton::Play)) return;
    // Without a play button on screen, the middle is tapped instead.
    const platform::Screen& screen = world.GetScreen();
    Tap(world, {screen.Width * 0.5f, screen.Height * 0.5f});
}

bool AutoplayBot::VisitSettings(platform::World& world, double now) {
    if (settings_taps_.empty()) return false;
    // True while waiting between taps keeps OnMenu from pressing play in the middle of the visit.
    if (settings_tap_sec_ >= 0.0 && now - settings_tap_sec_ < SettingsTapGapSec) return true;
    settings_tap_sec_ = now;
    // A control that is not there (a scene without the panel) is passed over.
    TapButton(world, settings_taps_.front());
    settings_taps_.erase(settings_taps_.begin());
    // The menu's own pause again before play, so the closed panel is seen.
    menu_seen_sec_ = now;
    return true;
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
    // The first try taps the button. If the stage has not changed after RetapAfterSec, or the
    // button is not on screen, the handler is called directly, so a run does not hang on a missed
    // tap.
    if (next_tapped_ && now - last_tap_sec_ < RetapAfterSec) return;
    const bool first_try = !next_tapped_;
    next_tapped_ = true;
    last_tap_sec_ = now;
    const EScreenButton button = ResultButton();
    if (first_try && TapButton(world, button)) return;
    CallResultHandler(app, button);
}

EScreenButton AutoplayBot::ResultButton() const {
    // A restart button marks the result as one without a next level; skipping is preferred to
    // replaying when offered.
    if (ScreenButtons::Centre(EScreenButton::Restart)) {
        return ScreenButtons::Centre(EScreenButton::Skip) ? EScreenButton::Skip
                                                          : EScreenButton::Restart;
    }
    return choices_.TakeRewardedOffer ? EScreenButton::Multiply : EScreenButton::Next;
}

void AutoplayBot::CallResultHandler(CAppBase& app, EScreenButton button) const {
    switch (button) {
        case EScreenButton::Multiply:
            app.OnNextLevelWithWithMultipliedCoinClicked();
            return;
        case EScreenButton::Restart:
            app.OnRestartClicked();
            return;
        case EScreenButton::Skip:
            app.PassLevel();
            return;
        default:
            app.OnNextLevelClicked();
            return;
    }
}

bool AutoplayBot::TapButton(platform::World& world, EScreenButton button) {
    const std::optional<platform::Vec2> centre = ScreenButtons::Centre(button);
    if (centre) Tap(world, *centre);
    return centre.has_value();
}

void AutoplayBot::Tap(platform::World& world, platform::Vec2 position) {
    // Pressed on the next frame, released on the one after: a full tap.
    const std::int64_t next = world.Time().FrameCount() + 1;
    // Replaces the previous script, so an unfinished tap would lose its release. In frame 41 this
    // presses in 42 and releases in 43.
    taps_ = platform::InputScript().Press(next, position).Release(next + 1, position);
}

void AutoplayBot::Send(platform::World& world, std::optional<DragDriver::PointerEvent> event) {
    // An empty event also clears a pending one.
    drag_ = event;
    drag_frame_ = world.Time().FrameCount() + 1;
}
