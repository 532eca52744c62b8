#pragma once
// Plays a staged progress display on its own, for a page that shows the display without a level
// behind it: it names the levels and the bars, fills and finishes the first FinishedStages
// stages one after the other, fills the next one to ProgressPercent, and holds there.
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/progress/CStagedProgressUI.h"

class CStagedProgressDemo : public platform::Component {
public:
    // Per scene.
    int Level = 1;
    int FinishedStages = 1;
    float ProgressPercent = 60.0f;

    void Start() override;
    // Fields: "Level", "FinishedStages", "ProgressPercent".
    void ReadFields(platform::FieldReader& fields) override;

private:
    platform::Routine PlayCr();

    platform::Ref<CStagedProgressUI> display_;
};
