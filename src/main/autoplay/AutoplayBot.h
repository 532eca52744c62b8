#pragma once
// The built-in player of `carryon --autoplay`. It acts only through the pointer input, as a
// finger would, on the buttons where their RectTransforms put them (ScreenButtons): it taps the
// menu's play badge to start each level, holds a finger down and drags sideways to steer the
// runner to suitcases and items and past obstacles (RunSteering), and on the result screen,
// once the level watcher has written the level down, takes the next level: NEXT on a won level
// ("Win 3X" when asked to take the rewarded offer), SKIP or else RESTART on a lost one. So a
// recording of its pointer plays the same run again. A button that does not react is left
// through the handler it calls. Asked to, it first opens the settings on the menu, flips sound,
// vibration and ads and closes them again. An ad that covers the game is left to AdBreakPlayer.
// After the number of levels asked for it asks the host to end the run.
#include <cstdint>
#include <optional>
#include <vector>

#include "main/autoplay/AdBreakPlayer.h"
#include "main/autoplay/DragDriver.h"
#include "main/autoplay/LevelWatcher.h"
#include "main/autoplay/RunSteering.h"
#include "main/autoplay/ScreenButtons.h"
#include "platform/core/InputScript.h"
#include "platform/scene/World.h"

class CAppBase;

// What the bot does beyond playing.
struct AutoplayChoices {
    bool TakeRewardedOffer = false;  // "Win 3X" instead of NEXT
    bool VisitSettings = false;      // flip the settings on the first menu
};

class AutoplayBot : public platform::WorldSystem {
public:
    // How long the bot looks at the menu before its first tap, as a player would (and so that
    // screenshots of a bot run show the menu).
    static constexpr double MenuPauseSec = 0.8;
    // A menu that did not react to a tap gets another one after this long; a result screen whose
    // NEXT button did not react is left through the handler then.
    static constexpr double RetapAfterSec = 2.0;

    // Between two taps of the visit to the settings panel.
    static constexpr double SettingsTapGapSec = 0.5;

    // `levels`: end the run after this many levels; empty: play on until the host stops. The
    // levels are those `watcher` (attached before the bot) writes down; `seed` varies the play.
    AutoplayBot(std::optional<int> levels, LevelWatcher& watcher, std::uint64_t seed,
                AutoplayChoices choices = {});

    // Feeds the world's input and acts every frame from now on.
    void Attach(platform::World& world);
    void Detach(platform::World& world);

    void AfterLateUpdate(platform::World& world) override;

    const RunReport& Report() const { return watcher_.Report(); }
    bool Finished() const {
        return levels_ && static_cast<int>(Report().Levels.size()) >= *levels_;
    }
    const RunSteering& Steering() const { return steering_; }

private:
    void Act(platform::World& world, CAppBase& app);
    // True while a full-screen ad is up, which the bot then deals with alone.
    bool HandleAdBreak(platform::World& world);
    void OnStageBegun();
    void OnMenu(platform::World& world, const CAppBase& app);
    // One tap of the settings visit when its time has come; false once the visit is over.
    bool VisitSettings(platform::World& world, double now);
    void OnResult(platform::World& world, CAppBase& app);
    void TakeNextLevel(platform::World& world, CAppBase& app);
    // The result screen's button to take, and what it calls when it cannot be tapped.
    EScreenButton ResultButton() const;
    void CallResultHandler(CAppBase& app, EScreenButton button) const;
    // Taps `button`; false when it is not on the screen.
    bool TapButton(platform::World& world, EScreenButton button);
    void Tap(platform::World& world, platform::Vec2 position);
    // The finger's event for the next frame.
    void Send(platform::World& world, std::optional<DragDriver::PointerEvent> event);

    std::optional<int> levels_;
    LevelWatcher& watcher_;
    AutoplayChoices choices_;
    RunSteering steering_;
    AdBreakPlayer ad_break_;
    std::vector<EScreenButton> settings_taps_;  // what the settings visit has still to tap
    double settings_tap_sec_ = -1.0;
    std::int64_t stage_seen_ = -1;
    bool done_ = false;
    bool next_tapped_ = false;
    double last_tap_sec_ = -1.0;
    double menu_seen_sec_ = -1.0;
    platform::InputScript taps_;  // the tap in flight
    std::optional<DragDriver::PointerEvent> drag_;
    std::int64_t drag_frame_ = 0;
};
