/*
 * Drives the display through its public members from one routine, which first waits until the
 * display's own Update has made the bars.
 */
#include "ui/progress/CStagedProgressDemo.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

void CStagedProgressDemo::ReadFields(platform::FieldReader& fields) {
    fields.Read("Level", Level);
    fields.Read("FinishedStages", FinishedStages);
    fields.Read("ProgressPercent", ProgressPercent);
}

void CStagedProgressDemo::Start() {
    display_ = GetComponent<CStagedProgressUI>();
    if (!display_) {
        platform::Log::Error("CStagedProgressDemo on '" + Name() + "': needs a CStagedProgressUI");
        return;
    }
    StartRoutine(PlayCr());
}

platform::Routine CStagedProgressDemo::PlayCr() {
    // A full bar takes half a second to fill; a little more lets it be seen full.
    constexpr float FillSec = 0.6f;
    while (display_ && display_->StageItems.empty()) co_await platform::NextFrame();
    // The display can be gone after a wait, so the reference is tested again before the uses that
    // follow one.
    if (!display_) co_return;
    display_->SetLevels(Level);
    for (std::size_t i = 0; i < display_->StageItems.size(); ++i) {
        if (CStagedUIItem* bar = display_->StageItems[i].Get()) {
            bar->SetStageToText(static_cast<int>(i) + 1);
        }
    }
    // With FinishedStages 5 and StageCount 3 this gives 3, so three bars finish and the partial
    // fill at the end is skipped.
    const int finished = std::min(FinishedStages, display_->StageCount);
    for (int stage = 0; stage < finished && display_; ++stage) {
        display_->SetProgressPercents(stage, 100.0f);
        co_await platform::Seconds(FillSec);
        // This only raises a flag; the display's Update consumes it and moves on to the next
        // stage.
        if (display_) display_->SetIsStageFinish(true);
    }
    if (display_ && finished < display_->StageCount) {
        display_->SetProgressPercents(finished, ProgressPercent);
    }
}
