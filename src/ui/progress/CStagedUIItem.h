#pragma once
// One stage bar of the staged progress display. Its fill glides toward ProgressPercent at twice
// the full bar per second (a ramp on the game clock). While the stage is not finished the bar's
// image takes InCompletedColor and its fill keeps the colour the scene gave it; a finished bar
// takes CompletedColor, image and fill, so a done stage reads at a glance.
//
// The item counters are kept for a scene that wants them; nothing in the stage flow reads them.
#include "foundation/CRampGeneric.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

class CStagedUIItem : public platform::Component {
public:
    static constexpr float FillRatePerSec = 2.0f;

    // Per scene.
    platform::Vec4 InCompletedColor{0.5f, 0.5f, 0.5f, 1.0f};
    platform::Vec4 CompletedColor{0.0f, 1.0f, 0.0f, 1.0f};
    platform::Ref<platform::Image> FillingImage;

    // The first text among the bar's children (or on it) reads "Stage N".
    void SetStageToText(int stage_number);
    void SetStageItemCount(int val) { StageItemCount = val; }
    void IncreaseSpottedItemCount(int val) { SpottedItemCount += val; }
    bool IsAllItemSpotted() const { return StageItemCount == SpottedItemCount; }
    void SetProgressPercentStaged(float val) { ProgressPercent = val; }
    float GetProgressPercent() const { return ProgressPercent; }
    void OnStageInCompleted();
    void OnStageCompleted();

    void Awake() override;
    void Start() override;
    void Update() override;
    // Fields: "InCompletedColor", "CompletedColor", "FillingImage".
    void ReadFields(platform::FieldReader& fields) override;

private:
    // The bar's own image takes the stage's colour; false (and a log line) when it has none.
    bool PaintBar(const platform::Vec4& color);

    int StageItemCount = 0;
    int SpottedItemCount = 0;
    float ProgressPercent = 0.0f;  // 0..100
    CRampGeneric ProgressRamp;
    platform::Vec4 fill_color_{1.0f};  // the fill's own colour, for a bar that is not done
};
