#pragma once
// The built-in player of `carryon --autoplay`: it taps the middle of the screen to start each
// level through the real pointer input, waits on the result screen until the level's coins
// have landed, records the level and takes the next level: on a won level it taps the NEXT
// button, so that a recording of its pointer plays the same run again; on a lost one (whose
// screen has no such button) it calls the handler the next button calls. After the number of
// levels asked for it asks the host to end the run.
#include <cstdint>
#include <optional>

#include "main/autoplay/RunReport.h"
#include "platform/core/InputScript.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"

class CAppBase;

class AutoplayBot : public platform::WorldSystem {
public:
    // How long the bot looks at a result before it moves on (the coin flights land in 0.85 s).
    static constexpr double ResultPauseSec = 1.5;
    // How long the bot looks at the menu before its first tap, as a player would (and so that
    // screenshots of a bot run show the menu).
    static constexpr double MenuPauseSec = 0.8;
    // A menu that did not react to a tap gets another one after this long; a result screen whose
    // NEXT button did not react is left through the handler then.
    static constexpr double RetapAfterSec = 2.0;

    // `levels`: end the run after this many levels; empty: play on until the host stops.
    explicit AutoplayBot(std::optional<int> levels);

    // Feeds the world's input and watches every frame from now on.
    void Attach(platform::World& world);
    void Detach(platform::World& world);

    void AfterLateUpdate(platform::World& world) override;

    const RunReport& Report() const { return report_; }
    RunReport& Report() { return report_; }
    bool Finished() const { return levels_ && static_cast<int>(report_.Levels.size()) >= *levels_; }

private:
    enum class Phase { Menu, Playing, Result, Done };

    void Watch(platform::World& world, CAppBase& app);
    void EnterMenu();
    void OnMenu(platform::World& world);
    void OnLevelStarted(platform::World& world);
    void OnResult(platform::World& world, CAppBase& app);
    void RecordLevel(platform::World& world);
    void TakeNextLevel(platform::World& world, CAppBase& app);
    void TapScreenCentre(platform::World& world);
    void Tap(platform::World& world, platform::Vec2 position);

    std::optional<int> levels_;
    RunReport report_;
    platform::Ref<CAppBase> app_;  // the app of the scene being watched
    Phase phase_ = Phase::Menu;
    double result_shown_sec_ = 0.0;
    bool result_recorded_ = false;
    bool next_tapped_ = false;
    double last_tap_sec_ = -1.0;
    double menu_seen_sec_ = -1.0;
    std::int64_t level_start_frame_ = 0;
    double level_start_sec_ = 0.0;
    LevelRecord pending_;
    platform::InputScript taps_;  // the tap in flight
};
