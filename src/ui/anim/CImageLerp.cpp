/*
 * Moves an image's fill amount or alpha to a target over several frames. Each Lerp method stops
 * the glide on its own property, then either sets the value at once or starts GlideCr from the
 * present value. Fill and alpha have separate routine handles, so both can glide together, but
 * they share Speed, Curve and CallMethods.
 */
#include "ui/anim/CImageLerp.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/UiActions.h"

void CImageLerp::ReadFields(platform::FieldReader& fields) {
    fields.ReadRecord("Curve", [this](platform::FieldReader& curve) { Curve.ReadFields(curve); });
    fields.Read("m_Image", m_Image);
    fields.Read("Speed", Speed);
    platform::UiActions::ReadBindings(fields, "CallMethods", CallMethods);
}

void CImageLerp::Awake() {
    if (!m_Image) m_Image = GetComponent<platform::Image>();
    if (!m_Image) platform::Log::Error("CImageLerp on '" + Name() + "': m_Image is not assigned");
}

void CImageLerp::SetFillAmount(float value) {
    if (platform::Image* image = m_Image.Get()) image->SetFillAmount(value);
}

void CImageLerp::SetColorAlpha(float value) {
    if (platform::Image* image = m_Image.Get()) {
        platform::Vec4 color = image->Color();
        color.a = value;
        image->SetColor(color);
    }
}

void CImageLerp::LerpFillAmount(float value) {
    // Stopping comes before the Speed test too: otherwise an older glide would go on and overwrite
    // a value set at once. The new glide starts from the fill reached so far, so a change of
    // target causes no jump.
    StopLerpFillAmount();
    const platform::Image* image = m_Image.Get();
    if (!image) return;
    // Written as a negated comparison so that a NaN Speed also takes the immediate path.
    if (!(Speed > 0.0f)) {
        SetFillAmount(value);
        return;
    }
    CoroutineLerpFill =
        StartRoutine(GlideCr(image->FillAmount(), value, &CImageLerp::SetFillAmount));
}

void CImageLerp::LerpColorAlpha(float value) {
    StopLerpColorAlpha();
    if (!m_Image) return;
    if (!(Speed > 0.0f)) {
        SetColorAlpha(value);
        return;
    }
    CoroutineLerpAlpha = StartRoutine(GlideCr(CurrentAlpha(), value, &CImageLerp::SetColorAlpha));
}

void CImageLerp::StopLerpFillAmount() { StopRoutine(CoroutineLerpFill); }

void CImageLerp::StopLerpColorAlpha() { StopRoutine(CoroutineLerpAlpha); }

// One routine serves both properties because the setter is passed as a member pointer. With Speed
// 2 and frames of 0.25 s, t is 0.5 and then 1. CallMethods run a frame after the final value was
// written, because the wait comes before the loop test.
platform::Routine CImageLerp::GlideCr(float from, float to, Apply apply) {
    float t = 0.0f;
    do {
        // A Speed taken to 0 or less during the glide ends it rather than holding it for ever.
        t = Speed > 0.0f ? std::min(t + Time().DeltaTime() * Speed, 1.0f) : 1.0f;
        (this->*apply)(platform::Lerp(from, to, Curve.Evaluate(t)));
        co_await platform::NextFrame();
    } while (t < 1.0f);
    CallMethods.Invoke();
}

float CImageLerp::CurrentAlpha() const {
    const platform::Image* image = m_Image.Get();
    return image ? image->Color().a : 0.0f;
}
