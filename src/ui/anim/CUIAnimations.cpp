/*
 * Plays short animations on a widget's scale, counter text, image fill, image colour and group
 * alpha. A public method checks its target component, packs the per-frame change into a function
 * and passes it to Restart, which replaces whatever runs on that property's handle. AnimateCr then
 * steps the change through StepsCr, sets the exact end value and invokes that property's finish
 * listeners. Properties have separate handles and listener lists, so animations of different
 * properties can overlap.
 */
#include "ui/anim/CUIAnimations.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

using platform::Lerp;
using platform::Routine;
using platform::RoutineHandle;
using platform::Vec3;
using platform::Vec4;

namespace {

// Replaces the whole list. An empty callback is not added, so passing one just clears the
// listeners.
void SetCallback(UIAnimationFinishedCallbacks& callbacks, OnUIAnimationFinishedDelegate callback) {
    callbacks.RemoveAllListeners();
    if (callback) callbacks.AddListener(std::move(callback));
}

// Keeps the listeners already there; an empty callback changes nothing.
void AddCallback(UIAnimationFinishedCallbacks& callbacks, OnUIAnimationFinishedDelegate callback) {
    if (callback) callbacks.AddListener(std::move(callback));
}

// A whole number, halves away from zero, printed without decimals.
std::string CounterText(float value) { return std::to_string(std::lround(value)); }

}  // namespace

void CUIAnimations::ReadFields(platform::FieldReader& fields) {
    fields.Read("m_RectFrame", m_RectFrame);
    fields.Read("m_Text", m_Text);
    fields.Read("m_Image", m_Image);
    fields.Read("m_WidgetGroup", m_WidgetGroup);
}

void CUIAnimations::Awake() {
    // Fields set in the scene win, and only the unset ones are looked up on this object. A
    // component that isn't found is not reported here, since a widget may use only some of the
    // animations; Target reports it when an animation needs it.
    if (!m_RectFrame) m_RectFrame = GetComponent<platform::RectTransform>();
    if (!m_Text) m_Text = GetComponent<platform::Text>();
    if (!m_Image) m_Image = GetComponent<platform::Image>();
    if (!m_WidgetGroup) m_WidgetGroup = GetComponent<platform::CanvasGroup>();
}

// Logs the name of the unset field and returns null. Callers test this before Restart, so a
// request without a target leaves the handle and the listeners alone.
template <class T>
T* CUIAnimations::Target(const platform::Ref<T>& target, const char* field) const {
    if (!target) {
        platform::Log::Error("CUIAnimations on '" + Name() + "': " + field + " is not assigned");
    }
    return target.Get();
}

// --- group alpha ---

void CUIAnimations::GroupAlphaFromToLinear(float from, float to, float speed) {
    if (!Target(m_WidgetGroup, "m_WidgetGroup")) return;
    // The functions capture from and to by value because they run in later frames, after this call
    // has returned. They also capture this, so they depend on the component still existing when
    // they run.
    Restart(GroupAlphaCoroutine,
            AnimateCr(
                speed, [this, from, to](float t) { SetGroupAlpha(Lerp(from, to, t)); },
                [this, to] { SetGroupAlpha(to); }, &CUIAnimations::OnGroupAlphaAnimationFinished));
}

// --- scale ---

void CUIAnimations::ScaleFromTo(float from, float to, float speed, EasingFunction easing) {
    // Checked up front because the easing is first called inside the routine, where an empty one
    // could no longer be reported to the caller's request.
    if (!easing) {
        platform::Log::Error("CUIAnimations on '" + Name() + "': ScaleFromTo needs an easing");
        return;
    }
    AnimateScale(
        speed, [this, from, to, easing](float t) { SetUniformScale(Lerp(from, to, easing(t))); },
        to);
}

void CUIAnimations::ScaleFromToLinear(float from, float to, float speed) {
    AnimateScale(
        speed, [this, from, to](float t) { SetUniformScale(Lerp(from, to, t)); }, to);
}

void CUIAnimations::ScaleFromToElasticOut(float from, float to, float speed) {
    ScaleFromTo(from, to, speed, Easing::ElasticOutSmall);
}

// Uses the same handle as the other scale animations, so it replaces a running one and can be
// replaced by one.
void CUIAnimations::ScaleDownUpElastic(float scale) {
    if (!Target(m_RectFrame, "m_RectFrame")) return;
    Restart(ScaleCoroutine, ScaleDownUpElasticCr(scale));
}

