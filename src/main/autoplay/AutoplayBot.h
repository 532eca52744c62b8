#pragma once
// The built-in player of `carryon --autoplay`. It acts only through the pointer input, as a
// finger would: it taps the middle of the screen to start each level, holds a finger down and
// drags sideways to steer the runner to suitcases and items and past obstacles (RunSteering),
// and on the result screen, once the level watcher has written the level down, takes the next
// level: on a won level it taps the NEXT button, so that a recording of its pointer plays the
// same run again; on a lost one (whose screen has no such button) it calls the handler the
// button calls. An ad that covers the game is left to AdBreakPlayer. After the number of levels
// asked for it asks the host to end the run.
#include <cstdint>
#include <optional>

#include "main/autoplay/AdBreakPlayer.h"
#include "main/autoplay/DragDriver.h"
#include "main/autoplay/LevelWatcher.h"
#include "main/autoplay/RunSteering.h"
#include "platform/core/InputScript.h"
#include "platform/scene/World.h"

class CAppBase;

class AutoplayBot : public platform::WorldSystem {
public:
    // How long the bot looks at the menu before its first tap, as a player would (and so that
    // screenshots of a bot run show the menu).
    static constexpr double MenuPauseSec = 0.8;
    // A menu that did not react to a tap gets another one after this long; a result screen whose
    // NEXT button did not react is left through the handler then.
    static constexpr double RetapAfterSec = 2.0;

    // `levels`: end the run after this many levels; empty: play on until the host stops. The
    // levels are those `watcher` (attached before the bot) writes down; `seed` varies the play.
    AutoplayBot(std::optional<int> levels, LevelWatcher& watcher, std::uint64_t seed);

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
    void OnResult(platform::World& world, CAppBase& app);
    void TakeNextLevel(platform::World& world, CAppBase& app);
    void TapScreenCentre(platform::World& world);
    void Tap(platform::World& world, platform::Vec2 position);
    // The finger's event for the next frame.
    void Send(platform::World& world, std::optional<DragDriver::PointerEvent> event);

    std::optional<int> levels_;
    LevelWatcher& watcher_;
    RunSteering steering_;
    AdBreakPlayer ad_break_;
    std::int64_t stage_seen_ = -1;
    bool done_ = false;
    bool next_tapped_ = false;
    double last_tap_sec_ = -1.0;
    double menu_seen_sec_ = -1.0;
    platform::InputScript taps_;  // the tap in flight
    std::optional<DragDriver::PointerEvent> drag_;
    std::int64_t drag_frame_ = 0;
};
