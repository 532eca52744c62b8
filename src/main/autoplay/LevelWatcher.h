#pragma once
// Watches the app through each level and keeps the run's report. When a level's result shows it
// notes the scene, the caption, the result, the coins and what the play came to; once the
// level's coins have landed (or when the player moves on first) it adds the saved coin total and
// the entry joins the report. It only watches, so a bot's run and the same run played from its
// recording (--input) give the same report.
#include <cstdint>

#include "main/autoplay/RunReport.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"

class CAppBase;

class LevelWatcher : public platform::WorldSystem {
public:
    enum class Stage { Menu, Playing, Result };

    // How long a result shows before its entry is complete (the coin flights land in 0.85 s).
    static constexpr double ResultPauseSec = 1.5;

    void Attach(platform::World& world) { world.AddSystem(*this); }
    void Detach(platform::World& world) { world.RemoveSystem(*this); }

    void AfterLateUpdate(platform::World& world) override;

    Stage CurrentStage() const { return stage_; }
    // Counts up with every new scene's app and every level left, so a watcher of the stage
    // sees each one begin.
    std::int64_t StageNumber() const { return stage_number_; }
    // On the result screen: its level's entry is in the report.
    bool ResultRecorded() const { return stage_ == Stage::Result && recorded_; }

    const RunReport& Report() const { return report_; }
    RunReport& Report() { return report_; }

private:
    void Watch(platform::World& world, const CAppBase& app);
    void Enter(Stage stage, platform::World& world);
    void NoteResult(platform::World& world);
    void Record();

    RunReport report_;
    platform::Ref<CAppBase> app_;  // the app of the scene being watched
    Stage stage_ = Stage::Menu;
    std::int64_t stage_number_ = 0;
    double stage_since_sec_ = 0.0;
    bool recorded_ = false;
    std::int64_t level_start_frame_ = 0;
    double level_start_sec_ = 0.0;
    LevelRecord pending_;
};
