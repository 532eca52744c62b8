// What the command line adds to the application's run: the level watcher that writes the report
// (--report), the bot that plays (--autoplay) and the exit code they make. The browser page has
// no command line and links src/main/web/ApplicationAutoplay.cpp instead, without them.
#include <chrono>
#include <memory>
#include <string>

#include "main/Application.h"
#include "platform/host/ExitCode.h"

namespace {

double WallSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

// The watcher goes first, so that the bot acts on what it has written down in the same frame.
void Application::StartWatchingAndBot(platform::World& world) {
    wall_start_sec_ = WallSeconds();
    if (options_.Autoplay || options_.Report) {
        watcher_ = std::make_unique<LevelWatcher>();
        watcher_->Report().Seed = options_.Seed;
        watcher_->Attach(world);
    }
    if (!options_.Autoplay) return;
    const AutoplayChoices choices{.TakeRewardedOffer = options_.BotRewarded,
                                  .VisitSettings = options_.BotSettings};
    bot_ = std::make_unique<AutoplayBot>(options_.Levels, *watcher_, options_.Seed, choices);
    bot_->Attach(world);
}

void Application::FinishWatchingAndBot(platform::World& world) {
    if (bot_) bot_->Detach(world);
    if (!watcher_) return;
    watcher_->Detach(world);
    watcher_->Report().WallSeconds = WallSeconds() - wall_start_sec_;
    if (!options_.Report) return;
    std::string error;
    if (!watcher_->Report().Write(*options_.Report, error)) {
        errors_.Write(std::string(CommandLine::ProgramName) + ": " + error + "\n");
        report_failed_ = true;
    }
}

int Application::Outcome(int host_exit_code) const {
    if (host_exit_code != platform::ExitCode::Ok) return host_exit_code;
    if (report_failed_) return platform::ExitCode::Failure;
    // Stopped by --frames or a closed window: the player quit, whatever the bot had played.
    // Only a headless run without --frames ends on the stuck-level budget.
    const bool budget_ran_out = bot_ && options_.Levels && options_.Headless && !options_.Frames;
    if (!budget_ran_out || bot_->Finished()) return host_exit_code;
    errors_.Write(std::string(CommandLine::ProgramName) + ": the bot played " +
                  std::to_string(bot_->Report().Levels.size()) + " of " +
                  std::to_string(*options_.Levels) +
                  " levels before the run's time was up; a level is stuck\n");
    return platform::ExitCode::Failure;
}