// Calls StepsCr twice instead of going through AnimateCr, because the two phases form one
// animation: the listeners must run once, after the spring back, and not at the bottom of the dip.
Routine CUIAnimations::ScaleDownUpElasticCr(float scale) {
    // Down: from 1 at t = 0 to `scale` at t = 1.
    co_await StepsCr(ScaleDownRate, [this, scale](float t) {
        SetUniformScale(Lerp(scale, 1.0f, Easing::OutCubicSmall(1.0f - t)));
    });
    // Back up, in the same frame, overshooting before it settles at 1.
    co_await StepsCr(SpringBackRate, [this, scale](float t) {
        SetUniformScale(Lerp(scale, 1.0f, Easing::ElasticOutSmall(t)));
    });
    // The last step may have been taken with t above 1, so the resting scale is set exactly before
    // the listeners run.
    SetUniformScale(1.0f);
    OnScaleAnimationFinished.Invoke();
}

void CUIAnimations::ScaleZeroOneElastic() {
    // From 0 to 1 the eased value is itself the scale, so no Lerp is needed.
    AnimateScale(
        ScaleZeroOneRate, [this](float t) { SetUniformScale(Easing::ElasticOutSmall(t)); }, 1.0f);
}

// Common path of the single-phase scale animations: apply shapes the motion, and end is the scale
// written once the steps are over.
void CUIAnimations::AnimateScale(float rate, Step apply, float end) {
    if (!Target(m_RectFrame, "m_RectFrame")) return;
    Restart(ScaleCoroutine, AnimateCr(
                                rate, std::move(apply), [this, end] { SetUniformScale(end); },
                                &CUIAnimations::OnScaleAnimationFinished));
}

// --- counter text ---

void CUIAnimations::AnimateCounterText(int to) {
    // CounterTextVal holds the last target asked for, not the number on screen. Asking for the
    // same target again returns without restarting the count or running the listeners.
    if (to == CounterTextVal) return;
    // After a target of 10, a call with 25 counts from 10 to 25, even if the count to 10 was still
    // under way.
    AnimateCounterText(CounterTextVal, to);
    CounterTextVal = to;
}

// This form leaves CounterTextVal unchanged; only the one-number form records its target.
void CUIAnimations::AnimateCounterText(int from, int to) {
    if (!Target(m_Text, "m_Text")) return;
    // The count runs in float, which holds whole numbers exactly up to 16,777,216 in size.
    const float a = static_cast<float>(from);
    const float b = static_cast<float>(to);
    Restart(TextCoroutine,
            AnimateCr(
                CounterTextRate,
                [this, a, b](float t) { ShowCounter(Lerp(a, b, Easing::InOutCubic(t))); },
                [this, b] { ShowCounter(b); }, &CUIAnimations::OnTextAnimationFinished));
}

// --- fill ---

void CUIAnimations::FillImageElastic(float from, float to, float speed) {
    AnimateFill(
        speed, [this, from, to](float t) { SetFill(Lerp(from, to, Easing::ElasticOutSmall(t))); },
        to);
}

// At a rate of 1.5 per second, t reaches 1 after about two thirds of a second.
void CUIAnimations::FillImageZeroOne() { FillImageElastic(0.0f, 1.0f, 1.5f); }

void CUIAnimations::FillImageInCubicSmall(float from, float to, float speed) {
    // The out-curve run backwards: slow to leave `from`, quick to arrive at `to`.
    AnimateFill(
        speed,
        [this, from, to](float t) { SetFill(Lerp(to, from, Easing::OutCubicSmall(1.0f - t))); },
        to);
}

// At a rate of 3 per second, the emptying takes about a third of a second.
void CUIAnimations::FillImageOneZero() { FillImageInCubicSmall(1.0f, 0.0f, 3.0f); }

void CUIAnimations::FillImageFromToLinear(float from, float to, float speed) {
    AnimateFill(
        speed, [this, from, to](float t) { SetFill(Lerp(from, to, t)); }, to);
}

// Common path of the fill animations. They share one handle, so a new fill request replaces the
// running one whatever its curve.
void CUIAnimations::AnimateFill(float rate, Step apply, float end) {
    if (!Target(m_Image, "m_Image")) return;
    Restart(FillAmountCoroutine, AnimateCr(
                                     rate, std::move(apply), [this, end] { SetFill(end); },
                                     &CUIAnimations::OnFillAnimationFinished));
}

// --- colour ---

void CUIAnimations::ColorFromToLinear(Vec4 from, Vec4 to, float speed) {
    if (!Target(m_Image, "m_Image")) return;
    // All four components are interpolated, so the alpha moves along with the colour.
    Restart(ColorCoroutine,
            AnimateCr(
                speed, [this, from, to](float t) { SetImageColor(from + (to - from) * t); },
                [this, to] { SetImageColor(to); }, &CUIAnimations::OnColorAnimationFinished));
}

void CUIAnimations::ColorCurrentToLinear(Vec4 to, float speed) {
    // The target is tested here as well because the present colour is read from it. Starting from
    // that colour lets a fade that interrupts another go on without a jump.
    if (const platform::Image* image = Target(m_Image, "m_Image")) {
        ColorFromToLinear(image->Color(), to, speed);
    }
}

