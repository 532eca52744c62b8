#pragma once
// A touch hint played from data: a list of gesture actions, each of which moves, scales or fades
// an on-screen finger over its duration and can switch a trail, a touch burst, a hold gauge and
// a caption on and off (see CTouchGestureAction). The list runs LoopLimit times; the caption may
// blink; the player's touch, or a swipe long enough, can stop the hint. Positions are viewport
// points or the screen points of world objects; the finger moves in the overlay UI.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiEvent.h"
#include "ui/hints/CTouchGestureAction.h"
#include "ui/hints/CTouchGestureTrailPool.h"

namespace platform {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class UiParticleSystem;
}  // namespace platform

using OnGestureMainLoopCompletedDelegte = std::function<void()>;

class CTouchGestureUI : public platform::Component {
public:
    // --- per scene: what the hint is made of ---
    platform::Ref<platform::RectTransform> TouchTransform;  // the finger
    platform::Ref<platform::CanvasGroup> TouchAlpha;
    platform::Ref<platform::Image> HoldFill;
    platform::Ref<platform::RectTransform> HoldDilate;
    platform::Ref<platform::SceneObject> ParticlesTemplate;  // also the first pooled trail
    platform::Ref<platform::RectTransform> ParticlesParent;
    platform::Ref<platform::UiParticleSystem> TouchEffect;
    platform::Ref<platform::Text> Title;
    platform::Ref<platform::CanvasGroup> TitleAlpha;  // optional: for blinking

    // --- per scene: how it plays ---
    bool ShowTitleOnAwake = false;
    float TitleBlinkSpeed = -1.0f;  // 1/s; <= 0: no blinking
    float TitleBlinkInterval = 0.0f;
    bool StopOnTouch = false;
    float StopOnSwipeLength = -1.0f;  // fraction of the screen diagonal; <= 0: off
    bool PlayOnAwake = false;
    int LoopLimit = 1;
    bool UseUnScaledTime = false;
    std::vector<CTouchGestureAction> GestureActions{1};
    // Called after every run of the list, the scene's bindings first.
    platform::UiEvent<> CallMethods;
    OnGestureMainLoopCompletedDelegte OnTouchGestureMainLoopCompletedCallback;

    static constexpr int ParticlePoolCount = 3;

    // Shows the finger (and the caption when ShowTitleOnAwake) and plays the script: on from
    // where it is while it runs, from the first action otherwise.
    void Play();
    void Stop() { StopImmediate(); }
    // Ends the script now: hides the finger and the caption, stops the trail's emission and
    // recycles every detached trail.
    void StopImmediate();
    // The script ends after the run of the list in progress.
    void FinishAfterThisRun() { StopWhenFinished = true; }
    void TitleOnOff(bool title_on);

    bool IsScriptRunning() const;
    const CTouchGestureTrailPool& Trails() const { return Pool; }
    platform::UiParticleSystem* AttachedTrail() const;

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    platform::Routine TouchGestureCr();
    platform::Routine HoldEffectCr(float duration);
    platform::Routine TitleBlinkCr();
    platform::Routine PendingParticlesCr();
    void StartOfAction(const CTouchGestureAction& action);
    void EndOfAction(const CTouchGestureAction& action);
    void AttachTrail();
    void DetachTrail();
    void FireTouchEffect();
    void ShowHoldGauge(bool shown);
    void ShowFinger(bool shown);
    void CheckStopByPlayer();
    float FrameTime() const;
    platform::Vec2 FingerScreenPosition() const;

    CTouchGestureTrailPool Pool;
    CTouchGestureTrailPool::STrail CurrentParticle;
    platform::RoutineHandle PendingParticlesCoroutine;
    platform::RoutineHandle TitleBlinkCoroutine;
    platform::RoutineHandle TouchGestureCoroutine;
    platform::RoutineHandle HoldCoroutine;
    bool StopWhenFinished = false;
    bool TouchDetected = false;
    platform::Vec3 TouchStartPosition{0.0f};
    float ScreenToViewport = 0.0f;
    // The blink's place, kept so that a caption shown again blinks on from where it was.
    float BlinkTime = 0.0f;
    bool BlinkRising = true;
};
