#pragma once
// A level divided into stages, shown as a row of bars (one CStagedUIItem each) between the
// current and the next level number. Once the stage count is known the bars are made from a
// template under Container; a finish (IsStageFinish, set from outside) moves the display on by
// one stage in the next frame, and the finished bar takes its finished look, until every stage
// is done. Finishes given in one frame count as one; finishes given in different frames each
// count. It is driven from outside through its single instance.
//
// The count is fixed once the bars are made (a later SetStageCount is refused with a warning),
// and a progress for a stage that has no bar is refused with an error, so the display never
// reads past its bars.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "ui/progress/CStagedUIItem.h"
#include "ui/progress/EStageState.h"

class CStagedProgressUI : public platform::Component {
public:
    // The single instance; the last one created wins.
    static inline platform::Ref<CStagedProgressUI> StagedProgressUIInstance;

    // --- per scene ---
    platform::Ref<platform::SceneObject> StagedUIItemTemplate;  // with a CStagedUIItem
    platform::Ref<platform::SceneObject> Container;             // a layout row for the bars
    platform::Ref<platform::Text> CurrentLevel;
    platform::Ref<platform::Text> NextLevel;

    // --- state ---
    bool IsStageFinish = false;
    bool IsItemFounded = false;  // kept for a scene that wants it; the stage flow does not read it
    int StageCount = 0;
    std::vector<platform::Ref<CStagedUIItem>> StageItems;
    int CompletedStageCount = 0;  // the stages finished so far
    EStageState CurrentStageState = EStageState::WaitForStageCount;
    int CurrentStageIndex = 0;  // the stage in progress; StageCount once all are done

    void SetStageCount(int val);
    void SetIsStageFinish(bool is_stage_finish) { IsStageFinish = is_stage_finish; }
    void SetIsItemFounded(bool is_item_founded) { IsItemFounded = is_item_founded; }
    // Percent 0..100 of the bar of stage `stage_index` (from 0).
    void SetProgressPercents(int stage_index, float progress_percent);
    void SetLevels(int current_level);
    // Every bar back to not finished and empty.
    void SetInCompleteAllStagesProgress();

    void Awake() override;
    void Update() override;
    // Fields: "StagedUIItemTemplate", "Container", "CurrentLevel", "NextLevel" (references),
    // "StageCount" (bars to make at the start; 0: wait for SetStageCount).
    void ReadFields(platform::FieldReader& fields) override;

private:
    bool HasBars() const { return !StageItems.empty(); }
    void MakeBars();
    // A copy of the bar template under Container, not yet finished; null when it cannot be made.
    CStagedUIItem* MakeBar();
    // A finish given since the last frame ends the stage in progress.
    void ProcessStage();
    void FinishCurrentStage();
};
