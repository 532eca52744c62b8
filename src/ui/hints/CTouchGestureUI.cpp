/*
 * Plays a scripted touch hint: a finger moves, scales and fades through the list of gesture
 * actions, loop after loop, with a trail, a hold gauge and a caption switched along the way. Play
 * starts one main routine that steps through the actions; the gauge, the caption's blink and the
 * recycling of detached trails each run in a routine of their own beside it. The trail on the
 * finger is held in CurrentParticle, and the others belong to the pool. Update watches for presses
 * by the player, which can end everything through StopImmediate.
 */
#include "ui/hints/CTouchGestureUI.h"

#include <cmath>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiActions.h"
#include "platform/ui/UiParticleSystem.h"
#include "ui/anim/Easing.h"
#include "ui/hints/CScreenPoints.h"

using platform::Clamp01;
using platform::Vec2;
using platform::Vec3;
using Flag = ETouchGestureActionType;

namespace {
void LogNotAssigned(const char* field) {
    platform::Log::Error(std::string(field) + " is not assigned!");
}
// Does not clamp t; TouchGestureCr passes it an eased value of a clamped time.
Vec2 Lerp(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }
}  // namespace

void CTouchGestureUI::ReadFields(platform::FieldReader& f) {
    f.Read("TouchTransform", TouchTransform);
    f.Read("TouchAlpha", TouchAlpha);
    f.Read("HoldFill", HoldFill);
    f.Read("HoldDilate", HoldDilate);
    f.Read("ParticlesTemplate", ParticlesTemplate);
    f.Read("ParticlesParent", ParticlesParent);
    f.Read("TouchEffect", TouchEffect);
    f.Read("Title", Title);
    f.Read("TitleAlpha", TitleAlpha);
    f.Read("ShowTitleOnAwake", ShowTitleOnAwake);
    f.Read("TitleBlinkSpeed", TitleBlinkSpeed);
    f.Read("TitleBlinkInterval", TitleBlinkInterval);
    f.Read("StopOnTouch", StopOnTouch);
    f.Read("StopOnSwipeLength", StopOnSwipeLength);
    f.Read("PlayOnAwake", PlayOnAwake);
    f.Read("LoopLimit", LoopLimit);
    f.Read("UseUnScaledTime", UseUnScaledTime);
    // A list in the fields replaces the old one whole, while fields without the key leave the
    // current actions alone.
    if (f.Has("GestureActions")) GestureActions.clear();
    f.ReadArray("GestureActions", [this](platform::FieldReader& entry, std::size_t index) {
        // The list grows as entries arrive. The reference below captures the index and not a
        // pointer, because a later resize can move the actions.
        if (GestureActions.size() <= index) GestureActions.resize(index + 1);
        GestureActions[index].ReadFields(entry);
        // Found by its place in the list, which may have moved in memory by then.
        entry.ReadReference("ScenePosition", [this, index](platform::SceneObject& object) {
            // The list may have become shorter by the time the object is found.
            if (index < GestureActions.size()) {
                GestureActions[index].ScenePosition = &object.GetTransform();
            }
            return true;
        });
    });
    platform::UiActions::ReadBindings(f, "CallMethods", CallMethods);
}

void CTouchGestureUI::Awake() {
    if (!TouchTransform) LogNotAssigned("TouchTransform");
    Pool.Fill(GetWorld(), ParticlesTemplate.Get(), ParticlesParent.Get(), ParticlePoolCount);
    ShowHoldGauge(false);
    ShowFinger(false);
    TitleOnOff(ShowTitleOnAwake);
    const platform::Screen& screen = GetWorld().GetScreen();
    // Swipe lengths are measured as a fraction of the screen diagonal, which makes the limit the
    // same in portrait and landscape. At 1920 x 1080 the diagonal is about 2203 pixels, so a
    // StopOnSwipeLength of 0.1 is about 220 pixels. The factor is worked out once here, and a
    // screen without size gives 0 instead of a division by zero.
    const float diagonal =
        std::hypot(static_cast<float>(screen.Width), static_cast<float>(screen.Height));
    ScreenToViewport = diagonal > 0.0f ? 1.0f / diagonal : 0.0f;
}

void CTouchGestureUI::OnEnable() {
    if (PlayOnAwake) Play();
}

void CTouchGestureUI::OnDisable() { StopImmediate(); }

void CTouchGestureUI::Update() { CheckStopByPlayer(); }

bool CTouchGestureUI::IsScriptRunning() const {
    return GetWorld().Routines().IsRunning(TouchGestureCoroutine);
}

