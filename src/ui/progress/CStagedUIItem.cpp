/*
 * Stores the target percentage when it is set and lets Update pass it through the ramp to the fill
 * image, while the stage colours are painted separately and leave the fill amount alone.
 */
#include "ui/progress/CStagedUIItem.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Text.h"

void CStagedUIItem::ReadFields(platform::FieldReader& fields) {
    fields.Read("InCompletedColor", InCompletedColor);
    fields.Read("CompletedColor", CompletedColor);
    fields.Read("FillingImage", FillingImage);
}

void CStagedUIItem::Awake() {
    // Must be read before OnStageCompleted paints the fill, since OnStageInCompleted puts this
    // colour back.
    if (const platform::Image* fill = FillingImage.Get()) fill_color_ = fill->Color();
}

void CStagedUIItem::Start() {
    if (platform::Image* fill = FillingImage.Get()) {
        fill->SetType(platform::ImageType::Filled);
        fill->SetFillMethod(platform::FillMethod::Horizontal);
    } else {
        platform::Log::Error("CStagedUIItem on '" + Name() + "': FillingImage is not assigned");
    }
    ProgressRamp = CRampGeneric();
    ProgressRamp.SetRampRate(FillRatePerSec);
}

void CStagedUIItem::Update() {
    // Percent becomes a fill fraction: 60 gives 0.6, which the ramp reaches from empty in 0.3 s.
    ProgressRamp.SetTargetVal(ProgressPercent * 0.01f);
    const float fill = ProgressRamp.Update();
    if (platform::Image* image = FillingImage.Get()) image->SetFillAmount(fill);
}

void CStagedUIItem::SetStageToText(int stage_number) {
    if (platform::Text* text = GetComponentInChildren<platform::Text>()) {
        text->SetText("Stage " + std::to_string(stage_number));
    }
}

void CStagedUIItem::OnStageInCompleted() {
    if (!PaintBar(InCompletedColor)) return;
    platform::Image* fill = FillingImage.Get();
    // When the fill is the bar's own image, restoring its colour would overwrite the
    // InCompletedColor just painted.
    if (fill && fill != GetComponent<platform::Image>()) fill->SetColor(fill_color_);
}

void CStagedUIItem::OnStageCompleted() {
    // Without an image of its own the bar leaves the fill unpainted too.
    if (!PaintBar(CompletedColor)) return;
    if (platform::Image* fill = FillingImage.Get()) fill->SetColor(CompletedColor);
}

bool CStagedUIItem::PaintBar(const platform::Vec4& color) {
    platform::Image* image = GetComponent<platform::Image>();
    if (!image) {
        platform::Log::Error("There isn't Image Component.Add Image Component");
        return false;
    }
    image->SetColor(color);
    return true;
}