// --- callbacks ---

void CUIAnimations::SetOnScaleAnimationFinished(OnUIAnimationFinishedDelegate callback) {
    SetCallback(OnScaleAnimationFinished, std::move(callback));
}
void CUIAnimations::AddOnScaleAnimationFinished(OnUIAnimationFinishedDelegate callback) {
    AddCallback(OnScaleAnimationFinished, std::move(callback));
}
void CUIAnimations::ResetOnScaleAnimationFinished() {
    OnScaleAnimationFinished.RemoveAllListeners();
}
void CUIAnimations::SetOnTextAnimationFinished(OnUIAnimationFinishedDelegate callback) {
    SetCallback(OnTextAnimationFinished, std::move(callback));
}
void CUIAnimations::AddOnTextAnimationFinished(OnUIAnimationFinishedDelegate callback) {
    AddCallback(OnTextAnimationFinished, std::move(callback));
}
void CUIAnimations::ResetOnTextAnimationFinished() { OnTextAnimationFinished.RemoveAllListeners(); }
void CUIAnimations::SetOnFillAnimationFinished(OnUIAnimationFinishedDelegate callback) {
    SetCallback(OnFillAnimationFinished, std::move(callback));
}
void CUIAnimations::AddOnFillAnimationFinished(OnUIAnimationFinishedDelegate callback) {
    AddCallback(OnFillAnimationFinished, std::move(callback));
}
void CUIAnimations::ResetOnFillAnimationFinished() { OnFillAnimationFinished.RemoveAllListeners(); }
void CUIAnimations::SetOnColorAnimationFinished(OnUIAnimationFinishedDelegate callback) {
    SetCallback(OnColorAnimationFinished, std::move(callback));
}
void CUIAnimations::AddOnColorAnimationFinished(OnUIAnimationFinishedDelegate callback) {
    AddCallback(OnColorAnimationFinished, std::move(callback));
}
void CUIAnimations::ResetOnColorAnimationFinished() {
    OnColorAnimationFinished.RemoveAllListeners();
}
void CUIAnimations::SetOnGroupAlphaAnimationFinished(OnUIAnimationFinishedDelegate callback) {
    SetCallback(OnGroupAlphaAnimationFinished, std::move(callback));
}
void CUIAnimations::AddOnGroupAlphaAnimationFinished(OnUIAnimationFinishedDelegate callback) {
    AddCallback(OnGroupAlphaAnimationFinished, std::move(callback));
}
void CUIAnimations::ResetOnGroupAlphaAnimationFinished() {
    OnGroupAlphaAnimationFinished.RemoveAllListeners();
}

// --- stepping ---

Routine CUIAnimations::StepsCr(float rate, Step apply) {
    float t = 0.0f;
    do {
        // A rate of 0 or less would never bring t to 1; jumping there makes it a single step and
        // ends the loop.
        t = rate > 0.0f ? t + Time().DeltaTime() * rate : 1.0f;
        apply(t);
        co_await platform::NextFrame();
    } while (t < 1.0f);
}

// The member pointer selects which property's listeners to run. They are invoked after end, so
// they find the final value in place, a frame after the last step.
Routine CUIAnimations::AnimateCr(float rate, Step apply, Finish end,
                                 UIAnimationFinishedCallbacks CUIAnimations::*callbacks) {
    co_await StepsCr(rate, std::move(apply));
    end();
    (this->*callbacks).Invoke();
}

// Stopping the old routine first keeps two animations from writing the same property in turn. The
// stopped one does not get to its end value or its listeners.
void CUIAnimations::Restart(RoutineHandle& channel, Routine routine) {
    StopRoutine(channel);
    channel = StartRoutine(std::move(routine));
}

// This setter and those below look up their component on each call and skip a missing one, so a
// component lost during an animation doesn't break the remaining steps.
void CUIAnimations::SetUniformScale(float scale) {
    if (platform::RectTransform* rect = m_RectFrame.Get()) rect->SetLocalScale(Vec3(scale));
}

void CUIAnimations::ShowCounter(float value) {
    if (platform::Text* text = m_Text.Get()) text->SetText(CounterText(value));
}

void CUIAnimations::SetFill(float amount) {
    if (platform::Image* image = m_Image.Get()) image->SetFillAmount(amount);
}

void CUIAnimations::SetImageColor(const Vec4& color) {
    if (platform::Image* image = m_Image.Get()) image->SetColor(color);
}

void CUIAnimations::SetGroupAlpha(float alpha) {
    if (platform::CanvasGroup* group = m_WidgetGroup.Get()) group->SetAlpha(alpha);
}