platform::UiParticleSystem* CTouchGestureUI::AttachedTrail() const {
    return CurrentParticle.Effect.Get();
}

// A script that already ended plays again from its first action: a Play that only showed a
// finger frozen at its last pose would hint at nothing.
void CTouchGestureUI::Play() {
    if (ShowTitleOnAwake) TitleOnOff(true);
    // Cleared before the check for a running script, so that Play also lets a script that was due
    // to end after its current loop carry on.
    StopWhenFinished = false;
    ShowFinger(true);
    if (IsScriptRunning()) return;
    if (!GetSceneObject().ActiveInHierarchy()) return;
    TouchGestureCoroutine = StartRoutine(TouchGestureCr());
}

// Ends the hint at once, in the middle of an action if need be. Neither CallMethods nor the loop
// callback runs for the loop that is cut off.
void CTouchGestureUI::StopImmediate() {
    StopRoutine(TouchGestureCoroutine);
    if (platform::UiParticleSystem* trail = AttachedTrail()) trail->Stop();
    // Every parked trail is forced back to the pool, even with live particles, because the routine
    // that would have collected it is stopped below.
    Pool.RecyclePass(true);
    ShowFinger(false);
    StopRoutine(PendingParticlesCoroutine);
    // The gauge of a hold in progress goes with the script that filled it.
    StopRoutine(HoldCoroutine);
    ShowHoldGauge(false);
    TitleOnOff(false);
}

// Shows or hides the caption and keeps its blink in step. Hiding stops the routine but leaves
// BlinkTime and BlinkRising as they are, so the next blink goes on from the same phase.
void CTouchGestureUI::TitleOnOff(bool title_on) {
    if (platform::Text* title = Title.Get()) title->GetSceneObject().SetActive(title_on);
    if (!title_on) {
        StopRoutine(TitleBlinkCoroutine);
        return;
    }
    // Without a CanvasGroup or a positive speed the caption simply stays on. The negated
    // comparison also turns away a NaN speed.
    if (!TitleAlpha || !(TitleBlinkSpeed > 0.0f)) return;
    // A caption may be switched on repeatedly, by Play and by TextOn actions; a second blink
    // routine would advance BlinkTime twice per frame.
    if (GetWorld().Routines().IsRunning(TitleBlinkCoroutine)) return;
    if (GetSceneObject().ActiveInHierarchy()) TitleBlinkCoroutine = StartRoutine(TitleBlinkCr());
}

// The gesture, the hold gauge and the blink all take their time step from here, so they follow the
// same clock. UseUnScaledTime is read on each call, and a change takes effect from the next step.
float CTouchGestureUI::FrameTime() const {
    return UseUnScaledTime ? Time().UnscaledDeltaTime() : Time().DeltaTime();
}

// The finger's transform position is used directly as screen pixels, because TouchGestureCr writes
// it that way. The trail and the touch burst are placed from it; without a finger they go to (0,
// 0).
Vec2 CTouchGestureUI::FingerScreenPosition() const {
    const platform::RectTransform* finger = TouchTransform.Get();
    return finger ? Vec2(finger->GetTransform().Position()) : Vec2(0.0f);
}

void CTouchGestureUI::ShowFinger(bool shown) {
    if (platform::RectTransform* finger = TouchTransform.Get()) {
        finger->GetSceneObject().SetActive(shown);
    }
}

void CTouchGestureUI::ShowHoldGauge(bool shown) {
    if (platform::Image* fill = HoldFill.Get()) fill->GetSceneObject().SetActive(shown);
    if (platform::RectTransform* ring = HoldDilate.Get()) ring->GetSceneObject().SetActive(shown);
}

