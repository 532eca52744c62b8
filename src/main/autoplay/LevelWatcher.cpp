/*
 * Follows the app's state through Menu, Playing and Result, and turns each finished level into one
 * report entry. The entry is built in two steps: NoteResult fills pending_ as the result appears,
 * and Record later adds the coin total and appends it. The recorded_ flag keeps the two routes
 * into Record, the elapsed pause and the player moving on, from adding the same level twice.
 */
#include "main/autoplay/LevelWatcher.h"

#include "app/game/CGameManagerBase.h"
#include "app/shell/CAppBase.h"
#include "platform/scene/content/Scenes.h"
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

bool IsPlaying(EAppState state) { return state == EAppState::WaitLevelFinish; }

// The states in which the result screen waits for the player's choice.
bool IsResult(EAppState state) {
    return state == EAppState::Wait || state == EAppState::RewardedAdFailed ||
           state == EAppState::RewardedAdShowUpTimeout;
}

}  // namespace

void LevelWatcher::AfterLateUpdate(platform::World& world) {
    report_.Frames = world.Time().FrameCount();
    report_.GameSeconds = world.Time().TimeSinceStart();
    CAppBase* app = CAppBase::Instance.Get();
    if (!app) return;
    if (app_.Get() != app) {
        // A new scene: its app starts from its menu.
        app_ = platform::Ref<CAppBase>(app);
        Enter(Stage::Menu, world);
    }
    Watch(world, *app);
}

void LevelWatcher::Watch(platform::World& world, const CAppBase& app) {
    const EAppState state = app.AppState;
    // The checks run one after another, not as alternatives, so a single update can close a
    // result, pass through Menu and start the next level when the app goes straight back to
    // WaitLevelFinish.
    if (stage_ == Stage::Result && !IsResult(state)) {
        // The player moved on: the entry is complete as it stands.
        if (!recorded_) Record();
        Enter(Stage::Menu, world);
    }
    if (stage_ != Stage::Playing && IsPlaying(state)) {
        Enter(Stage::Playing, world);
        level_start_frame_ = world.Time().FrameCount();
        level_start_sec_ = world.Time().TimeSinceStart();
    }
    if (stage_ == Stage::Playing && IsResult(state)) {
        NoteResult(world);
        Enter(Stage::Result, world);
    }
    // The pause is counted in world time from the moment Enter set: a result entered at 40.0 s is
    // recorded by the first update at 41.5 s or later.
    if (stage_ == Stage::Result && !recorded_ &&
        world.Time().TimeSinceStart() - stage_since_sec_ >= ResultPauseSec) {
        Record();
    }
}

void LevelWatcher::Enter(Stage stage, platform::World& world) {
    stage_ = stage;
    ++stage_number_;
    stage_since_sec_ = world.Time().TimeSinceStart();
    recorded_ = false;
}

void LevelWatcher::NoteResult(platform::World& world) {
    // Start from an empty record, so that a missing scene, caption or game manager cannot leave
    // the previous level's values in this one.
    pending_ = {};
    if (const platform::Scenes* scenes = platform::Scenes::Current()) {
        pending_.Scene = scenes->ActiveSceneName();
    }
    if (CGameplayUIBase* ui = CGameplayUIBase::Instance.Get()) {
        if (const platform::Text* text = ui->LevelText.Get()) pending_.LevelText = text->GetText();
    }
    if (CGameManagerBase* game = CGameManagerBase::Instance.Get()) {
        pending_.Result = ResultName(game->GetEndGameState());
        pending_.CoinsLevel = game->GetCoinCollected();
    }
    pending_.GameSeconds = world.Time().TimeSinceStart() - level_start_sec_;
    pending_.Frames = world.Time().FrameCount() - level_start_frame_;
    pending_.Run = RunTally::Read();
    pending_.End = LevelEndTally::Read();
}

void LevelWatcher::Record() {
    // The total is read here and not in NoteResult, because the level's coins may still be landing
    // when the result first shows.
    if (CUserPersistentData* data = CUserPersistentData::Instance.Get()) {
        pending_.TotalCoinsAfter = data->GetTotalCoins();
    }
    report_.Levels.push_back(pending_);
    recorded_ = true;
}
