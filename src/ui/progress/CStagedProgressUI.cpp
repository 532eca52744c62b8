/*
 * Runs the stage flow as a small state machine stepped by Update. A positive StageCount leads from
 * waiting to making the bars and then to processing, where a raised IsStageFinish is consumed, the
 * current bar is marked finished and CurrentStageIndex moves on. Progress percentages bypass the
 * states and go straight to a bar by index, so they change neither the current stage nor the
 * completed count. Callers must wait until StageItems is filled before sending progress.
 */
#include "ui/progress/CStagedProgressUI.h"

#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"

using platform::Log;

void CStagedProgressUI::ReadFields(platform::FieldReader& fields) {
    fields.Read("StagedUIItemTemplate", StagedUIItemTemplate);
    fields.Read("Container", Container);
    fields.Read("CurrentLevel", CurrentLevel);
    fields.Read("NextLevel", NextLevel);
    fields.Read("StageCount", StageCount);
}

void CStagedProgressUI::Awake() { StagedProgressUIInstance = this; }

void CStagedProgressUI::SetStageCount(int val) {
    // Until Update has seen a positive StageCount, a new count replaces the scene's value;
    // afterwards StageItems is sized from it and the two must stay equal.
    if (CurrentStageState != EStageState::WaitForStageCount) {
        Log::Warning("CStagedProgressUI: the stage count is " + std::to_string(StageCount) +
                     " once the bars are made; " + std::to_string(val) + " is ignored");
        return;
    }
    StageCount = val;
}

void CStagedProgressUI::SetProgressPercents(int stage_index, float progress_percent) {
    // Progress sent before the bars exist is dropped without a log line and is not kept for later.
    if (!HasBars()) return;
    if (stage_index < 0 || stage_index >= static_cast<int>(StageItems.size())) {
        Log::Error("CStagedProgressUI: no stage " + std::to_string(stage_index) + " of " +
                   std::to_string(StageItems.size()));
        return;
    }
    if (CStagedUIItem* item = StageItems[static_cast<std::size_t>(stage_index)].Get()) {
        item->SetProgressPercentStaged(progress_percent);
    }
}

void CStagedProgressUI::SetLevels(int current_level) {
    if (platform::Text* text = CurrentLevel.Get()) text->SetText(std::to_string(current_level));
    if (platform::Text* text = NextLevel.Get()) text->SetText(std::to_string(current_level + 1));
}

// Resets only what the bars show; CurrentStageIndex, CompletedStageCount and CurrentStageState
// keep their values.
void CStagedProgressUI::SetInCompleteAllStagesProgress() {
    for (const platform::Ref<CStagedUIItem>& ref : StageItems) {
        if (CStagedUIItem* item = ref.Get()) {
            item->OnStageInCompleted();
            item->SetProgressPercentStaged(0.0f);
        }
    }
}

void CStagedProgressUI::Update() {
    switch (CurrentStageState) {
        case EStageState::WaitForStageCount:
            if (StageCount > 0) CurrentStageState = EStageState::InitState;
            break;
        case EStageState::InitState:
            MakeBars();
            CurrentStageState = EStageState::StageProcessing;
            break;
        case EStageState::StageProcessing:
            ProcessStage();
            break;
        case EStageState::CurrentStageCompleted:
            // With StageCount 3 the index is 3 after the third finish, one past the last bar,
            // which marks the end.
            if (CurrentStageIndex == StageCount) {
                CurrentStageState = EStageState::AllStageCompleted;
                Log::Info("All Stages Done!");
                break;
            }
            // Back to the stage in progress at once, so that a finish given in this frame is
            // counted in the next one rather than merged with a later one.
            CurrentStageState = EStageState::StageProcessing;
            ProcessStage();
            break;
        case EStageState::StageItemFound:
        case EStageState::AllStageCompleted:
            break;
        default:
            throw platform::NotImplementedError(
                "CStagedProgressUI: stage state " +
                std::to_string(static_cast<int>(CurrentStageState)));
    }
}

void CStagedProgressUI::ProcessStage() {
    // A finish raised before the bars were made is still set here, so it ends the first stage as
    // soon as processing begins.
    if (!IsStageFinish) return;
    IsStageFinish = false;
    FinishCurrentStage();
    CurrentStageState = EStageState::CurrentStageCompleted;
}

void CStagedProgressUI::MakeBars() {
    // Sized up front, so a bar that can't be made leaves a null entry and the later bars keep
    // their indices.
    StageItems.assign(static_cast<std::size_t>(StageCount), {});
    Log::Info("Stage Count: " + std::to_string(StageCount));
    for (platform::Ref<CStagedUIItem>& item : StageItems) {
        item = MakeBar();
        if (CStagedUIItem* bar = item.Get()) bar->OnStageInCompleted();
    }
}

CStagedUIItem* CStagedProgressUI::MakeBar() {
    const platform::SceneObject* source = StagedUIItemTemplate.Get();
    platform::SceneObject* container = Container.Get();
    if (!source || !container) {
        Log::Error(std::string("CStagedProgressUI: ") +
                   (source ? "Container" : "StagedUIItemTemplate") + " is not assigned!");
        return nullptr;
    }
    platform::SceneObject* copy = GetWorld().Clone(*source);
    if (!copy) return nullptr;  // the world has said why
    copy->GetTransform().SetParent(&container->GetTransform(), true);
    // Set after parenting, so the bar ends at scale 1 within its container whatever scale the
    // template had.
    copy->GetTransform().SetLocalScale(platform::Vec3(1.0f));
    // The template usually waits inactive out of sight; its bars are shown.
    copy->SetActive(true);
    auto* item = copy->GetComponent<CStagedUIItem>();
    if (!item) Log::Error("CStagedProgressUI: StagedUIItemTemplate has no CStagedUIItem");
    return item;
}

void CStagedProgressUI::FinishCurrentStage() {
    if (CurrentStageIndex < static_cast<int>(StageItems.size())) {
        if (CStagedUIItem* item = StageItems[static_cast<std::size_t>(CurrentStageIndex)].Get()) {
            item->OnStageCompleted();
        }
    }
    // Advances even when the bar is null, so a missing bar can't hold up the flow.
    ++CurrentStageIndex;
    CompletedStageCount = CurrentStageIndex;
}