// The main script. Position and scale carry the pose from one action to the next in viewport
// terms, and each action eases from that pose to its own target, one step per frame.
platform::Routine CTouchGestureUI::TouchGestureCr() {
    for (int loop = 0;; ++loop) {
        // The limit is tested before a loop begins: with a LoopLimit of 2, loops 0 and 1 play and
        // the script ends when loop reaches 2. A limit of 0 or an empty list ends it before any
        // action.
        if (loop >= LoopLimit || GestureActions.empty()) {
            TitleOnOff(false);  // the finger stays where the script left it
            co_return;
        }
        // Each loop begins at the first action's own pose. If that action is a Move, its start and
        // target are the same point, so the finger jumps there and rests for the action's
        // Duration.
        Vec2 position = GestureActions[0].GetPosition(GetWorld());
        Vec2 scale = GestureActions[0].Scale;
        for (std::size_t i = 0; i < GestureActions.size(); ++i) {
            const CTouchGestureAction action = GestureActions[i];  // the list may change
            Vec2 target_position = position;
            Vec2 target_scale = scale;
            StartOfAction(action);
            if (action.Has(Flag::Move)) target_position = action.GetPosition(GetWorld());
            if (action.Has(Flag::Scale)) target_scale = action.Scale;
            const Vec2 screen_start = CScreenPoints::ViewportToScreen(GetWorld(), position);
            const Vec2 screen_end = CScreenPoints::ViewportToScreen(GetWorld(), target_position);
            // Unlike position and scale, alpha is read back from the CanvasGroup, so a fade starts
            // from whatever is on screen, including what the previous loop left.
            const float start_alpha = TouchAlpha ? TouchAlpha->Alpha() : 1.0f;
            // The time is advanced before the pose is set, and the test lets in t = 0, so a
            // Duration of 0 still gets one pass and reaches its target within it. With a Duration
            // of 1 and frames of 0.4 the passes use 0.4, 0.8 and 1.2, the last clamped to 1.
            for (float t = 0.0f; t <= action.Duration;) {
                t += FrameTime();
                // The last step's time passes the duration, where the curve comes back below
                // 1: the finger would stop short of its target, so the time is clamped.
                const float e = action.Duration > 0.0f
                                    ? Easing::InOutCubic(Clamp01(t / action.Duration))
                                    : 1.0f;
                // Looked up again on each pass, since the object may have gone while the routine
                // was waiting for the frame.
                platform::RectTransform* finger = TouchTransform.Get();
                if (action.Has(Flag::Move) && finger) {
                    finger->GetTransform().SetPosition(
                        Vec3(Lerp(screen_start, screen_end, e), 0.0f));
                    // The trail is not a child of the finger, so it has to be moved along with it,
                    // after the finger has its new position.
                    if (CurrentParticle) {
                        CurrentParticle.Object->GetTransform().SetPosition(
                            Vec3(FingerScreenPosition(), 0.0f));
                    }
                }
                if (action.Has(Flag::Scale) && finger) {
                    finger->SetLocalScale(Vec3(Lerp(scale, target_scale, e), 1.0f));
                }
                if (action.Has(Flag::SetAlpha) && TouchAlpha) {
                    TouchAlpha->SetAlpha(platform::Lerp(start_alpha, action.Alpha, e));
                }
                co_await platform::NextFrame();
            }
            // An action without Move or Scale left its target equal to the start, so the pose
            // passes through it unchanged.
            position = target_position;
            scale = target_scale;
            EndOfAction(action);
        }
        // Both notifications come once per completed loop and before StopWhenFinished is tested,
        // so a handler that sets the flag ends the script with this very loop.
        CallMethods.Invoke();
        if (OnTouchGestureMainLoopCompletedCallback) OnTouchGestureMainLoopCompletedCallback();
        if (StopWhenFinished) {
            TitleOnOff(false);
            co_return;
        }
    }
}

void CTouchGestureUI::StartOfAction(const CTouchGestureAction& action) {
    if (action.Has(Flag::ParticleOn)) AttachTrail();
    if (action.Has(Flag::TextOn)) TitleOnOff(true);
    if (action.Has(Flag::OverrideText)) {
        if (platform::Text* title = Title.Get()) {
            title->SetText(action.OverrideText);
        } else {
            LogNotAssigned("Title");
        }
    }
    if (action.Has(Flag::HoldEffect)) {
        // A gauge still filling from an earlier action is stopped first, or two routines would
        // write the same ring and fill. The new one runs beside the action, not before it.
        StopRoutine(HoldCoroutine);
        HoldCoroutine = StartRoutine(HoldEffectCr(action.Duration));
    }
}

// Runs once the action's time is over. An action with both ParticleOn and ParticleOff therefore
// draws a trail for just its own duration, whereas ParticleOn alone leaves the trail on the finger
// for the actions that follow.
void CTouchGestureUI::EndOfAction(const CTouchGestureAction& action) {
    if (action.Has(Flag::TouchEffect)) FireTouchEffect();
    if (action.Has(Flag::ParticleOff)) DetachTrail();
    if (action.Has(Flag::TextOff)) TitleOnOff(false);
}

