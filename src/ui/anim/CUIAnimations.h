#pragma once
// Frame-stepped animations of one UI element, one channel per animated property: scale, counter
// text, image fill, image colour and group alpha. Starting an animation stops the one running on
// its channel, so a channel runs at most one at a time. Each step moves the routine's parameter t
// on by frame time x rate (so the game's time scale slows it down) and sets the property; one
// frame after t reaches 1 the property takes its exact end value and the channel's finished
// callbacks run, in the order they were added. A routine stopped early (by a restart, or by its
// object going inactive) calls no callback.
//
// A rate that is not above 0 ends the animation on its first step (t = 1 at once) rather than
// leaving it running for ever.
#include <functional>

#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "ui/anim/Easing.h"

// A finished callback, and the list of them a channel calls.
using OnUIAnimationFinishedDelegate = std::function<void()>;
using UIAnimationFinishedCallbacks = platform::UiEvent<>;

class CUIAnimations : public platform::Component {
public:
    // Targets, per scene; only those of the channels used need to be set. One left unset is
    // taken from the element's own object when it has that component.
    platform::Ref<platform::RectTransform> m_RectFrame;  // scale
    platform::Ref<platform::Text> m_Text;                // counter text
    platform::Ref<platform::Image> m_Image;              // fill and colour
    platform::Ref<platform::CanvasGroup> m_WidgetGroup;  // group alpha

    // Rates (1/s) of the animations that have fixed ones.
    static constexpr float CounterTextRate = 1.5f;
    static constexpr float ScaleDownRate = 15.0f;
    static constexpr float SpringBackRate = 1.2f;
    static constexpr float ScaleZeroOneRate = 0.8f;

    void GroupAlphaFromToLinear(float from, float to, float speed);

    void ScaleFromTo(float from, float to, float speed, EasingFunction easing);
    void ScaleFromToLinear(float from, float to, float speed);
    void ScaleFromToElasticOut(float from, float to, float speed);
    // Dips from 1 to `scale` in a fifteenth of a second, then springs back to 1 with an
    // overshoot.
    void ScaleDownUpElastic(float scale);
    void ScaleZeroOneElastic();

    // Counts from the value last asked for (0 at first) to `to`; asking again for the same value
    // lets a running count go on.
    void AnimateCounterText(int to);
    // Counts from `from` to `to`; the remembered value is left as it is.
    void AnimateCounterText(int from, int to);

    void FillImageElastic(float from, float to, float speed);
    void FillImageZeroOne();
    void FillImageInCubicSmall(float from, float to, float speed);
    void FillImageOneZero();
    void FillImageFromToLinear(float from, float to, float speed);

    void ColorFromToLinear(platform::Vec4 from, platform::Vec4 to, float speed);
    void ColorCurrentToLinear(platform::Vec4 to, float speed);

    // Per channel: Set replaces the callbacks with `callback` (an empty one clears them), Add
    // appends it, Reset removes them all.
    void SetOnScaleAnimationFinished(OnUIAnimationFinishedDelegate callback);
    void AddOnScaleAnimationFinished(OnUIAnimationFinishedDelegate callback);
    void ResetOnScaleAnimationFinished();
    void SetOnTextAnimationFinished(OnUIAnimationFinishedDelegate callback);
    void AddOnTextAnimationFinished(OnUIAnimationFinishedDelegate callback);
    void ResetOnTextAnimationFinished();
    void SetOnFillAnimationFinished(OnUIAnimationFinishedDelegate callback);
    void AddOnFillAnimationFinished(OnUIAnimationFinishedDelegate callback);
    void ResetOnFillAnimationFinished();
    void SetOnColorAnimationFinished(OnUIAnimationFinishedDelegate callback);
    void AddOnColorAnimationFinished(OnUIAnimationFinishedDelegate callback);
    void ResetOnColorAnimationFinished();
    void SetOnGroupAlphaAnimationFinished(OnUIAnimationFinishedDelegate callback);
    void AddOnGroupAlphaAnimationFinished(OnUIAnimationFinishedDelegate callback);
    void ResetOnGroupAlphaAnimationFinished();

    int GetCounterTextVal() const { return CounterTextVal; }

    void Awake() override;
    // Fields: "m_RectFrame", "m_Text", "m_Image", "m_WidgetGroup" (references).
    void ReadFields(platform::FieldReader& fields) override;

private:
    using Step = std::function<void(float t)>;
    using Finish = std::function<void()>;

    // The steps of one phase: t grows by frame time x rate, `apply` sets the property; the phase
    // ends when a resumed step finds t at 1 or more.
    platform::Routine StepsCr(float rate, Step apply);
    // One phase, then the exact end value and the callbacks.
    platform::Routine AnimateCr(float rate, Step apply, Finish end,
                                UIAnimationFinishedCallbacks CUIAnimations::*callbacks);
    platform::Routine ScaleDownUpElasticCr(float scale);
    // A one-phase animation of the scale or fill channel that ends on `end`.
    void AnimateScale(float rate, Step apply, float end);
    void AnimateFill(float rate, Step apply, float end);
    // Stops the channel's routine and starts the new one in its place.
    void Restart(platform::RoutineHandle& channel, platform::Routine routine);

    // The targets' setters; a target gone since the start is skipped.
    void SetUniformScale(float scale);
    void ShowCounter(float value);
    void SetFill(float amount);
    void SetImageColor(const platform::Vec4& color);
    void SetGroupAlpha(float alpha);
    // The target, or null with an error line naming the missing field.
    template <class T>
    T* Target(const platform::Ref<T>& target, const char* field) const;

    platform::RoutineHandle ScaleCoroutine;
    UIAnimationFinishedCallbacks OnScaleAnimationFinished;
    platform::RoutineHandle TextCoroutine;
    int CounterTextVal = 0;
    UIAnimationFinishedCallbacks OnTextAnimationFinished;
    platform::RoutineHandle FillAmountCoroutine;
    platform::RoutineHandle ColorCoroutine;
    UIAnimationFinishedCallbacks OnFillAnimationFinished;
    UIAnimationFinishedCallbacks OnColorAnimationFinished;
    platform::RoutineHandle GroupAlphaCoroutine;
    UIAnimationFinishedCallbacks OnGroupAlphaAnimationFinished;
};
