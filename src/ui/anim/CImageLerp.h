#pragma once
// An image's fill amount or alpha gliding to a value along an editable curve: the glide
// parameter grows by Speed per second of frame time (clamped at 1) and the property follows
// lerp(start, target, Curve(t)); at the end CallMethods run. A Speed of 0 or less sets the value
// at once, without CallMethods.
//
// A new glide of a property stops the one running on it (whose CallMethods then do not run), so
// the latest request wins instead of two glides writing the property in turn. An alpha glide
// writes only the alpha: a colour change made meanwhile stays.
#include "platform/anim/AnimationCurve.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"

class CImageLerp : public platform::Component {
public:
    // Per scene. The default curve is the smooth step 3t^2 - 2t^3 between (0, 0) and (1, 1).
    platform::AnimationCurve Curve{{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
    platform::Ref<platform::Image> m_Image;  // the image on this object when not set
    float Speed = 1.0f;                      // 1/s
    platform::UiEvent<> CallMethods;

    void SetSpeed(float speed) { Speed = speed; }
    void SetFillAmount(float value);
    void LerpFillAmount(float value);
    void StopLerpFillAmount();
    void SetColorAlpha(float value);
    void LerpColorAlpha(float value);
    void StopLerpColorAlpha();

    void Awake() override;
    // Fields: "Curve" ({"Keys": [...]}), "m_Image", "Speed", "CallMethods" (bindings, see
    // UiActions).
    void ReadFields(platform::FieldReader& fields) override;

private:
    using Apply = void (CImageLerp::*)(float value);
    // Glides the property that `apply` sets from `from` to `to`.
    platform::Routine GlideCr(float from, float to, Apply apply);
    float CurrentAlpha() const;

    platform::RoutineHandle CoroutineLerpAlpha;
    platform::RoutineHandle CoroutineLerpFill;
};