void CTouchGestureUI::AttachTrail() {
    // A trail already attached is kept: taking another would overwrite the only hold on this one,
    // which is in neither list of the pool.
    if (CurrentParticle) return;
    CurrentParticle = Pool.Take(GetWorld());
    if (!CurrentParticle) {
        LogNotAssigned("ParticlesTemplate");
        return;
    }
    // Moved while still hidden, so that the trail starts at the finger and not at the place where
    // it was last used.
    CurrentParticle.Object->GetTransform().SetPosition(Vec3(FingerScreenPosition(), 0.0f));
    CurrentParticle.Object->SetActive(true);
    if (platform::UiParticleSystem* effect = CurrentParticle.Effect.Get()) effect->Play();
}

// A trail left behind stops emitting, so that its particles die and it comes back to the pool.
void CTouchGestureUI::DetachTrail() {
    if (!CurrentParticle) return;
    if (platform::UiParticleSystem* effect = CurrentParticle.Effect.Get()) effect->Stop();
    Pool.Park(CurrentParticle);
    // Emptied so that the next ParticleOn takes another trail while this one fades out.
    CurrentParticle = {};
    // The collecting routine has no end of its own, so a single one serves all detached trails
    // until StopImmediate stops it.
    if (!GetWorld().Routines().IsRunning(PendingParticlesCoroutine)) {
        PendingParticlesCoroutine = StartRoutine(PendingParticlesCr());
    }
}

void CTouchGestureUI::FireTouchEffect() {
    platform::UiParticleSystem* burst = TouchEffect.Get();
    if (!burst) {
        LogNotAssigned("TouchEffect");
        return;
    }
    burst->GetTransform().SetPosition(Vec3(FingerScreenPosition(), 0.0f));
    burst->Emit(1);
}

platform::Routine CTouchGestureUI::HoldEffectCr(float duration) {
    platform::Image* fill = HoldFill.Get();
    platform::RectTransform* ring = HoldDilate.Get();
    if (!fill) LogNotAssigned("HoldFill");
    if (!ring) LogNotAssigned("HoldDilate");
    // Both parts are reset before the gauge is shown, or it would appear for a moment as the
    // previous hold left it.
    if (ring) ring->SetLocalScale(Vec3(0.0f));
    if (fill) fill->SetFillAmount(0.0f);
    ShowHoldGauge(true);
    // A duration of 0 skips the loop, which also keeps the division below from dividing by zero.
    // With a duration of 2, half a second in gives u = 0.25: a quarter of the fill and a ring at a
    // quarter of its scale.
    for (float t = 0.0f; t < duration;) {
        t += FrameTime();
        const float u = t / duration;
        if (platform::RectTransform* grows = HoldDilate.Get()) grows->SetLocalScale(Vec3(u));
        if (platform::Image* fills = HoldFill.Get()) fills->SetFillAmount(u);
        co_await platform::NextFrame();
    }
    ShowHoldGauge(false);
}

// Checks for the end of a blink before each step, so that a caption shown again after it hid
// at an end rests there first, as the blink it left off would have.
platform::Routine CTouchGestureUI::TitleBlinkCr() {
    for (;;) {
        // BlinkTime runs from 0 to 1 within one fade, and the direction flips only after the rest.
        // At a TitleBlinkSpeed of 2 a fade takes about half a second.
        if (BlinkTime >= 1.0f) {
            co_await platform::Seconds(TitleBlinkInterval);
            BlinkRising = !BlinkRising;
            BlinkTime = 0.0f;
        }
        BlinkTime += FrameTime() * TitleBlinkSpeed;
        if (platform::CanvasGroup* alpha = TitleAlpha.Get()) {
            alpha->SetAlpha(BlinkRising ? BlinkTime : 1.0f - BlinkTime);
        }
        co_await platform::NextFrame();
    }
}

platform::Routine CTouchGestureUI::PendingParticlesCr() {
    for (;;) {
        Pool.RecyclePass(false);
        co_await platform::NextFrame();
    }
}

// Acts only in the frame in which a press begins. StopOnTouch is tested first, so when it is set
// any press ends the hint and the swipe length plays no part.
void CTouchGestureUI::CheckStopByPlayer() {
    const platform::Input& input = GetInput();
    if (!input.PointerPressedThisFrame()) return;
    if (StopOnTouch) {
        StopImmediate();
        return;
    }
    // A limit of 0 or less turns this way of stopping off.
    if (!(StopOnSwipeLength > 0.0f)) return;
    const Vec3 press(input.PointerPosition(), 0.0f);
    if (!TouchDetected) {
        TouchDetected = true;
        TouchStartPosition = press;
        return;
    }
    if (glm::length(press - TouchStartPosition) * ScreenToViewport > StopOnSwipeLength) {
        StopImmediate();
    }
}
